/*
 * Builds the shop screen and the templates its list is filled with. RegisterScene hands over the
 * builder of the screen, and RegisterTemplates registers the title, row and item templates, then a
 * preview model for each avatar and bingo animation that names one in the item database. Each
 * template builder returns a root object whose component already has references to its child
 * parts, with the texts and icons that depend on an item left empty. The item database has to be
 * available when RegisterTemplates runs, or the preview models are left out.
 */
#include "menus/scenes/ShopContent.h"

#include "backend/SystemConsts.h"
#include "bingo/scenes/PreviewModelsContent.h"
#include "economy/ShopItemDB.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/BingoAnimationInShopPrefab.h"
#include "menus/UI_Shop.h"
#include "menus/UI_ShopHorizontalGroup.h"
#include "menus/UI_ShopItem.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"

using namespace UIAuthoring;

namespace {

// Two items and the row's spacing take 500 + 20 + 500 = 1020 of the 1040 wide row. A third item
// wouldn't fit, so a wider item or spacing means changing the row as well.
constexpr float kItemWidth = 500;
constexpr float kItemHeight = 250;
constexpr float kRowWidth = 1040;

eng::GameObject* BuildTitle() {
    auto* root = eng::GameObject::Create("ShopTitle");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, 70};
    auto* title = root->AddComponent<UI_ShopScrollerTitle>();
    title->image = root->AddComponent<eng::Image>();
    title->image->sprite = "UI/row";
    // The strip is only decoration, so its image is kept from taking presses.
    title->image->raycastTarget = false;
    title->titleText = Label("Title", root->transform(), "", {0, 0}, {kRowWidth, 70}, 40);
    return root;
}

eng::GameObject* BuildRow() {
    auto* root = eng::GameObject::Create("ShopRow");
    // The row is 10 higher than an item, which keeps items in neighbouring rows from touching.
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, kItemHeight + 10};
    auto* row = root->AddComponent<UI_ShopHorizontalGroup>();
    row->image = root->AddComponent<eng::Image>();
    row->image->sprite = "UI/row";
    row->image->raycastTarget = false;
    auto* layout = root->AddComponent<eng::HorizontalLayoutGroup>();
    layout->spacing = 20;
    // Centring leaves 10 free on each side of a full row, and puts an item that is alone in its
    // row in the middle.
    layout->childAlignment = eng::TextAnchor::MiddleCenter;
    return root;
}

eng::GameObject* BuildItem() {
    auto* root = eng::GameObject::Create("ShopItem");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kItemWidth, kItemHeight};
    auto* item = root->AddComponent<UI_ShopItem>();
    // The whole item takes the press; its texts say what the press does.
    item->backgroundStandard = root->AddComponent<eng::Image>();
    item->backgroundStandard->sprite = "UI/shop_item_standard";
    // No button definition: the item plays its own sounds (bought, can't buy, selected).
    item->buttoner = root->AddComponent<Buttoner>();
    // One of the two backgrounds shows, and takes the press.
    item->backgroundPremium = Picture("BackgroundPremium", root->transform(), "UI/shop_item_premium", {0, 0},
                                      {kItemWidth, kItemHeight}, true);
    // Everything except the two backgrounds hangs under this object, so the contents can be
    // switched on or off through innerGO while the background stays.
    auto* inner = Filled("Inner", root->transform());
    item->innerGO = inner;
    auto* preview = Node("Preview", inner->transform(), {-150, 10}, {160, 160})->AddComponent<eng::RawImage>();
    // A press on the picture has to count as a press on the item, so the picture takes none
    // itself.
    preview->raycastTarget = false;
    item->rawImage = preview;
    item->titleText = Label("Title", inner->transform(), "", {60, 90}, {380, 60}, 34);
    auto* fullSize = Label("FullSize", inner->transform(), "Whole card", {80, -85}, {340, 40}, 26);
    item->fullSizeGO = fullSize->gameObject();

    // Buy, CantAfford and Selected lie at the same place with the same size, one for each state of
    // the item. They are readable only while a single one of them is active.
    auto* buy = Node("Buy", inner->transform(), {80, -5}, {340, 70});
    item->buttonBuyGO = buy;
    item->currencyImage = Picture("CurrencyIcon", buy->transform(), "", {-130, 0}, {60, 60});
    item->priceText = Label("Price", buy->transform(), "", {40, 0}, {260, 70}, 36);
    auto* cantAfford = Node("CantAfford", inner->transform(), {80, -5}, {340, 70});
    item->cantAffordGO = cantAfford;
    // The icon and price exist twice, once per state, so the red price below needs no colour
    // change at run time. Whatever fills in a price has to write both copies.
    item->currencyImageCantAfford = Picture("CurrencyIcon", cantAfford->transform(), "", {-130, 0}, {60, 60});
    item->priceTextCantAfford = Label("Price", cantAfford->transform(), "", {40, 0}, {260, 70}, 36);
    item->priceTextCantAfford->color = eng::Color(0.9f, 0.2f, 0.2f, 1);
    Label("TooFew", cantAfford->transform(), "Not enough", {40, -45}, {260, 40}, 24);

    item->selectedGO = Label("Selected", inner->transform(), "Selected", {80, -5}, {340, 70}, 36)->gameObject();
    item->buttonPlaySound = Button("PlaySound", inner->transform(), "Sound", {-160, -90}, {150, 56});

    auto* lock = Node("Lock", inner->transform(), {40, 45}, {kItemWidth - 80, 50});
    item->lockGO = lock;
    Picture("LockIcon", lock->transform(), "UI/lock", {-160, 0}, {90, 50})->label = "Locked";
    item->unlockText = Label("UnlockText", lock->transform(), "", {50, 0}, {320, 50}, 26);

    item->boughtSound = "Sfx_ShopBought";
    item->cantBuySound = "Sfx_EmptyClick";
    item->selectedSound = "Sfx_ShopSelected";
    return root;
}

// A bingo animation shows its popup looping under its own camera.
eng::GameObject* BuildBingoAnimationPreview(const std::string& name) {
    eng::GameObject* root = BingoGameplayContent::BuildPreviewModel(name);
    // The holder starts empty and gives the popup a parent of its own, apart from whatever
    // BuildPreviewModel has put under the root.
    auto* holder = eng::GameObject::Create("PopupHolder", root->transform());
    root->AddComponent<BingoAnimationInShopPrefab>()->popupHolder = holder->transform();
    return root;
}

eng::GameObject* BuildTab(eng::Transform* parent, int index, const std::string& label) {
    // Subtracting 1.5 centres exactly four tabs, at -390, -130, 130 and 390. Each is 250 wide, so
    // 10 stay free between them; another number of tabs needs another offset.
    auto* tabGO = Node("Tab" + std::to_string(index), parent, {(index - 1.5f) * 260.0f, 440}, {250, 100});
    tabGO->AddComponent<eng::Image>()->sprite = "UI/tab";
    auto* tab = tabGO->AddComponent<TabButtoner>();
    tab->tabGroup = UI_Shop::kTabGroup;
    tab->inGroupIndex = index;
    tab->anim_selected = "Anim_TabSelected";
    tab->anim_deselected = "Anim_TabDeselected";
    tab->labelText = Label("Label", tabGO->transform(), label, {0, 0}, {250, 100}, 36);
    return tabGO;
}

void Build() {
    auto* root = ScreenRoot("Shop");
    Background(root->transform(), "UI/background_shop", eng::Color(0.3f, 0.15f, 0.35f, 1));
    auto* shop = root->AddComponent<UI_Shop>();
    // The array takes its size from kNumTabs. Raising that number without adding a name still
    // compiles, but leaves a null pointer that BuildTab can't turn into a string, so change both
    // together.
    const char* const tabs[UI_Shop::kNumTabs] = {"Daubers", "Bingos", "Avatars", "Hats"};
    for (int i = 0; i < UI_Shop::kNumTabs; ++i) BuildTab(root->transform(), i, tabs[i]);
    eng::ScrollRect* list = VerticalScrollList("List", root->transform(), 20, 230, 20, 590, 10);
    list->gameObject()->AddComponent<UI_ShopScrollerPanel>();
    shop->scrollRect = list;
    // The rows and titles belong under the scrolling content, so the controller gets that
    // transform besides the scroll view.
    shop->itemsParentTransform = list->content->transform();
    shop->genericUI =
        Furniture(root->transform(), "Shop",
                  {StandardButtonType::Back, StandardButtonType::Currency_Coins, StandardButtonType::Currency_BTokens},
                  {StandardButtonType::Home, StandardButtonType::Help});
    shop->genericUI->helpPageType = HelpPageType::Shop;
}

}  // namespace

void ShopContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_shop, Build); }

void ShopContent::RegisterTemplates() {
    eng::PrefabRegistry::Register({"shopItemPrefab", BuildItem});
    eng::PrefabRegistry::Register({"horizGroupPrefab", BuildRow});
    eng::PrefabRegistry::Register({"titlePrefab", BuildTitle});
    const ShopItemDB* db = ShopItemDB::Get();
    // Without a database the three templates above are still registered, and only the preview
    // models are skipped. Nothing here tries again later.
    if (!db) return;
    for (ShopItemType type : {ShopItemType::Avatar, ShopItemType::BingoAnimation})
        for (const ShopItemDef* def : db->GetItemList(type)) {
            const std::string name = def->threeDeePrefab;
            // Items without a model have an empty name. Items may also share a model, so a name
            // that is already registered is skipped and the first registration stays in force.
            if (name.empty() || eng::PrefabRegistry::Has(name)) continue;
            if (type == ShopItemType::Avatar)
                eng::PrefabRegistry::Register({name, [name] { return BingoGameplayContent::BuildPreviewModel(name); }});
            else
                eng::PrefabRegistry::Register({name, [name] { return BuildBingoAnimationPreview(name); }});
        }
}
