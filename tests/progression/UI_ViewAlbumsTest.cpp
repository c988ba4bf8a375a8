/*
 * Opens the album list and checks its panels, the way from a panel into the album's book, and the
 * scroll place kept between visits. Each test puts progress or albums in place first, because the
 * list builds its panels from that data when it opens, and then reads the generated items. Going
 * back to the start screen ends a visit, so the next opening builds the list anew.
 */
#include "progression/UI_ViewAlbums.h"

#include <gtest/gtest.h>

#include "bingo/BingoGameplaySettings.h"
#include "progression/DauberAnimPictureAlbum.h"
#include "tests/progression/AlbumScreenWorld.h"

namespace {

class AlbumListTest : public AlbumScreenWorld {
protected:
    Inventory_PictureAlbum* Panel() {
        // Gives null while the list is missing or still empty, so callers assert on it before
        // reading a panel.
        return List() && !List()->allGeneratedItems.empty() ? List()->allGeneratedItems[0].Get() : nullptr;
    }
};

TEST_F(AlbumListTest, ThePanelReadsTheAlbumsProgress) {
    struct Case {
        int progress;
        std::string info, button, complete;
        bool finished;
    };
    // The count on the panel is of the album's 115 steps, while the list's own text counts
    // finished albums. With a single album it stays at 0/1 until all 115 are done, and the button
    // then changes from PLAY to VIEW.
    const Case cases[] = {{0, "0/115 Complete", "PLAY", "0/1", false},
                          {7, "7/115 Complete", "PLAY", "0/1", false},
                          {115, "115/115 Complete", "VIEW", "1/1", true}};
    for (const Case& c : cases) {
        PictureAlbumSys::SetPictureAlbumLevel(kAlbum, c.progress);
        Open(SystemConsts::scene_album_quest);
        ASSERT_NE(Panel(), nullptr) << c.progress;
        EXPECT_EQ(Panel()->infoText->text, c.info);
        EXPECT_EQ(Panel()->buttonText->text, c.button);
        EXPECT_EQ(List()->progressText->text, c.complete);
        EXPECT_EQ(Panel()->finishedGO->activeSelf(), c.finished) << c.progress;
        // The bar is the plain share of the steps: 7 of 115 fills about 0.061.
        EXPECT_NEAR(Panel()->fillBar->fillAmount(), c.progress / 115.0f, 1e-5);
        EXPECT_FALSE(Panel()->lockGO->activeSelf());
        EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::AlbumQuest);
        GlobalUIController::StartScreen(kStart, false);
        Idle();
    }
}

TEST_F(AlbumListTest, TheAlbumsModelShowsItsCoverAndTitle) {
    Open(SystemConsts::scene_album_quest);
    ASSERT_NE(Panel(), nullptr);
    RenderTextureObjRenderer* model = Panel()->prefabInstance.Get();
    ASSERT_NE(model, nullptr) << "a visible panel shows its album's model";
    auto* cover = model->gameObject()->GetComponentInChildren<DauberAnimPictureAlbum>(true);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->titleText->text(), "Seaside");
    EXPECT_TRUE(Panel()->rawImage->enabled());
    EXPECT_FALSE(eng::Log::Contains("Background scene 'scene_albumquest_background' could not be loaded"));
}

TEST_F(AlbumListTest, PlayOpensTheBookOfThatAlbumOverTheList) {
    Open(SystemConsts::scene_album_quest);
    ASSERT_NE(Panel(), nullptr);
    // Emptied first, so that the id found after the click can only have come from that click.
    ScreenTransfer::albumInventoryItemID.clear();
    eng::ui::Click(Panel()->buttonerView->gameObject());
    Idle();
    EXPECT_EQ(GlobalUIController::screenName, SystemConsts::scene_picture_album);
    EXPECT_EQ(ScreenTransfer::albumInventoryItemID, kAlbum);
    ASSERT_NE(Book(), nullptr);
    EXPECT_EQ(Book()->currentAlbumInventoryID, kAlbum);
}

TEST_F(AlbumListTest, TheListKeepsItsScrollPlaceAcrossVisits) {
    PictureAlbumDB db = *PictureAlbumDB::Get();
    for (const char* id : {"b", "c", "d"}) {
        // Copies of the first album under ids of their own bring the list to four panels, giving
        // it a width to scroll over.
        db.albums.push_back(db.albums[0]);
        db.albums.back().uniqueID = id;
    }
    PictureAlbumDB::Provide(db);
    // A place put into the save by hand tests restoring on its own; the later move to 0.75 tests
    // that a visit's place is saved and then found again.
    GameVars::saveState.menuState.scrollPos_albumQuest = 0.25f;
    Open(SystemConsts::scene_album_quest);
    ASSERT_EQ(List()->allGeneratedItems.size(), 4u);
    EXPECT_NEAR(List()->scrollRect->horizontalNormalizedPosition(), 0.25f, 1e-4);
    List()->scrollRect->SetHorizontalNormalizedPosition(0.75f);
    RunFrames(2);
    GlobalUIController::StartScreen(kStart, false);
    Idle();
    EXPECT_NEAR(GameVars::saveState.menuState.scrollPos_albumQuest, 0.75f, 1e-4);
    Open(SystemConsts::scene_album_quest);
    EXPECT_NEAR(List()->scrollRect->horizontalNormalizedPosition(), 0.75f, 1e-4);
}

}  // namespace
