/*
 * Builds the album's pages from a template, gives each its share of the album's progress and turns
 * them one at a time. pictureIndex is the open page: turning forward opens the page at that index,
 * turning back closes the one before it. InitFromController rebuilds the pages and then lets a
 * routine leaf to the start page.
 */
#include "progression/PictureAlbumBook.h"

#include <algorithm>

#include "foundation/core/CoroutineManager.h"
#include "progression/PictureAlbumDB.h"
#include "progression/PictureAlbumSys.h"
#include "progression/UI_PictureAlbumController.h"

void PictureAlbumBook::InitFromController(UI_PictureAlbumController* owner, const std::string& albumID, int startPage) {
    controller = owner;
    albumInventoryID = albumID;
    InitPages();
    CoroutineManager::Inst()->StartCoroutine(TurnToCR(eng::Ref<PictureAlbumBook>(this), startPage, ++setUp_));
}

// A start page of 3 makes three turns, 0.05 seconds apart. The book is looked up again before each
// turn, as it may have been destroyed or set up anew during the wait.
eng::Routine PictureAlbumBook::TurnToCR(eng::Ref<PictureAlbumBook> book, int startPage, int setUp) {
    for (int i = 0; i < startPage; ++i) {
        PictureAlbumBook* b = book.Get();
        if (!b || b->setUp_ != setUp) co_return;
        b->NextPage();
        co_await eng::WaitForSeconds(0.05f);
    }
}

// Pages of an earlier set-up are found by their instance name and destroyed first. The authored
// page must not carry that name, or it would go with them.
void PictureAlbumBook::InitPages() {
    for (auto* page : eng::FindObjectsOfType<PictureAlbumPage>(true))
        if (page->gameObject()->name == kPageInstanceName) eng::DestroyImmediate(page->gameObject());
    const int p = PictureAlbumSys::GetPictureAlbumProgress(albumInventoryID);
    if (auto* authored = page1.Get()) authored->gameObject()->SetActive(true);
    pages.clear();
    for (int k = 0; k < PictureAlbumDef::kNumPages; ++k) {
        eng::GameObject* go = pageTemplate ? eng::Instantiate(pageTemplate) : nullptr;
        auto* page = go ? go->GetComponent<PictureAlbumPage>() : nullptr;
        if (!page) continue;
        go->name = kPageInstanceName;
        if (auto* authored = page1.Get()) {
            go->transform()->SetPosition(authored->transform()->position());
            go->transform()->SetRotation(authored->transform()->rotation());
        }
        go->transform()->SetParent(transform(), true);
        // Each page lies a little further along z than the one before: with an offset of 0.01,
        // page 3 sits at 0.03.
        if (auto* inner = page->innerGO.Get())
            inner->transform()->localPosition = {1, 0, static_cast<float>(k) * pageZOffset};
        pages.emplace_back(page);
        UpdatePage(k, p);
    }
    pictureIndex = 0;
    if (auto* authored = page1.Get()) authored->gameObject()->SetActive(false);
}

// Progress counts over the whole album, so the reveals of earlier pages come off first. With 16
// before this page and 9 on it, progress 20 shows 4, progress 10 shows 0 and progress 40 shows 9.
void PictureAlbumBook::UpdatePage(int page, int progress) {
    PictureAlbumPage* p = GetPage(page);
    const PictureAlbumDB* db = PictureAlbumDB::Get();
    const PictureAlbumDef* album = db ? db->GetAlbum(albumInventoryID) : nullptr;
    if (!p || !album) return;
    const int own = album->GetPage(page).GetAmountOfReveals();
    const int shown = std::min(own, std::max(progress - album->GetBaseRevealsForPageIndex(page), 0));
    p->InitFromController(controller.Get(), albumInventoryID, page, shown);
}

PictureAlbumPage* PictureAlbumBook::GetPage(int k) const {
    if (k < 0 || k >= static_cast<int>(pages.size())) return nullptr;
    return pages[static_cast<size_t>(k)].Get();
}

void PictureAlbumBook::NextPage() {
    if (pictureIndex >= static_cast<int>(pages.size()) - 1) return;
    if (auto* p = GetPage(pictureIndex)) p->Open();
    ++pictureIndex;
}

// The index steps back before the close, because the page to turn back is the one before the open
// page.
void PictureAlbumBook::PrevPage() {
    if (pictureIndex <= 0) return;
    --pictureIndex;
    if (auto* p = GetPage(pictureIndex)) p->Close();
}

void PictureAlbumBook::LateUpdate() {
    for (int k = 0; k < static_cast<int>(pages.size()); ++k)
        if (auto* p = GetPage(k)) p->ShowFace(k == pictureIndex);
}
