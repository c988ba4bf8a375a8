#include "tests/bingo/GameScreenWorld.h"

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/scenes/BingoGameplayContent.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "menus/scenes/HighRollerHubContent.h"
#include "foundation/scenes/MapAmbienceContent.h"
#include "tests/support/StandInScreen.h"
#include "progression/scenes/QuestMapContent.h"
#include "progression/StandardQuestDB.h"
#include "tests/support/GameRunState.h"

void GameScreenWorld::SetUp() {
    GameTestWorld::SetUp();
    // Clears static game state that an earlier test in the same process may have left.
    GameVars::DoReset();
    tollymere::RegisterSharedTemplates();
    BingoGameplayContent::RegisterTemplates();
    BingoGameplayContent::RegisterScene();
    StandInScene::Register(StandInScene::kMainHub, true);
    StandInScene::Register(StandInScene::kFirstTimeHub, true);
    // Built, not under test here.
    for (const char* scene :
         {SystemConsts::scene_creature_quest, SystemConsts::scene_ingot_quest, SystemConsts::scene_city_quest,
          SystemConsts::scene_album_quest, SystemConsts::scene_picture_album})
        StandInScene::Register(scene, false);
    MapAmbienceContent::RegisterTemplates();
    QuestMapContent::RegisterScenes();
    HighRollerHubContent::RegisterScene();
}

void GameScreenWorld::TearDown() { GameTestWorld::TearDown(); }

RemoteSettingsData2& GameScreenWorld::Tuning() { return PublishedTuning(); }

bool GameScreenWorld::EnterGame(const std::function<void()>& beforeStart) {
    if (!OpenScreen(SystemConsts::scene_bingo_gameplay)) return false;
    if (beforeStart) beforeStart();
    // The screen's Start, then the end of the frame its set-up waits for.
    RunFrames(2);
    // A screen that loaded but dealt no cards also counts as a failure.
    return Controller() && !Controller()->activeCards.empty();
}

bool GameScreenWorld::PlayToLevelOver(int balls) {
    RemoteSettingsData2& t = Tuning();
    // Cuts the bag for each mode listed, so the caller need not say which one is current. This has
    // to come before EnterGame, which sets the game up from these values.
    for (int* n : {&t.gp_numballs_islandQuest, &t.gp_numballs_albumQuest, &t.gp_numballs_forestQuest,
                   &t.gp_numballs_cityQuest, &t.gp_numballs_hrBingo, &t.gp_numballs_hrFullHouseBingo,
                   &t.gp_numballs_creatureFeeder, &t.gp_numballs_candyQuest, &t.gp_numballs_ingotQuest})
        *n = balls;
    t.endLevelNumSecondsCountdown = 1;
    if (!EnterGame([] {
            // Set from the hook so that fast calling is on before the screen's first frame.
            if (BingoController* c = BingoController::Inst()) c->fastMode = true;
        }))
        return false;
    return RunUntil([&] { return LevelOverShown(); }, 20000, kStep);
}

bool GameScreenWorld::LevelOverShown() const {
    InGameLevelOver* lo = LevelOver();
    // Asks the hierarchy and not the object's own flag, so a panel under a hidden parent counts as
    // not shown.
    return lo && lo->baseGO && lo->baseGO->activeInHierarchy();
}

bool GameScreenWorld::NextShown() const {
    InGameLevelOver* lo = LevelOver();
    return lo && lo->nextButton && lo->nextButton->gameObject()->activeInHierarchy();
}

bool GameScreenWorld::RunUntilNextShown() {
    return RunUntil([&] { return NextShown(); }, 2000);
}
