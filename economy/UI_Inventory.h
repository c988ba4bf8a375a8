#pragma once
#include <string>
#include <vector>

#include "economy/BoosterType.h"
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Selectable.h"

class TabButtoner;
class UI_GenericSetup;
struct GameEventDef;
struct SaveState_GameEvent;

// The inventory screen: four tabs of panels (what the player owns, the time-limited collections,
// the boosters, the requests to rate, update and follow). It only decides which panels appear and
// keeps each tab's scroll position while it is open.
class UI_Inventory : public UI_Screen_Base {
public:
    static constexpr int kNumTabs = 4;
    static constexpr const char* kClassConsumable = "consumable";
    static constexpr const char* kClassScratchcard = "scratchcard";
    static constexpr const char* kClassScratchcardPremium = "scratchcard_premium";

    int tabGroupIndex = 0;
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Transform> itemsParentTransform;
    eng::Ref<eng::ScrollRect> scrollRect;
    std::vector<eng::Ref<UI_ScrollerBase>> allGeneratedItems;
    std::vector<float> scrollPositions;
    int currentIndex = 0;
    // Grows with every rebuild of the list: an inventory answer for an older list adds nothing.
    int listGeneration = 0;

    // Kept in the save state, so the screen reopens on the tab last shown; -1 = none shown yet.
    static int CurrentTab();
    static void SetCurrentTab(int tab);

    void Start() override;
    void StartPostPlayfab();
    void GotActiveEvent();
    void ShowTab(int tabIndex);
    void TabClicked(TabButtoner* tab);
    void RemoveItems();
    void ShowSpinner(bool show);
    void OnChange() override;
    void OverlayPopped(std::string overlayName) override;
    void NotEnoughCashCB(int tab);

    void AddDailyBonus();
    void AddConsumables();
    void AddConsumables_Success(const svc::backend::GetUserInventoryResult& result);
    void AddConsumables_Fail(const svc::backend::Error& error);
    void AddScratchcardItem(const svc::backend::GetUserInventoryResult& result);
    void AddScratchcardWithAmount(int numStandard, int numPremium);
    void AddConsumable(const svc::backend::ItemInstance& instance);
    void AddConsumable(const std::string& itemID, const std::string& instanceID);
    void AddConsumableNotAvailable(const std::string& itemID);
    void AddStampChallenge();
    void AddGameEvent(SaveState_GameEvent& gameEvent);
    void AddNextGameEvent(const GameEventDef& def);
    void AddChallenge(int slotIndex);
    void AddBoostItems();
    void AddBoostItem(int index, BoosterType type);
    void AddRateMe();
    void AddLatestVersion();
    void AddFacebookLike();
    void AddFacebookChat();

    // A set remaining-uses count below 0 (untrusted backend data) counts as none, with a log line.
    static int UsesOf(const svc::backend::ItemInstance& instance);

private:
    // A panel from its shared template, placed under the list and listed; none when the template
    // is missing.
    template <class T>
    T* AddPanel(const std::string& templateName);
};
