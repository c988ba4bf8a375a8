#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "progression/PictureAlbumPage.h"

class UI_PictureAlbumController;

// The album as a book of ten pages stacked along z; pages before the open one lie turned over.
class PictureAlbumBook : public eng::Behaviour {
public:
    static constexpr const char* kPageInstanceName = "PAGEINSTANCE";

    eng::Ref<PictureAlbumPage> page1;  // the page as authored, hidden
    eng::Prefab pageTemplate;          // what page1 was made from; every live page is made from it too
    float pageZOffset = 0.01f;
    eng::Ref<UI_PictureAlbumController> controller;
    std::vector<eng::Ref<PictureAlbumPage>> pages;
    int pictureIndex = 0;
    std::string albumInventoryID;

    void InitFromController(UI_PictureAlbumController* owner, const std::string& albumID, int startPage);
    void InitPages();
    void UpdatePage(int page, int progress);
    void NextPage();
    void PrevPage();
    int GetPageIndex() const { return pictureIndex; }
    bool CanShowPrev() const { return pictureIndex > 0; }
    bool CanShowNext() const { return pictureIndex < static_cast<int>(pages.size()) - 1; }
    PictureAlbumPage* GetPage(int k) const;
    void LateUpdate() override;

private:
    static eng::Routine TurnToCR(eng::Ref<PictureAlbumBook> book, int startPage, int setUp);
    // Bumped on every set-up, so a turning routine of an earlier set-up stops instead of turning
    // the new pages past their start.
    int setUp_ = 0;
};
