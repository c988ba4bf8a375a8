#pragma once
#include <string>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "foundation/ui/UI_SwipeBox.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "progression/PictureAlbumBook.h"
#include "progression/StorylineNode.h"

// The album book screen ("scene_picture_album"): one album as a book whose pages turn; pieces won
// in album games are used here, one cover tile each, page after page.
class UI_PictureAlbumController : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Text> albumTitleText, albumInfoText;
    eng::Ref<Buttoner> buttonPrev, buttonNext, buttonFindPieces, buttonUsePieces;
    eng::Ref<eng::Text> usePiecesText;
    eng::Ref<PictureAlbumBook> book;
    eng::Ref<eng::GameObject> usePiecesPanel, findPiecesPanel;
    std::string revealParticlePrefab;
    eng::Ref<eng::Image> fillbarProgress;
    eng::Ref<UI_SwipeBox> swipeBox;
    float timeBetweenPieces = 0.3f;
    float timeBetweenPages = 0.6f;
    StorylineNode storylineCompletedAlbum, storylineCompletedPage;
    int test_startPageIndex = 0;
    int test_amtToAdd = 10;
    std::string test_albumItemDef;
    int currentPage = 0;
    std::string currentAlbumInventoryID;

    void Start() override;
    void StartPostPlayfab();
    void UpdateInfoAfterPage();
    void UpdateUsedPiecesText();
    void SetButtonsActive();
    void ShowFindButton(bool show);
    void ShowNavButtons(bool show);
    void DoReset();
    void UsePiecesPressed();
    void FindPiecesPressed();
    void PrevPressed();
    void NextPressed();
    void DoSwipeAction(UI_SwipeBox::Swipe swipe);
    void OnChange() override;

    // Pieces are being used: from the press until the buttons come back.
    bool IsUsingPieces() const { return usingPieces_; }

private:
    eng::Routine UsePiecesCR();
    void Bind(eng::Ref<Buttoner>& button, void (UI_PictureAlbumController::*action)());
    bool usingPieces_ = false;
};
