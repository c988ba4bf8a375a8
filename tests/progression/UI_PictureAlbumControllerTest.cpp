/*
 * Opens the picture album with a chosen progress and number of waiting pieces, then uses the
 * pieces, turns pages or leaves, and checks the book, the saved progress and the prizes granted.
 * Progress counts tiles across the whole album: pages 0 and 1 have 4 tiles each, page 2 has 9, and
 * 115 complete the album. SetPictureAlbumLevel sets the tiles already revealed and
 * AddPictureAlbumLevel the pieces still to be used, both before the screen is opened. UseToTheEnd
 * spends those pieces and returns the number of story popups that appeared.
 */
#include "progression/UI_PictureAlbumController.h"

#include <gtest/gtest.h>

#include <set>

#include "bingo/BingoGameplaySettings.h"
#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "tests/progression/AlbumScreenWorld.h"

namespace {

class PictureAlbumBookTest : public AlbumScreenWorld {
protected:
    PictureAlbumPage* Page(int k) { return Book()->book->GetPage(k); }
};

TEST_F(PictureAlbumBookTest, FivePiecesAtTwoPayPageZeroOnceAndRevealThreeTilesOfPageOne) {
    LogInPlayer();
    // Two of page 0's four tiles are revealed. Of the five waiting pieces, two finish that page
    // and three go on to page 1, for a total of 7.
    PictureAlbumSys::SetPictureAlbumLevel(kAlbum, 2);
    PictureAlbumSys::AddPictureAlbumLevel(kAlbum, 5);
    Open(SystemConsts::scene_picture_album);
    ASSERT_NE(Book(), nullptr);
    EXPECT_EQ(Book()->book->pictureIndex, 0);
    EXPECT_EQ(Book()->usePiecesText->text, "5");
    EXPECT_TRUE(Active(Book()->buttonUsePieces));
    EXPECT_TRUE(Active(Book()->usePiecesPanel));
    EXPECT_FALSE(Active(Book()->findPiecesPanel));
    EXPECT_EQ(HiddenTiles(Page(0)), 2);

    EXPECT_EQ(UseToTheEnd(), 1) << "one story popup, for page 0";
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumProgress(kAlbum), 7);
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumAmountToAdd(kAlbum), 0);
    EXPECT_EQ(Granted(), 1);
    EXPECT_EQ(Book()->book->pictureIndex, 1);
    EXPECT_EQ(HiddenTiles(Page(0)), 0);
    EXPECT_EQ(HiddenTiles(Page(1)), 1) << "3 of page 1's 4 tiles revealed";
    EXPECT_EQ(Page(1)->infoText2->text(), "Page 1: 3/4");
    EXPECT_FLOAT_EQ(Page(0)->rot, 180) << "page 0 lies turned over";
    // 7 of 115 tiles, rounded to one decimal.
    EXPECT_EQ(Book()->albumInfoText->text, "6.1% revealed");
    EXPECT_FALSE(Active(Book()->buttonUsePieces));
    EXPECT_TRUE(Active(Book()->findPiecesPanel));
    EXPECT_TRUE(Active(Book()->buttonFindPieces));
    EXPECT_TRUE(Active(Book()->buttonNext)) << "the navigation is back";
}

TEST_F(PictureAlbumBookTest, APageCompletedLoggedOutShowsItsStoryAndGrantsNothing) {
    PictureAlbumSys::SetPictureAlbumLevel(kAlbum, 2);
    PictureAlbumSys::AddPictureAlbumLevel(kAlbum, 5);
    Open(SystemConsts::scene_picture_album);
    EXPECT_EQ(UseToTheEnd(), 1);
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumProgress(kAlbum), 7);
    // The login comes after the page is finished, to show that a prize missed while logged out is
    // not paid later.
    LogInPlayer();
    EXPECT_EQ(Granted(), 0);
}

TEST_F(PictureAlbumBookTest, LeavingAfterTheCompletingPieceKeepsThePrizePaidOnceAndSaved) {
    LogInPlayer();
    PictureAlbumSys::SetPictureAlbumLevel(kAlbum, 2);
    // Two of these pieces finish page 0 and one is left over for the return to the screen.
    PictureAlbumSys::AddPictureAlbumLevel(kAlbum, 3);
    Open(SystemConsts::scene_picture_album);
    Book()->UsePiecesPressed();
    // Stops at the moment page 0 is full, so the test can leave while the sequence is still
    // running.
    ASSERT_TRUE(RunUntil([] { return PictureAlbumSys::GetPictureAlbumProgress(kAlbum) >= 4; }, 600));
    // Saved with the grant, before the wait and the story: a kill here doesn't pay the page again.
    const auto saved = nlohmann::json::parse(
        eng::Files::ReadText(eng::Application::persistentDataPath() + "/SaveGame/GameVars_1.txt").value_or("{}"),
        nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["albumProgress"]["list"][0]["progress"], 4);
    GlobalUIController::StartScreen(kStart, false);
    Idle();
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 60);
    EXPECT_EQ(Granted(), 1);
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumProgress(kAlbum), 4);

    Open(SystemConsts::scene_picture_album);  // back: the piece left is used, the page is not paid twice
    EXPECT_EQ(Book()->book->pictureIndex, 1);
    EXPECT_EQ(UseToTheEnd(), 0);
    // The single piece left over takes the progress from 4 to 5. No page is finished by it, so
    // there is no story and no second prize.
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumProgress(kAlbum), 5);
    EXPECT_EQ(Granted(), 1);
}

TEST_F(PictureAlbumBookTest, APagePrizeWhoseReplyIsLostOrHeldPastLeavingIsGrantedOnce) {
    LogInPlayer();
    // The grant is carried out but its reply is lost, so the writer repeats it; the count must
    // still be one.
    backend->InjectFault(SystemConsts::playfabcloudscript_GrantItems, svc::backend::Fault::ReplyLost());
    PictureAlbumSys::SetPictureAlbumLevel(kAlbum, 2);
    PictureAlbumSys::AddPictureAlbumLevel(kAlbum, 2);
    Open(SystemConsts::scene_picture_album);
    EXPECT_EQ(UseToTheEnd(), 1) << "the story shows all the same";
    RunSeconds(10);  // the grant writer's retry
    EXPECT_EQ(Granted(), 1);

    backend->InjectFault(SystemConsts::playfabcloudscript_GrantItems, svc::backend::Fault::Hold());
    // Four more pieces fill page 1 exactly, taking the progress from 4 to 8 and earning a second
    // prize.
    PictureAlbumSys::AddPictureAlbumLevel(kAlbum, 4);
    Book()->UsePiecesPressed();
    // Waits until the grant has really been sent and is held, so that leaving happens while it is
    // on its way.
    ASSERT_TRUE(RunUntil([&] { return backend->HeldCount() > 0; }, 1200));
    GlobalUIController::StartScreen(kStart, false);  // away with the grant still on its way
    Idle();
    // The reply arrives after the screen has gone, and the prize must neither be lost nor paid
    // twice.
    backend->ReleaseHeld();
    RunSeconds(10);
    EXPECT_EQ(Granted(), 2);
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumProgress(kAlbum), 8);
}

TEST_F(PictureAlbumBookTest, ACompleteAlbumOffersNoPiecesAndReadsAllRevealed) {
    PictureAlbumSys::SetPictureAlbumLevel(kAlbum, 115);
    PictureAlbumSys::AddPictureAlbumLevel(kAlbum, 4);  // pieces after the album's end wait
    Open(SystemConsts::scene_picture_album);
    // With nothing left to reveal, the book opens on the last of its ten pages.
    EXPECT_EQ(Book()->book->pictureIndex, 9);
    EXPECT_FALSE(Active(Book()->buttonFindPieces));
    EXPECT_FALSE(Active(Book()->usePiecesPanel));
    EXPECT_FALSE(Active(Book()->buttonUsePieces));
    EXPECT_EQ(Book()->albumInfoText->text, "100.0% revealed");
    EXPECT_FLOAT_EQ(Book()->fillbarProgress->fillAmount(), 1);
    EXPECT_EQ(Book()->albumTitleText->text, "Seaside");
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumAmountToAdd(kAlbum), 4);
}

TEST_F(PictureAlbumBookTest, TheLastPieceShowsTheAlbumStoryAndLeavesTheRestWaiting) {
    LogInPlayer();
    // Two tiles are missing, so two of the five pieces are used and three stay waiting.
    PictureAlbumSys::SetPictureAlbumLevel(kAlbum, 113);
    PictureAlbumSys::AddPictureAlbumLevel(kAlbum, 5);
    Open(SystemConsts::scene_picture_album);
    EXPECT_EQ(UseToTheEnd(), 2) << "the page's story, then the album's";
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumProgress(kAlbum), 115);
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumAmountToAdd(kAlbum), 3);
    // Two stories appear but there is one chest: finishing the album adds none to that of its last
    // page.
    EXPECT_EQ(Granted(), 1);
}

TEST_F(PictureAlbumBookTest, PagesOfOneGridSizeRevealTheSameTilesInTheSameOrder) {
    const std::vector<int> order = PictureAlbumPage::RevealOrder(16);
    EXPECT_EQ(order, PictureAlbumPage::RevealOrder(16));
    // A set drops duplicates, so a size of 16 shows that no tile is named twice.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 16u);

    Open(SystemConsts::scene_picture_album);
    PictureAlbumBook* book = Book()->book.Get();
    book->UpdatePage(0, 2);  // page 0: two of four
    // The second argument counts tiles over the whole album: 6 less the four of page 0 leaves two
    // on page 1.
    book->UpdatePage(1, 6);  // page 1 (the same size): two of four
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Page(0)->overlayLayer.IsTileShown(i), Page(1)->overlayLayer.IsTileShown(i)) << i;
    EXPECT_EQ(HiddenTiles(Page(1)), 2);
}

TEST_F(PictureAlbumBookTest, TheBookOpensOnThePageOfTheNextRevealAndTurnsBothWays) {
    PictureAlbumSys::SetPictureAlbumLevel(kAlbum, 8);
    Open(SystemConsts::scene_picture_album);
    EXPECT_EQ(Book()->book->pictureIndex, 2) << "pages 0 and 1 are full";
    // Progress 8 fills the two pages of four tiles, so all nine of page 2 are still covered.
    EXPECT_EQ(HiddenTiles(Page(2)), 9);
    Book()->PrevPressed();
    // Gives the page time to finish turning before its angle is read: 0 lies open, 180 is turned
    // over.
    RunSeconds(1.1f);
    EXPECT_EQ(Book()->book->pictureIndex, 1);
    EXPECT_FLOAT_EQ(Page(1)->rot, 0);
    EXPECT_FALSE(Book()->book->GetPage(2)->infoText2->gameObject()->activeSelf()) << "only the open page's face";
    Book()->DoSwipeAction(UI_SwipeBox::Swipe::Left);
    EXPECT_EQ(Book()->book->pictureIndex, 2);
    // Swipes along the vertical do not turn the page.
    Book()->DoSwipeAction(UI_SwipeBox::Swipe::Up);
    EXPECT_EQ(Book()->book->pictureIndex, 2);
}

TEST_F(PictureAlbumBookTest, FindPiecesStartsAnAlbumGameForThisAlbumAndPage) {
    PictureAlbumSys::SetPictureAlbumLevel(kAlbum, 8);
    Open(SystemConsts::scene_picture_album);
    ASSERT_TRUE(Active(Book()->buttonFindPieces));
    // Cleared so that the id checked below can only have come from the press.
    ScreenTransfer::albumInventoryItemID.clear();
    Book()->FindPiecesPressed();
    Idle();
    EXPECT_EQ(ScreenTransfer::albumInventoryItemID, kAlbum);
    EXPECT_EQ(ScreenTransfer::pictureIndex, 2);
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::AlbumQuest);
    EXPECT_EQ(GlobalUIController::screenName, SystemConsts::scene_prelevel_and_powerups);
}

TEST_F(PictureAlbumBookTest, UsingPiecesOnAnotherPageRebuildsTheBookThere) {
    LogInPlayer();
    PictureAlbumSys::SetPictureAlbumLevel(kAlbum, 8);
    PictureAlbumSys::AddPictureAlbumLevel(kAlbum, 1);
    Open(SystemConsts::scene_picture_album);
    // Two steps back from page 2 lead to page 0, away from the page where the next piece belongs.
    Book()->PrevPressed();
    Book()->PrevPressed();
    RunSeconds(1.1f);
    EXPECT_EQ(UseToTheEnd(), 0);
    EXPECT_EQ(Book()->book->pictureIndex, 2);
    EXPECT_EQ(HiddenTiles(Page(2)), 8);
    // A rebuild that left the old pages behind would give more than the ten of a single book.
    EXPECT_EQ(eng::FindObjectsOfType<PictureAlbumPage>().size(), 10u) << "the earlier pages are gone";
}

}  // namespace
