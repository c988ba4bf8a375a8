#pragma once
#include <string>
#include <vector>

#include "economy/ShopItemDef.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "menus/UI_ShopItem.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Selectable.h"

class TabButtoner;

// The cosmetic shop ("scene_shop"): four tabs of daubers, bingo animations, avatars and hats,
// premium items first, each quality under its title row in rows of two. It opens once the store
// is ready (or has had its time) and the inventory has been downloaded.
class UI_Shop : public UI_Screen_Base {
public:
    static constexpr int kNumTabs = 4;
    static constexpr int kTabGroup = 1;

    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Transform> itemsParentTransform;
    eng::Ref<eng::ScrollRect> scrollRect;
    std::vector<eng::Ref<UI_ShopItem>> allShopItems;
    int shopItemIndex = 0;
    std::vector<float> scrollPositions;
    int currentTab = -1;

    // The saved tab; a saved value outside the tabs reads as the first.
    static int SavedTab();
    static ShopItemType TypeForTab(int tab);

    void Start() override;
    void StartPostPlayfab();
    void DownloadedInventory();
    eng::Routine DoStartCR();
    void StartPostPlayfab1();
    void TabClicked(TabButtoner* tab);
    void ShowTab(int index);
    eng::Routine ShowTabCR();
    void AddItems(int tab);
    void AddDefList(ShopItemType type, ShopItemQuality quality);
    static void SortByPrice(std::vector<const ShopItemDef*>& list);
    void AddTitle(const std::string& title, eng::Color backgroundColor, eng::Color textColor);
    // A row with a and, when given, b.
    void AddGroup(eng::Color rowColor, const ShopItemDef* a, const ShopItemDef* b);
    void RemoveItems();
    void RefreshCurrentItems();
    void OnChange() override;
    static eng::Routine OnChangeCR(eng::Ref<UI_Shop> shop);

private:
    void AddItem(UI_ShopItem* item, const ShopItemDef* def);
};
