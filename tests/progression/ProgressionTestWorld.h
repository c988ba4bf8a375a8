#pragma once
#include <functional>

#include "foundation/state/GameVars.h"
#include "platform/engine/Time.h"
#include "platform/io/DateTime.h"
#include "platform/services/backend/Client.h"
#include "platform/ui/EventSystem.h"
#include "progression/ChallengesDB.h"
#include "progression/CreaturesDB.h"
#include "progression/IngotQuestDB.h"
#include "progression/PictureAlbumDB.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/UnlocksDB.h"
#include "tests/support/GameRunState.h"

// A fresh game state with the shipped content; databases a test provides go with the run-state reset.
class ProgressionTestWorld : public GameTestWorld {
protected:
    // Runs on while busy() holds, closing each story popup that comes up as a player would, then
    // lets the backend calls finish; answers how many popups there were.
    int CloseStoryPopupsWhile(const std::function<bool()>& busy) {
        int popups = 0;
        for (int guard = 0; guard < 20 && busy(); ++guard) {
            RunUntil([&] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr || !busy(); }, 900);
            if (auto* popup = eng::FindObjectOfType<UI_StorylinePopup>()) {
                ++popups;
                RunSeconds(1.5f);
                eng::ui::Click(popup->buttonOK->gameObject());
                RunSeconds(0.5f);
            }
        }
        RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 60);
        return popups;
    }

    // The server clock reads t now and runs on from there.
    static void SetServerNow(eng::DateTime t) {
        GameVars::lastDownloadedServerDateTime = t;
        GameVars::hasDownloadedServerDateTime = true;
        GameVars::appTimeWhenLastDownloaded = eng::Time::unscaledTime();
    }

    static inline const eng::DateTime kServerNow{2026, 6, 1, 12, 0, 0, eng::DateTimeKind::Utc};
};
