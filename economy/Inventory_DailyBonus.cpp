/*
 * Runs the daily bonus from two day numbers in the saved state: the first day of the current
 * sequence and the last day claimed. UpdateStuff compares them with the server's day to choose
 * between claim button, come-back notice and start panel, then ShowStuff redraws the tiles.
 * Pressing start rewrites both numbers through ResetSequence; pressing claim moves the last day
 * forward in GrantReward, whose coroutine awards the item, waits for a story popup and tells the
 * inventory screen to refresh. The timer label is updated separately, from Update.
 */
#include "economy/Inventory_DailyBonus.h"

#include <memory>
#include <string>

#include "economy/InventoryItemDB.h"
#include "economy/InventorySys.h"
#include "economy/UI_Inventory.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"

namespace {
SaveState_ProgressiveReward& Progress() { return GameVars::saveState.videoAdProgressiveReward; }

// Null when there is no database or it gives no item for the id; the tile then gets no picture and
// the award step logs a warning.
const InventoryItemDef* RewardDef(const std::string& id) {
    const InventoryItemDB* db = InventoryItemDB::Get();
    return db ? db->GetItemByUniqueID(id) : nullptr;
}

void SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}
}  // namespace

// The prize picture and the ripped calendar page are opposites: a claimed day shows the page, an
// unclaimed one the prize. dayIndex counts from 0, so index 2 reads "Day 3".
void Inventory_DailyBonusDay::InitFromController(int dayIndex, const InventoryItemDef* reward, bool claimed,
                                                 bool isToday) {
    if (auto* t = daytext.Get()) t->text = "Day " + std::to_string(dayIndex + 1);
    if (auto* image = rewardImage.Get()) {
        image->sprite = reward ? reward->GetSprite() : "";
        image->gameObject()->SetActive(!claimed);
    }
    SetActive(todayGO, isToday);
    if (auto* image = rippedCalendarImage.Get()) image->gameObject()->SetActive(claimed);
}

int Inventory_DailyBonus::GetDayNow() { return GameVars::GetServerAbsoluteDay(); }

int Inventory_DailyBonus::DayNowInSequence() const { return GetDayNow() - Progress().firstRewardDayInSequence; }

void Inventory_DailyBonus::InitFromController(UI_Inventory* controller_) {
    controller = controller_;
    // The callbacks hold a Ref and test it when pressed, rather than trusting a raw pointer to a
    // panel that may be gone by then.
    eng::Ref<Inventory_DailyBonus> self(this);
    if (auto* b = buttonClaimPrize.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->OKPressed();
        };
    if (auto* b = startPanelButton.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->StartPanelButtonPressed();
        };
    ShowRewardButton(true);
    UpdateStuff();
}

// Worked example with first = 100 and last = 101: on day 102 the prize can be claimed, on day 101
// the come-back notice shows, and on day 103 a day was missed, so the start panel appears. Day 105
// is offset 5, past the final offset of 4, and also needs a new start.
void Inventory_DailyBonus::UpdateStuff() {
    const int today = GetDayNow();
    const int last = Progress().lastDayWatched;
    const int first = Progress().firstRewardDayInSequence;
    const int day = today - first;
    SetActive(endPanelGO, false);
    SetActive(startPanelGO, false);
    SetActive(comeBackTomorrowGO, false);
    // No claim yet in this sequence: the first prize can be taken only on the day the sequence was
    // started.
    if (last == -1) {
        if (today == first) {
            ShowRewardButton(true);
            ShowTimer(true);
        } else {
            ShowStartPanel();
        }
    } else if (day < 0 || day >= kNumDays) {
        ShowStartPanel();
        return;
    } else if (today == last + 1) {
        ShowRewardButton(true);
        ShowTimer(true);
    } else if (today == last) {
        ShowRewardButton(false);
        ShowTimer(false);
        SetActive(comeBackTomorrowGO, true);
    } else {
        ShowStartPanel();
    }
    ShowStuff();
}

void Inventory_DailyBonus::ShowStuff() {
    const int today = GetDayNow();
    const int last = Progress().lastDayWatched;
    const int first = Progress().firstRewardDayInSequence;
    for (int i = 0; i < kNumDays && i < static_cast<int>(days.size()); ++i) {
        auto* tile = days[static_cast<size_t>(i)].Get();
        if (!tile) continue;
        // A day without a configured prize still gets its tile, with an empty id.
        const std::string id = i < static_cast<int>(dayRewards.size()) ? dayRewards[static_cast<size_t>(i)] : "";
        // With first = 100, last = 101 and today = 102, tiles 0 and 1 are claimed and tile 2 is
        // today. A last of -1 leaves all of them unclaimed.
        tile->InitFromController(i, RewardDef(id), first + i <= last, today == first + i);
    }
    if (auto* t = dayOfDayText.Get()) t->text = "Day " + std::to_string(today - first + 1) + " of 5";
}

void Inventory_DailyBonus::UpdateTimer() {
    const int last = Progress().lastDayWatched;
    const int first = Progress().firstRewardDayInSequence;
    // Measures from midnight UTC at the start of the last claimed day, or of the sequence's first
    // day when nothing is claimed.
    const int baseDay = last != -1 ? last : (first != -1 ? first : 0);
    const eng::DateTime base(static_cast<int64_t>(baseDay) * eng::TimeSpan::TicksPerDay, eng::DateTimeKind::Utc);
    const eng::DateTime now = GameVars::GetServerDateTimeNow() + eng::TimeSpan(testDayOffset, 0, 0, 0);
    const eng::TimeSpan elapsed = now - base;
    // Update calls this constantly, so the label is rebuilt only when the seconds reading changes.
    if (elapsed.Seconds() == lastSeconds) return;
    lastSeconds = elapsed.Seconds();
    if (auto* t = timerText.Get()) t->text = KXUtils::TimeSpan_ToString_DHMS(elapsed);
}

void Inventory_DailyBonus::StartPanelButtonPressed() {
    GameVars::LogFTUE(FTUE_step::DAILY_REWARDS);
    ResetSequence();
    UpdateStuff();
}

// The -1 marks "nothing claimed"; together with today as first day it makes UpdateStuff offer the
// first prize at once.
void Inventory_DailyBonus::ResetSequence() {
    Progress().lastDayWatched = -1;
    Progress().firstRewardDayInSequence = GetDayNow();
}

void Inventory_DailyBonus::GrantReward() {
    const int day = DayNowInSequence();
    // Must precede the coroutine: without a popup to wait for, it reaches OnChange immediately,
    // and a refresh has to see today as claimed.
    Progress().lastDayWatched = GetDayNow();
    const std::string id =
        day >= 0 && day < static_cast<int>(dayRewards.size()) ? dayRewards[static_cast<size_t>(day)] : "";
    StartCoroutine(GetRewardCR(id));
    // The fifth prize bypasses UpdateStuff, which would hide the end panel and show the come-back
    // notice instead.
    if (day == kNumDays - 1) {
        ShowRewardButton(false);
        ShowTimer(false);
        SetActive(endPanelGO, true);
    } else {
        UpdateStuff();
    }
}

// The id is taken by value because the coroutine can outlive the caller's local string. The award
// comes before the popup, so it doesn't depend on the popup being closed.
eng::Routine Inventory_DailyBonus::GetRewardCR(std::string itemID) {
    if (const InventoryItemDef* def = RewardDef(itemID))
        InventorySys::AwardInventoryItems(*def, 1, true, nullptr);
    else
        eng::Log::Warning("Inventory_DailyBonus: no item " + itemID + " to award");
    UI_Inventory* screen = controller.Get();
    UI_GenericSetup* ui = screen ? screen->genericUI.Get() : nullptr;
    const StorylineNode* node = storylineOpenChest.Get();
    if (ui && node) {
        // Shared with the popup's callback, so the flag stays valid whichever of the two finishes
        // last.
        auto closed = std::make_shared<bool>(false);
        ui->ShowStoryline(
            *node, [closed] { *closed = true; }, "");
        co_await eng::WaitUntil([closed] { return *closed; });
    }
    // Fetched again, since the screen may have gone while the popup was open.
    if (auto* s = controller.Get()) s->OnChange();
}

void Inventory_DailyBonus::ShowRewardButton(bool show) {
    if (auto* b = buttonClaimPrize.Get()) b->gameObject()->SetActive(show);
}

void Inventory_DailyBonus::ShowTimer(bool show) { SetActive(timerGO, show); }

void Inventory_DailyBonus::ShowStartPanel() {
    SetActive(startPanelGO, true);
    ShowRewardButton(false);
    ShowTimer(false);
}
