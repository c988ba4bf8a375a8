#include "economy/scenes/PurchasingContent.h"

#include <string>

#include "economy/Purchasing_FullScreenOverlay.h"
#include "economy/Purchasing_Item_MultiOffer.h"
#include "economy/Purchasing_Item_MultiOfferItem.h"
#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/Buttoner.h"

using namespace eng;
using namespace GenericUIContent;

namespace {

GameObject* BuildFullScreenOverlay() {
    auto* root = Stretched("FullScreenOverlay");
    AddImage(root, "", kDim);
    auto* overlay = root->AddComponent<Purchasing_FullScreenOverlay>();
    overlay->offerHolder = Centred("OfferHolder", root->transform(), {0, 0}, {1000, 1400})->transform();
    overlay->closeButton = MakeButton("CloseButton", root->transform(), "Close", {0, -800});
    return root;
}

// A line of an offer panel: picture, amount and name.
GameObject* BuildOfferLine() {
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
    const float height = 420 + parts * lineHeight;
    auto* root = Centred("OfferPanel" + std::to_string(parts), nullptr, {0, 0}, {900, height});
    AddImage(root, "UI/offer_panel", kPanel, false);
    auto* panel = root->AddComponent<Purchasing_Item_MultiOffer>();
    Transform* r = root->transform();
    panel->textTitle = MakeText("Title", r, "", {0, height / 2 - 70}, {800, 100}, 48);
    panel->sashGO = Centred("Sash", r, {300, height / 2 - 20}, {300, 70});
    AddImage(panel->sashGO.Get(), "UI/sash", Color::white(), false);
    panel->textSash = AddText(Stretched("Text", panel->sashGO->transform()), "", 28);
    panel->expiresGO = Centred("Expires", r, {0, height / 2 - 150}, {600, 60});
    panel->expiresText = AddText(panel->expiresGO.Get(), "", 32);
    panel->lineTemplate = "purchaseItem_Offers_Line";
    for (int i = 0; i < parts; ++i)
        panel->markers.push_back({0, height / 2 - 240 - i * lineHeight, 0});
    panel->textBuyPrice = MakeText("Price", r, "", {0, -height / 2 + 150}, {600, 60}, 36);
    panel->buttonerBuy = MakeButton("Buy", r, "Buy", {0, -height / 2 + 70}, {360, 110});
    return root;
}

}  // namespace

void PurchasingContent::Register() {
    RegisterTemplate("purchaseItem_fullscreenOverlay", BuildFullScreenOverlay);
    RegisterTemplate("purchaseItem_Offers_Line", BuildOfferLine);
    for (int parts = 3; parts <= 6; ++parts)
        RegisterTemplate("purchaseItem_Offers_Multi" + std::to_string(parts), [parts] { return BuildMultiOffer(parts); });
}
