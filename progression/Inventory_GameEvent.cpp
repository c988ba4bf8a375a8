/*
 * Shows the saved game event on an inventory panel and opens the event screen. InitFromController
 * stores a pointer to the event, then sets the button and labels by its state and loads its texts
 * and pictures. Update runs each frame and redraws the countdown and the item count only when the
 * shown values change. The event's state is the shared link: GameEventSys moves it to won or lost,
 * and the first press on the button marks it as viewed.
 */
#include "progression/Inventory_GameEvent.h"

#include <algorithm>
#include <memory>
#include <string>

#include "backend/SystemConsts.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "progression/GameEventHelper.h"
#include "progression/GameEventSys.h"

namespace {
void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->text = text;
}

}  // namespace

// Both pictures start disabled, so no blank image shows before LoadImages has asked for them.
void Inventory_GameEvent::Awake() {
    if (auto* i = introImage.Get()) i->SetEnabled(false);
    if (auto* i = currencyImage.Get()) i->SetEnabled(false);
}

void Inventory_GameEvent::InitFromController(SaveState_GameEvent& gameEvent) {
    eng::Ref<Inventory_GameEvent> self(this);
    if (auto* b = buttonerView.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->ViewPressed();
        };
    // Must be set before the two calls below, as both leave the panel unfilled without an event.
    ev = &gameEvent;
    Refresh();
    LoadImages();
}

void Inventory_GameEvent::Refresh() {
    // Settles won or lost first, so the label below isn't chosen from an outdated state.
    GameEventSys::UpdateGameEventState();
    SetText(buttonText, "--");
    auto showButtonAndTimer = [this](bool button, bool timer) {
        if (auto* b = buttonerView.Get()) b->gameObject()->SetActive(button);
        if (auto* t = timerGO.Get()) t->SetActive(timer);
    };
    // Hidden unless a state below shows them; without an event, or in the initial state, the panel
    // stays like this.
    showButtonAndTimer(false, false);
    if (!ev) return;
    switch (ev->state) {
        case GameEventState::Active_NotViewed:
            SetText(buttonText, "START!");
            SetText(timeText, "");
            showButtonAndTimer(true, true);
            break;
        case GameEventState::Active_Viewed:
            SetText(buttonText, "VIEW");
            // Left blank here because Update writes the countdown.
            SetText(timeText, "");
            showButtonAndTimer(true, true);
            break;
        case GameEventState::Won:
            SetText(buttonText, "CLAIM PRIZE");
            SetText(timeText, "");
            showButtonAndTimer(true, true);
            break;
        case GameEventState::Lost:
            SetText(buttonText, "GET BOOBY PRIZE");
            SetText(timeText, "Out Of Time");
            showButtonAndTimer(true, true);
            break;
        case GameEventState::Claimed:
            SetText(buttonText, "");
            // This text stays, because Update counts down only for active, won and lost events.
            SetText(timeText, "Already Claimed");
            showButtonAndTimer(false, true);
            break;
        case GameEventState::InitialState: break;
    }
}

void Inventory_GameEvent::LoadImages() {
    if (!ev || !ev->gameEventDef) return;
    const GameEventDef& def = *ev->gameEventDef;
    SetText(titleText, def.title);
    SetText(infoText, def.introText);
    // An unsafe event id names no path: nothing is loaded.
    GameEventHelper::LoadCachedPicture(introImage, def.GetImagePath_Intro(GameEventDef::PathType::LoadPath), false);
    GameEventHelper::LoadCachedPicture(currencyImage, def.GetImagePath_Icon(GameEventDef::PathType::LoadPath), true);
}

void Inventory_GameEvent::ViewPressed() {
    // Only the first press finds this state, so the start is reported once; later presses just
    // open the screen.
    if (ev && ev->state == GameEventState::Active_NotViewed) {
        GameEventSys::SendGameEventPlayfabEvent(*ev, PlayFabCustomEvent_gameevent_result::STARTED);
        ev->SetState(GameEventState::Active_Viewed);
    }
    GlobalUIController::StartScreen(SystemConsts::scene_view_gameevent, true);
}

void Inventory_GameEvent::Update() {
    if (!ev || !ev->gameEventDef) {
        SetText(timeText, "");
        return;
    }
    const GameEventDef& def = *ev->gameEventDef;
    if (GameEventSys::IsGameEventExisting()) {
        const bool decided = ev->state == GameEventState::Won || ev->state == GameEventState::Lost;
        const bool active = ev->state == GameEventState::Active_NotViewed || ev->state == GameEventState::Active_Viewed;
        if (decided || active) {
            // An active event counts down to the end of play, a decided one to the end of the
            // event. If play ends on day 5 and the event on day 7, day 4 shows one day left while
            // active and three once won.
            const eng::DateTime until = decided ? def.GetEndDateTime() : def.GetPlayableUntilDateTime();
            // The ticks are relabelled as UTC without being shifted, so the authored time is
            // compared directly with the server clock.
            const eng::TimeSpan left =
                eng::DateTime(until.Ticks(), eng::DateTimeKind::Utc) - GameVars::GetServerDateTimeNow();
            if (left.Seconds() != lastSeconds) {
                lastSeconds = left.Seconds();
                SetText(timeText, KXUtils::TimeSpan_ToString_DHMS(left));
            }
        }
    }
    // Items beyond the target aren't shown: 120 collected of 100 reads 100 / 100.
    const int count = std::min(ev->numCurrency, def.numItems);
    if (count != lastMyCurrency || def.itemName != lastEventItemname) {
        lastMyCurrency = count;
        lastEventItemname = def.itemName;
        SetText(objectiveText, def.itemName + ": " + std::to_string(count) + " / " + std::to_string(def.numItems));
        if (auto* bar = objectiveFillImage.Get())
            bar->SetFillAmount(
                KXUtils::ScaleToPreLimit(0, 1, 0, static_cast<float>(def.numItems), static_cast<float>(count)));
    }
}
