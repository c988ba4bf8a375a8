/*
 * Shows the current game event and pays out its prize. After login, StartPostPlayfab fills the
 * texts and pictures from the event's definition and picks the story by state; a won or lost event
 * also reveals the claim button. A claim moves the saved event to Claimed, grants the prize for
 * the earlier state and then plays a chest storyline. The screen works on the saved event itself
 * through a pointer, so a change of state here changes the save.
 */
#include "progression/UI_View_GameEvent.h"

#include <algorithm>
#include <memory>
#include <string>

#include "economy/InventorySys.h"
#include "foundation/state/GameVars.h"
#include "progression/GameEventHelper.h"
#include "progression/GameEventSys.h"

namespace {
void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->text = text;
}

// A cached picture by its load path; an unsafe event id names none and loads nothing.
void LoadInto(const eng::Ref<eng::RawImage>& image, const std::string& loadPath, bool png) {
    GameEventHelper::LoadCachedPicture(image, loadPath, png);
}
}  // namespace

void UI_View_GameEvent::Start() {
    eng::Ref<UI_View_GameEvent> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_View_GameEvent::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    gameEvent = &GameEventSys::GetGameEvent();
    // Without a definition there is nothing to show: the generic buttons work, but the texts stay
    // untouched and the claim button is not wired.
    if (!gameEvent->gameEventDef) return;
    const GameEventDef& def = *gameEvent->gameEventDef;
    eng::Ref<UI_View_GameEvent> self(this);
    if (auto* b = buttonClaim.Get()) {
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->ClaimPressed();
        };
        // Hidden until the state below proves that the event is decided.
        b->gameObject()->SetActive(false);
    }
    SetText(titleText, "Special Event: " + def.title);
    SetText(itemText, "Retrieve " + std::to_string(def.numItems) + " " + def.itemName);
    SetText(storyText, "");
    if (auto* item = rawImage_item.Get()) item->SetEnabled(false);
    LoadInto(rawImage_item, def.GetImagePath_Icon(GameEventDef::PathType::LoadPath), true);
    // The common look of a won or lost event: the outcome's picture and story, no item line, and
    // the claim button in place of the generic ones until ClaimPressed brings those back. It can
    // use this directly because it runs before the method returns.
    auto decided = [this](const std::string& picture, const std::string& story) {
        LoadInto(rawImage_picture, picture, false);
        SetText(storyText, story);
        SetText(itemText, "");
        if (auto* b = buttonClaim.Get()) b->gameObject()->SetActive(true);
        if (auto* g = genericUI.Get()) g->ShowAllButtons(false);
    };
    switch (gameEvent->state) {
        case GameEventState::Active_NotViewed:
        case GameEventState::Active_Viewed:
            LoadInto(rawImage_picture, def.GetImagePath_Intro(GameEventDef::PathType::LoadPath), false);
            SetText(storyText, def.introText);
            break;
        case GameEventState::Won: decided(def.GetImagePath_Won(GameEventDef::PathType::LoadPath), def.winText); break;
        case GameEventState::Lost:
            decided(def.GetImagePath_Lost(GameEventDef::PathType::LoadPath), def.loseText);
            break;
        // Nothing to tell in these states, so the story text stays empty as set above.
        case GameEventState::Claimed:
        case GameEventState::InitialState: break;
    }
    // Capped at the goal: 14 collected of 10 needed shows "10 / 10", while 4 shows "4 / 10".
    const int count = std::min(gameEvent->numCurrency, def.numItems);
    SetText(objectiveText, def.itemName + ": " + std::to_string(count) + " / " + std::to_string(def.numItems));
}

void UI_View_GameEvent::ClaimPressed() {
    if (auto* g = genericUI.Get()) g->ShowAllButtons(true);
    if (auto* b = buttonClaim.Get()) b->gameObject()->SetActive(false);
    StartCoroutine(ClaimPressedCR());
}

eng::Routine UI_View_GameEvent::ClaimPressedCR() {
    SaveState_GameEvent* ev = gameEvent;
    if (!ev) co_return;
    // Copied before SetState overwrites it, because the choice between the win and the booby prize
    // below still needs the old state.
    const GameEventState state = ev->state;
    if (state != GameEventState::Won && state != GameEventState::Lost) co_return;
    // Claimed and saved before the grant: a second press, or a game closed in between, never pays twice.
    ev->SetState(GameEventState::Claimed);
    GameVars::LocalSave();
    if (state == GameEventState::Lost) {
        GameEventSys::SendGameEventPlayfabEvent(*ev, PlayFabCustomEvent_gameevent_result::CLAIMED_LOST);
        InventorySys::AwardInventoryItem(boobyItem, true, nullptr);
    } else {
        GameEventSys::SendGameEventPlayfabEvent(*ev, PlayFabCustomEvent_gameevent_result::CLAIMED_WON);
        InventorySys::AwardInventoryItem(winItem, true, nullptr);
        GameEventSys::AwardGameEventBadge();
    }
    UI_GenericSetup* ui = genericUI.Get();
    const StorylineNode* node = storylineOpenChest.Get();
    // The prize is already granted by now, so a missing UI or storyline costs the player just the
    // chest scene.
    if (!ui || !node) co_return;
    // The flag is shared by the storyline's callback and the waiting routine, so it lives until
    // both have let go of it, whichever ends first.
    auto closed = std::make_shared<bool>(false);
    ui->ShowStoryline(
        *node, [closed] { *closed = true; }, "");
    co_await eng::WaitUntil([closed] { return *closed; });
}
