/*
 * Runs the album screen: it opens a book at a page, reports how much is revealed, and spends
 * collected pieces one at a time. Progress and unspent pieces are kept by PictureAlbumSys under
 * the album's inventory id, so the controller holds that id and reads the numbers again for each
 * refresh. Spending is a coroutine that turns pages, awards prizes and shows storylines while the
 * navigation buttons are hidden.
 */
#include "progression/UI_PictureAlbumController.h"

#include <algorithm>

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "economy/InventorySys.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "progression/PictureAlbumDB.h"
#include "progression/PictureAlbumSys.h"

namespace {

void ShowButton(eng::Ref<Buttoner>& button, bool show) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(show);
}

void Show(eng::Ref<eng::GameObject>& go, bool show) {
    if (auto* g = go.Get()) g->SetActive(show);
}

// Null when there is no database or it has no album for the id; callers treat that as an album
// with nothing to reveal.
const PictureAlbumDef* AlbumOf(const std::string& id) {
    const PictureAlbumDB* db = PictureAlbumDB::Get();
    return db ? db->GetAlbum(id) : nullptr;
}

}  // namespace

void UI_PictureAlbumController::Bind(eng::Ref<Buttoner>& button, void (UI_PictureAlbumController::*action)()) {
    eng::Ref<UI_PictureAlbumController> self(this);
    if (auto* b = button.Get())
        b->AddButton([self, action] {
            if (auto* s = self.Get()) (s->*action)();
        });
}

void UI_PictureAlbumController::Start() {
    eng::Ref<UI_PictureAlbumController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_PictureAlbumController::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    currentAlbumInventoryID.clear();
    // Coming from another screen, the book opens at the page worked out from the album's progress;
    // started directly, the test fields choose album and page.
    if (ScreenTransfer::hasComeFromUI) {
        currentAlbumInventoryID = ScreenTransfer::albumInventoryItemID;
        const PictureAlbumDef* album = AlbumOf(currentAlbumInventoryID);
        currentPage =
            album ? album->GetHighestPageIndex(PictureAlbumSys::GetPictureAlbumProgress(currentAlbumInventoryID)) : 0;
    } else {
        currentPage = test_startPageIndex;
        currentAlbumInventoryID = test_albumItemDef;
    }
    Bind(buttonPrev, &UI_PictureAlbumController::PrevPressed);
    Bind(buttonNext, &UI_PictureAlbumController::NextPressed);
    Bind(buttonFindPieces, &UI_PictureAlbumController::FindPiecesPressed);
    Bind(buttonUsePieces, &UI_PictureAlbumController::UsePiecesPressed);
    ShowFindButton(false);
    if (auto* b = book.Get()) b->InitFromController(this, currentAlbumInventoryID, currentPage);
    UpdateInfoAfterPage();
    UpdateUsedPiecesText();
    SetButtonsActive();
    eng::Ref<UI_PictureAlbumController> self(this);
    if (auto* swipe = swipeBox.Get())
        swipe->SetSwipeAction([self](UI_SwipeBox::Swipe s) {
            if (auto* c = self.Get()) c->DoSwipeAction(s);
        });
}

void UI_PictureAlbumController::UpdateInfoAfterPage() {
    const PictureAlbumDef* album = AlbumOf(currentAlbumInventoryID);
    const int p = PictureAlbumSys::GetPictureAlbumProgress(currentAlbumInventoryID);
    const int total = album ? album->GetTotalReveals() : 0;
    ShowFindButton(p < total);
    if (auto* t = albumTitleText.Get()) t->text = album ? album->GetTitleDisplayName() : "";
    // Capped so that surplus progress can't read as more than complete: 50 with a total of 48
    // counts as 48.
    const int q = std::min(p, total);
    if (auto* t = albumInfoText.Get())
        t->text = KXUtils::PercentString(static_cast<float>(q), static_cast<float>(total)) + " revealed";
    // A missing album has a total of 0, which must not reach the division.
    if (auto* bar = fillbarProgress.Get())
        bar->SetFillAmount(total > 0 ? static_cast<float>(q) / static_cast<float>(total) : 0);
}

void UI_PictureAlbumController::UpdateUsedPiecesText() {
    if (auto* t = usePiecesText.Get())
        t->text = std::to_string(PictureAlbumSys::GetPictureAlbumAmountToAdd(currentAlbumInventoryID));
}

void UI_PictureAlbumController::SetButtonsActive() {
    const PictureAlbumDef* album = AlbumOf(currentAlbumInventoryID);
    const int p = PictureAlbumSys::GetPictureAlbumProgress(currentAlbumInventoryID);
    // Pieces can be used only while some are waiting and the album is unfinished. The use and find
    // panels are opposites: one is switched on when the other goes off.
    const bool canUse = PictureAlbumSys::GetPictureAlbumAmountToAdd(currentAlbumInventoryID) != 0 && album &&
                        p < album->GetTotalReveals();
    Show(usePiecesPanel, canUse);
    ShowButton(buttonUsePieces, canUse);
    Show(findPiecesPanel, !canUse);
}

void UI_PictureAlbumController::ShowFindButton(bool show) { ShowButton(buttonFindPieces, show); }

void UI_PictureAlbumController::ShowNavButtons(bool show) {
    if (auto* g = genericUI.Get()) g->ShowAllButtons(show);
    ShowButton(buttonPrev, show);
    ShowButton(buttonNext, show);
}

void UI_PictureAlbumController::DoReset() {
    const int p = PictureAlbumSys::GetPictureAlbumProgress(currentAlbumInventoryID);
    // At zero progress the book is left as it is; otherwise the open page is updated with the new
    // progress.
    if (p != 0)
        if (auto* b = book.Get()) b->UpdatePage(b->pictureIndex, p);
    UpdateInfoAfterPage();
    UpdateUsedPiecesText();
}

void UI_PictureAlbumController::UsePiecesPressed() {
    // A second press during a run would otherwise start another coroutine spending the same
    // pieces.
    if (usingPieces_) return;
    ShowButton(buttonUsePieces, false);
    ShowNavButtons(false);
    StartCoroutine(UsePiecesCR());
}

eng::Routine UI_PictureAlbumController::UsePiecesCR() {
    usingPieces_ = true;
    // The run keeps to the album it started with, even if the field changes during a wait.
    const std::string id = currentAlbumInventoryID;
    // The album is looked up again after every wait rather than held across it.
    if (const PictureAlbumDef* album = AlbumOf(id)) {
        const int s = album->GetHighestPageIndex(PictureAlbumSys::GetPictureAlbumProgress(id));
        int c = s;
        // The player may have browsed elsewhere, so the book first returns to the page where the
        // next piece belongs.
        if (auto* b = book.Get(); b && s != b->pictureIndex) {
            b->InitFromController(this, id, s);
            co_await eng::WaitForSeconds(timeBetweenPages);
        }
        ShowButton(buttonUsePieces, false);
        // Counted once before the loop, because each pass uses one up and a live count would
        // shrink while i grows: with 4 pieces the loop would stop after 2.
        const int n = PictureAlbumSys::GetPictureAlbumAmountToAdd(id);
        for (int i = 0; i < n && AlbumOf(id); ++i) {
            // The page is worked out before the piece is spent, so a piece that completes page t
            // still counts for t, and the page turn waits for the next piece.
            const int t = AlbumOf(id)->GetHighestPageIndex(PictureAlbumSys::GetPictureAlbumProgress(id));
            if (c < t) {
                if (auto* b = book.Get()) b->NextPage();
                c = t;
                co_await eng::WaitForSeconds(timeBetweenPages);
            }
            const PictureAlbumDef* now = AlbumOf(id);
            if (!now) break;
            PictureAlbumSys::PictureAlbum_UseUpOneAmountToAdd(id);
            // Tested for equality, so a page is done only with the piece that lands on its total:
            // if page t needs 12, that is the step from 11 to 12.
            const bool pageDone =
                PictureAlbumSys::GetPictureAlbumProgress(id) == now->GetTotalRevealsNeededForPageIndex(t);
            if (pageDone) {
                // The page's prize goes out with the piece that completes it, and the save with
                // it, so that leaving during the waits and the story below neither loses it nor
                // pays it again.
                const PictureAlbumDB* db = PictureAlbumDB::Get();
                // Without a login or a configured item there is no prize, but the save below still
                // takes place.
                if (PlayFabHelper::IsLoggedIn() && db && !db->perNodeInventoryItem.empty())
                    InventorySys::AwardInventoryItemID(db->perNodeInventoryItem, true, nullptr);
                GameVars::LocalSave();
            }
            co_await eng::WaitForSeconds(timeBetweenPieces);
            DoReset();
            if (pageDone) {
                if (UI_GenericSetup* ui = genericUI.Get()) {
                    eng::Routine popup = ui->ShowStoryline(storylineCompletedPage, std::string());
                    co_await std::move(popup);
                }
            }
            const PictureAlbumDef* after = AlbumOf(id);
            if (t == PictureAlbumDef::kNumPages - 1 && after &&
                after->IsAlbumComplete(PictureAlbumSys::GetPictureAlbumProgress(id))) {
                if (UI_GenericSetup* ui = genericUI.Get()) {
                    eng::Routine popup = ui->ShowStoryline(storylineCompletedAlbum, std::string());
                    co_await std::move(popup);
                }
                // A finished album ends the run; pieces left over stay unspent.
                break;
            }
        }
    }
    // Also reached when the album can't be found, so the navigation buttons hidden at the press
    // come back in that case too. The flag is cleared last, which allows a new run.
    SetButtonsActive();
    ShowNavButtons(true);
    usingPieces_ = false;
}

void UI_PictureAlbumController::FindPiecesPressed() {
    // Mode, album and open page are handed over through shared statics, so they are set before the
    // next screen starts.
    BingoGameplaySettings::mode = GameplayMode::AlbumQuest;
    ScreenTransfer::albumInventoryItemID = currentAlbumInventoryID;
    if (auto* b = book.Get()) ScreenTransfer::pictureIndex = b->pictureIndex;
    GlobalUIController::StartScreen(SystemConsts::scene_prelevel_and_powerups, true);
}

void UI_PictureAlbumController::PrevPressed() {
    if (auto* b = book.Get()) b->PrevPage();
    UpdateInfoAfterPage();
}

void UI_PictureAlbumController::NextPressed() {
    if (auto* b = book.Get()) b->NextPage();
    UpdateInfoAfterPage();
}

// A swipe to the left turns forward, as with a paper page; directions other than left and right do
// nothing.
void UI_PictureAlbumController::DoSwipeAction(UI_SwipeBox::Swipe swipe) {
    if (swipe == UI_SwipeBox::Swipe::Left)
        NextPressed();
    else if (swipe == UI_SwipeBox::Swipe::Right)
        PrevPressed();
}

void UI_PictureAlbumController::OnChange() { GameVars::LocalSave(); }
