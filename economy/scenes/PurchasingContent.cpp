/*
 * Builds the store overlay, the pack and offer panels that fill it, and the scratch-card panel,
 * and registers them by name. The overlay itself holds only tabs, an empty list and the furniture;
 * packs and offers are separate templates, so the scene can be built without them but its content
 * can't be created until Register has run. The panels start with empty texts, and their components
 * receive pointers to the parts that will show an item's data. Offer panels come in one size for
 * each supported number of bundle parts.
 */
#include "economy/scenes/PurchasingContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "economy/Inventory_Scratchcard.h"
#include "economy/Purchasing_FullScreenOverlay.h"
#include "economy/Purchasing_Item.h"
#include "economy/Purchasing_Item_MultiOffer.h"
#include "economy/Purchasing_Item_MultiOfferItem.h"
#include "foundation/scenes/GenericUIContent.h"
#include "economy/UI_Purchasing.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace eng;
using namespace GenericUIContent;

namespace {

// The overlay's tabs; no other screen is open beside it with a tab group of this number.
constexpr int kPurchasingTabGroup = 5;

GameObject* BuildFullScreenOverlay() {
    auto* root = Stretched("FullScreenOverlay");
    // As with the store's backdrop, the last argument is left out, so this layer takes touches and
    // nothing beneath it can be pressed while an offer is up.
    AddImage(root, "", kDim);
    auto* overlay = root->AddComponent<Purchasing_FullScreenOverlay>();
    // The holder reaches down to y -700 and the close button is centred at -800, so an offer that
    // fits the holder can't cover the button. The tallest offer panel, with six parts, is 1140
    // high and fits in the 1400.
    overlay->offerHolder = Centred("OfferHolder", root->transform(), {0, 0}, {1000, 1400})->transform();
    overlay->closeButton = MakeButton("CloseButton", root->transform(), "Close", {0, -800});
    return root;
}

// A line of an offer panel: picture, amount and name.
GameObject* BuildOfferLine() {
    // At 110 high, a line leaves 10 free in the 120 that BuildMultiOffer reserves for it. Raising
    // this height means raising lineHeight there too.
    auto* root = Centred("OfferLine", nullptr, {0, 0}, {800, 110});
    auto* line = root->AddComponent<Purchasing_Item_MultiOfferItem>();
    line->itemImage = AddImage(Centred("Picture", root->transform(), {-330, 0}, {100, 100}), "", Color::white(), false);
    line->amtText = MakeText("Amount", root->transform(), "", {-160, 0}, {200, 100}, 40);
    line->nameText = MakeText("Name", root->transform(), "", {180, 0}, {440, 100}, 32);
    return root;
}

// An offer panel with one line position per part of its bundle.
GameObject* BuildMultiOffer(int parts) {
    const float lineHeight = 120;
    // The fixed 420 holds title, expiry, price and button, and each part adds one line: three
    // parts give 780 and six give 1140. Positions below are measured from the top or bottom edge,
    // so they follow the height.
    const float height = 420 + parts * lineHeight;
    auto* root = Centred("OfferPanel" + std::to_string(parts), nullptr, {0, 0}, {900, height});
    AddImage(root, "UI/offer_panel", kPanel, false);
    auto* panel = root->AddComponent<Purchasing_Item_MultiOffer>();
    Transform* r = root->transform();
    panel->textTitle = MakeText("Title", r, "", {0, height / 2 - 70}, {800, 100}, 48);
    // Its centre is 20 below the top edge and it is 70 high, so it sticks out 15 above the panel.
    // The text is a child and is hidden with it.
    panel->sashGO = Centred("Sash", r, {300, height / 2 - 20}, {300, 70});
    AddImage(panel->sashGO.Get(), "UI/sash", Color::white(), false);
    panel->textSash = AddText(Stretched("Text", panel->sashGO->transform()), "", 28);
    panel->expiresGO = Centred("Expires", r, {0, height / 2 - 150}, {600, 60});
    panel->expiresText = AddText(panel->expiresGO.Get(), "", 32);
    // Has to match the name under which Register stores BuildOfferLine, as the lines are not built
    // here.
    panel->lineTemplate = "purchaseItem_Offers_Line";
    // Line centres from the top down. With three parts, half the height is 390, which gives y 150,
    // 30 and -90; the price is then at -240. The distance of 150 from last line to price is the
    // same for any number of parts.
    for (int i = 0; i < parts; ++i) panel->markers.push_back({0, height / 2 - 240 - i * lineHeight, 0});
    panel->textBuyPrice = MakeText("Price", r, "", {0, -height / 2 + 150}, {600, 60}, 36);
    panel->buttonerBuy = MakeButton("Buy", r, "Buy", {0, -height / 2 + 70}, {360, 110});
    return root;
}

// The pack panel shared by the four currency tabs: one part per currency, each with a picture per
// pack position (the packs of a currency are told apart by position in catalog order).
GameObject* BuildPack() {
    auto* root = Centred("PackPanel", nullptr, {0, 0}, {900, 260});
    AddImage(root, "UI/pack_panel", kPanel, false);
    auto* panel = root->AddComponent<Purchasing_Item>();
    Transform* r = root->transform();
    // Pairs a currency with the word used in its object and picture names, so the spelling has to
    // match the picture files.
    struct Look {
        CurrencyType type;
        const char* name;
    };
    const Look looks[] = {{CurrencyType::BingoTokens, "bingotokens"},
                          {CurrencyType::Coins, "coins"},
                          {CurrencyType::Powerups, "poweruptokens"},
                          {CurrencyType::HighRoller, "highrollertokens"}};
    // The four holders share one spot, and so do the four icons, so pictures of different
    // currencies lie on each other unless only the matching part is shown.
    for (const auto& look : looks) {
        Purchasing_Item_Part part;
        part.currencyType = look.type;
        auto* holder = Centred(std::string("Part_") + look.name, r, {-320, 0}, {220, 220});
        part.holderGO = holder;
        // Coins, for example, get UI/pack_coins_0 to UI/pack_coins_2. A position of 3 or more has
        // no picture, so a fourth pack in a currency needs this limit raised.
        for (int position = 0; position < 3; ++position) {
            const std::string picture = std::string("UI/pack_") + look.name + "_" + std::to_string(position);
            part.pictureGOs.emplace_back(AddImage(Stretched("Picture" + std::to_string(position), holder->transform()),
                                                  picture, Color::white(), false)
                                             ->gameObject());
        }
        // The icon hangs on the panel and not on the holder, so it is stored separately and hiding
        // the holder doesn't hide it.
        auto* icon = Centred(std::string("Icon_") + look.name, r, {-60, 0}, {80, 80});
        AddImage(icon, std::string("UI/icon_") + look.name, Color::white(), false);
        part.currencyIconGO = icon;
        // Moved to spare a copy of the picture list; part is not used after this.
        panel->parts.push_back(std::move(part));
    }
    panel->textNum = MakeText("Amount", r, "", {90, 40}, {260, 90}, 52);
    panel->textName = MakeText("Name", r, "", {90, -50}, {360, 60}, 30);
    panel->sashGO = Centred("Sash", r, {300, 110}, {280, 60});
    AddImage(panel->sashGO.Get(), "UI/sash", Color::white(), false);
    panel->textSash = AddText(Stretched("Text", panel->sashGO->transform()), "", 28);
    panel->buttonerBuy = MakeButton("Buy", r, "Buy", {330, -20}, {200, 110});
    panel->textBuyPrice = MakeText("Price", r, "", {330, -95}, {220, 50}, 30);
    return root;
}

void BuildPurchasingOverlay() {
    auto* root = Stretched("PurchasingOverlay");
    root->AddComponent<Canvas>()->sortingOrder = 10;  // over the screen that opened it
    // A backdrop that takes every touch, so nothing of the screen behind can be pressed.
    AddImage(Stretched("Backdrop", root->transform()), "", Color(0.05f, 0.1f, 0.2f, 0.95f));
    auto* overlay = root->AddComponent<UI_Purchasing>();
    overlay->tabGroupID = kPurchasingTabGroup;
    // The labels follow the kTab constants of UI_Purchasing: "Bingo Tokens" is 0 and "Offers" is
    // 4. Reordering them without the constants would put the wrong content under a tab.
    TabRow(root->transform(), kPurchasingTabGroup, {"Bingo Tokens", "Coins", "Power-Ups", "High Roller", "Offers"}, 680,
           {200, 100}, 208, 28);
    auto* scroll = VerticalList(root->transform(), {0, -140}, {960, 1520}, 30);
    overlay->scrollRect = scroll;
    // The current tab's panels go under the scroll content, so they scroll and are stacked by the
    // list.
    overlay->itemsParentTransform = scroll->content->transform();
    // Last, so that its bars and popups are drawn over the tabs and the list.
    // Its furniture: a close button on the top bar and a popup container for the offer and the results.
    overlay->genericUI = UIAuthoring::Furniture(root->transform(), "Store", {StandardButtonType::CloseOverlay}, {});
}

// The scratch-card panel: standard cards on the left, premium cards on the right.
GameObject* BuildScratchcardPanel() {
    // Two columns of 480 at x -250 and 250 leave a gap of 20 in the middle and 10 at each side of
    // the panel.
    auto* root = Centred("ScratchcardPanel", nullptr, {0, 0}, {1000, 640});
    AddImage(root, "UI/scratchcard_panel", kPanel, false);
    auto* panel = root->AddComponent<Inventory_Scratchcard>();
    Transform* r = root->transform();
    auto* standard = Centred("Standard", r, {-250, 0}, {480, 600});
    Transform* st = standard->transform();
    MakeText("Title", st, "Scratch Cards", {0, 250}, {460, 70}, 38);
    AddImage(Centred("Picture", st, {0, 140}, {160, 120}), "icon_scratchcard_standard", Color::white(), false);
    panel->amountText = MakeText("Amount", st, "", {0, 50}, {300, 70}, 44);
    panel->buttonerOpen = MakeButton("Open", st, "Scratch", {0, -40}, {260, 100});
    // Groups all that concerns buying standard cards, so it can be shown or hidden as one. It
    // spans y -290 to -110 and stays clear of the Scratch button, which ends at -90.
    auto* buy = Centred("BuyOverlay", st, {0, -200}, {460, 180});
    panel->buyOverlayGO = buy;
    panel->buyXMoreText = MakeText("BuyXMore", buy->transform(), "", {-90, 50}, {260, 60}, 32);
    panel->forYText = MakeText("ForY", buy->transform(), "", {120, 50}, {140, 60}, 36);
    AddImage(Centred("FunFairIcon", buy->transform(), {200, 50}, {50, 50}), "UI/icon_funfairtokens", Color::white(),
             false);
    panel->buttonerBuy = MakeButton("Buy", buy->transform(), "Buy", {0, -40}, {240, 100});

    auto* premium = Centred("Premium", r, {250, 0}, {480, 600});
    // Hiding this object removes the whole right half. The standard half isn't stored in the
    // component, so it has no such switch.
    panel->premiumPanelGO = premium;
    Transform* pr = premium->transform();
    MakeText("Title", pr, "Premium Scratch Cards", {0, 250}, {460, 70}, 34);
    AddImage(Centred("Picture", pr, {0, 140}, {160, 120}), "icon_scratchcard_premium", Color::white(), false);
    panel->premiumAmountText = MakeText("Amount", pr, "", {0, 50}, {300, 70}, 44);
    panel->buttonerOpenPremium = MakeButton("Open", pr, "Scratch", {0, -40}, {260, 100});
    panel->premiumInfoText = MakeText("Info", pr, "", {0, -130}, {460, 60}, 30);
    panel->buyPremiumCostText = MakeText("Cost", pr, "", {0, -190}, {460, 60}, 30);
    panel->buttonerBuyPremium = MakeButton("Buy", pr, "Buy", {0, -260}, {240, 90});
    panel->premiumLootBoxes = {"LootBox_scratch_premium"};
    return root;
}

}  // namespace

// Kept apart from the templates, so the scene and the panels can be registered at different times.
void PurchasingContent::RegisterScene() {
    eng::SceneRegistry::Register(SystemConsts::scene_purchasing_overlay, BuildPurchasingOverlay);
}

void PurchasingContent::Register() {
    RegisterTemplate("purchaseItem_Generic_Prefab", BuildPack);
    RegisterTemplate("inventoryScratchcardPrefab", BuildScratchcardPanel);
    RegisterTemplate("purchaseItem_fullscreenOverlay", BuildFullScreenOverlay);
    RegisterTemplate("purchaseItem_Offers_Line", BuildOfferLine);
    // Gives purchaseItem_Offers_Multi3 to purchaseItem_Offers_Multi6. A bundle with fewer or more
    // parts has no panel under this naming. The count is captured by value so that each builder
    // keeps its own.
    for (int parts = 3; parts <= 6; ++parts)
        RegisterTemplate("purchaseItem_Offers_Multi" + std::to_string(parts),
                         [parts] { return BuildMultiOffer(parts); });
}
