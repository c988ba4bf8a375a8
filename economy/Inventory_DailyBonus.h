/*
 * Declares the daily bonus panel and its day tiles. InitFromController has to run first, as it
 * binds the buttons; presses then change the saved sequence and redraw through UpdateStuff, while
 * Update only keeps the timer label current.
 */
#pragma once
#include <string>
#include <vector>

#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "progression/StorylineNode.h"

class UI_Inventory;
struct InventoryItemDef;

// One day tile of the daily bonus.
class Inventory_DailyBonusDay : public eng::Behaviour {
public:
    eng::Ref<eng::Image> rippedCalendarImage;
    eng::Ref<eng::Image> rewardImage;
    eng::Ref<eng::GameObject> todayGO;
    eng::Ref<eng::Text> daytext;

    // claimed and isToday are independent: once today's prize is taken, both are true for its
    // tile.
    void InitFromController(int dayIndex, const InventoryItemDef* reward, bool claimed, bool isToday);
};

// The five-day daily bonus on the server clock: start a sequence, claim one prize a day, a missed
// day starts over.
class Inventory_DailyBonus : public UI_ScrollerBase {
public:
    // Valid day offsets run from 0 to 4. The "of 5" in ShowStuff is written out separately and
    // must be changed along with this.
    static constexpr int kNumDays = 5;

    DefRef<StorylineNode> storylineOpenChest;
    // The item id of each day's prize.
    std::vector<std::string> dayRewards;
    eng::Ref<Buttoner> buttonClaimPrize;
    // May hold fewer than kNumDays tiles or empty references; ShowStuff skips what isn't there.
    std::vector<eng::Ref<Inventory_DailyBonusDay>> days;
    eng::Ref<eng::Text> dayOfDayText;
    eng::Ref<eng::GameObject> startPanelGO;
    eng::Ref<Buttoner> startPanelButton;
    eng::Ref<eng::GameObject> endPanelGO;
    eng::Ref<eng::GameObject> comeBackTomorrowGO;
    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::GameObject> timerGO;
    eng::Ref<UI_Inventory> controller;
    int testDayOffset = 0;
    // The starting value lies outside normal seconds readings, so the first Update fills the
    // label.
    int lastSeconds = -9999;

    void Update() override { UpdateTimer(); }
    void InitFromController(UI_Inventory* controller);
    void UpdateStuff();
    void ShowStuff();
    void UpdateTimer();
    void StartPanelButtonPressed();
    void ResetSequence();
    void OKPressed() { GrantReward(); }
    void GrantReward();
    eng::Routine GetRewardCR(std::string itemID);
    static int GetDayNow();
    int DayNowInSequence() const;
    void ShowRewardButton(bool show);
    void ShowTimer(bool show);
    void ShowStartPanel();
};
