#pragma once
#include <string>

#include "backend/SystemConsts.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/services/backend/LocalServer.h"
#include "progression/StandardQuestDB.h"
#include "progression/UI_IslandQuestMap.h"
#include "tests/support/GameRunState.h"

// A player logged in to the local backend, the quest map screens with their map scenes and
// templates, an island quest of two scenes (nodes 100, 250, 400 and 50, 120) and a stand-in for
// the pre-level screen that records that it opened.
class QuestMapTestWorld : public GameTestWorld {
protected:
    using Fault = svc::backend::Fault;
    static constexpr const char* kChest = "chest_island_node";

    void SetUp() override;

    // Scene 0 with nodes 100, 250, 400; scene 1 with nodes 50, 120; the island's currency and chest.
    static StandardQuestDB TwoScenes();
    // The island balance (a saved, local currency) after the level over credited the win.
    void SetBalance(int balance);
    // Opens the island map as the level over does, having won won of balance.
    void OpenAfterGame(int balance, int won);
    UI_IslandQuestMap* Screen() { return eng::FindObjectOfType<UI_IslandQuestMap>(); }
    // Closes the story popup showing, if any; true when there was one.
    bool CloseStory();
    // Runs until the playback has ended, closing every story on the way; answers the stories closed.
    int PlayThrough(int maxFrames = 3000);
    // Presses a bar button through the hit test.
    bool Press(StandardButtonType type);
    int Chests() const;
    static bool PreLevelOpened() { return GlobalUIController::screenName == SystemConsts::scene_prelevel_and_powerups; }
    std::string MarkerFileText() const;

    std::string player;
};
