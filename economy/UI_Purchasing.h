#pragma once
#include <vector>

#include "economy/CurrencyType.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "platform/engine/Routine.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Selectable.h"

class TabButtoner;
class UI_GenericSetup;

// The real-money store overlay: four tabs of currency packs and one of offers, with a full-screen
// offer put over it each time it opens. The tabs wait for the store to be ready.
class UI_Purchasing : public UI_Overlay_Base {
public:
    static constexpr int kTabBingoTokens = 0;
    static constexpr int kTabCoins = 1;
    static constexpr int kTabPowerups = 2;
    static constexpr int kTabHighRoller = 3;
    static constexpr int kTabOffers = 4;

    int tabGroupID = 0;
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Transform> itemsParentTransform;
    eng::Ref<eng::ScrollRect> scrollRect;
    // The panels of the current tab: pack panels and offer panels.
    std::vector<eng::Ref<eng::Behaviour>> allGeneratedItems;
    std::vector<float> scrollPositions;

    // Kept in the save state.
    static int CurrentTab();
    static void SetCurrentTab(int tab);

    void Start() override;
    void StartPostPlayfab();
    eng::Routine StartPostPlayfabCR();
    void ShowTab(int tabIndex);
    void TabClicked(TabButtoner* tab);
    void RemoveItems();
    void AddBingoTokens(int index, const svc::backend::CatalogItem& item);
    void AddCoins(int index, const svc::backend::CatalogItem& item);
    void AddPowerups(int index, const svc::backend::CatalogItem& item);
    void AddHighRollerTokens(int index, const svc::backend::CatalogItem& item);
    void AddItem(eng::Behaviour* panel);
    void ShowSpinner(bool show);

private:
    void AddPack(int index, const svc::backend::CatalogItem& item, CurrencyType currency);
};
