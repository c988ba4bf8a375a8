#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Scene.h"
#include "platform/services/backend/Client.h"
#include "platform/services/backend/LocalServer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "progression/PictureAlbumDB.h"
#include "progression/PictureAlbumSys.h"
#include "progression/UI_PictureAlbumController.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/UI_ViewAlbums.h"
#include "progression/scenes/PictureAlbumsContent.h"
#include "tests/progression/ProgressionTestWorld.h"

// Grids of 2, 3 and 4 a side and one album "a" of difficulties 0, 0, 1, 1, 1, 2, 2, 2, 2, 2 (115
// tiles), with the shipped screens, a page prize of a small chest and a screen to start from.
class AlbumScreenWorld : public ProgressionTestWorld {
protected:
    static constexpr const char* kStart = "scene_albums_test_start";
    static constexpr const char* kPrize = "chest_small";
    static constexpr const char* kAlbum = "a";

    void SetUp() override {
        ProgressionTestWorld::SetUp();
        // Edits a copy of the current database and provides it again, so whatever isn't set here
        // keeps its value.
        PictureAlbumDB db = *PictureAlbumDB::Get();
        db.revealerDifficultyList = {2, 3, 4};
        db.albums.resize(1);
        db.albums[0].uniqueID = kAlbum;
        db.albums[0].coverImage.displayName = "Seaside";
        // Each number picks a grid from revealerDifficultyList: two pages of 2x2, three of 3x3 and
        // five of 4x4 give 8 + 27 + 80 = 115 tiles.
        const int difficulties[] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 2};
        for (size_t k = 0; k < 10; ++k) {
            db.albums[0].pages[k].revealDifficulty = difficulties[k];
            db.albums[0].pages[k].displayName = "Page " + std::to_string(k);
        }
        db.perNodeInventoryItem = kPrize;
        PictureAlbumDB::Provide(db);
        GameVars::DoReset();
        GlobalUIController::ResetState();
        tollymere::RegisterSharedTemplates();
        PictureAlbumsContent::RegisterScenes();
        RegisterStandInScreens({kStart, SystemConsts::scene_prelevel_and_powerups});
        ASSERT_TRUE(OpenScreen(kStart));
        GlobalUIController::screenName = kStart;
        Idle();
    }
    void Idle() { IdleScreens(); }
    void LogInPlayer() {
        player = LogIn("album-player");
        ASSERT_FALSE(player.empty());
    }
    // A screen as a player reaches it.
    void Open(const std::string& scene) {
        // The transfer values are set before StartScreen so that they are in place when the new
        // screen starts.
        ScreenTransfer::hasComeFromUI = true;
        ScreenTransfer::albumInventoryItemID = kAlbum;
        GlobalUIController::StartScreen(scene, true);
        RunFrames(1);
        Idle();
        RunSeconds(1.0f);
    }
    UI_PictureAlbumController* Book() { return eng::FindObjectOfType<UI_PictureAlbumController>(); }
    UI_ViewAlbums* List() { return eng::FindObjectOfType<UI_ViewAlbums>(); }
    // An item without a use count counts as one, so a stack of 3 and an item with no count give 4.
    // Without a login the answer is 0.
    int Granted() {
        if (player.empty()) return 0;
        int n = 0;
        for (const auto& item : backend->Inventory(player))
            if (item.ItemId == kPrize) n += item.RemainingUses.value_or(1);
        return n;
    }
    // Uses the waiting pieces to the end, closing each story popup; answers how many there were.
    int UseToTheEnd() {
        Book()->UsePiecesPressed();
        // Book() is looked up afresh for every check, so the loop ends if the controller goes away
        // instead of using a dead pointer.
        return CloseStoryPopupsWhile([&] { return Book() && Book()->IsUsingPieces(); });
    }
    // A shown overlay tile covers part of the picture, so this number falls as pieces are used.
    static int HiddenTiles(PictureAlbumPage* page) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(page->overlayLayer.tiles.size()); ++i)
            if (page->overlayLayer.IsTileShown(i)) ++n;
        return n;
    }
    // A button under a switched-off parent counts as not active, and so does an empty reference.
    static bool Active(const eng::Ref<Buttoner>& b) { return b && b->gameObject()->activeInHierarchy(); }
    static bool Active(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

    std::string player;
};
