/*
 * Places the icon under a bare screen for saved game events in different states and reads back
 * whether its inner object and picture are on. StartEvent writes the event and Place then builds
 * the icon, so the event has to be saved before Place is called. The picture comes from a file
 * written into the image cache, and the second test leaves that file out.
 */
#include "progression/UI_GameEventAvailableIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/KXUtils.h"
#include "foundation/media/ImageCache.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/RectTransform.h"
#include "progression/GameEventSys.h"
#include "progression/scenes/GameEventContent.h"
#include "tests/progression/ProgressionTestWorld.h"
#include "tests/progression/SavedGameEvent.h"

namespace {

class UI_GameEventAvailableIconTest : public ProgressionTestWorld {
protected:
    static void StartEvent(GameEventState state, int playableHours) {
        StartSavedGameEvent(10, 0, state, playableHours);
    }
    // The search includes inactive children, because a hidden icon must still be found. The ten
    // frames give the icon time to settle before the checks.
    UI_GameEventAvailableIcon* Place() {
        auto* root = eng::GameObject::Create("Screen");
        root->AddComponent<eng::RectTransform>();
        GameEventContent::AddAvailableIcon(root->transform(), {0, 0});
        auto* icon = root->GetComponentInChildren<UI_GameEventAvailableIcon>(true);
        RunFrames(10);
        return icon;
    }
};

TEST_F(UI_GameEventAvailableIconTest, ShownWithItsPictureOnlyWhileThePickUpsAreOn) {
    SetServerNow(kServerNow);
    // Without this file the icon stays hidden even for an active event, so the shown cases depend
    // on it.
    ImageCache::WriteFileNow("beach_gameevent_icon.png", GameEventDef::gameEvents,
                             eng::ImageCodec::EncodePng({4, 4, true, std::vector<eng::Color32>(16)}));
    struct Case {
        const char* name;
        GameEventState state;
        int playableHours;
        bool shown;
    };
    for (const Case& c :
         {Case{"active", GameEventState::Active_NotViewed, 5, true},
          Case{"viewed", GameEventState::Active_Viewed, 5, true}, Case{"won", GameEventState::Won, 5, false},
          Case{"claimed", GameEventState::Claimed, 5, false},
          Case{"after its playable time", GameEventState::Active_Viewed, -1, false}}) {
        SCOPED_TRACE(c.name);
        StartEvent(c.state, c.playableHours);
        auto* icon = Place();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->innerGO->activeSelf(), c.shown);
        EXPECT_EQ(icon->rawImage->enabled(), c.shown);
        if (c.shown) { EXPECT_FALSE(icon->rawImage->texture.empty()); }
    }
    // Place is called again with no event saved, so a fresh icon is judged rather than one from
    // the loop.
    GameEventSys::Debug_SetGameEventReset();
    EXPECT_FALSE(Place()->innerGO->activeSelf()) << "no event";
}

TEST_F(UI_GameEventAvailableIconTest, AMissingPictureKeepsItHidden) {
    SetServerNow(kServerNow);
    StartEvent(GameEventState::Active_NotViewed, 5);
    EXPECT_FALSE(Place()->innerGO->activeSelf());
}

}  // namespace
