/*
 * Shows one picture album as an inventory entry with its progress, a 3D book and a button that
 * opens it. InitFromController looks the album up by its inventory id and fills the texts once,
 * while Update maintains the book model and the finished mark on each frame. Until an id has been
 * set, Update does nothing.
 */
#include "progression/Inventory_PictureAlbum.h"

#include "backend/SystemConsts.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "progression/DauberAnimPictureAlbum.h"
#include "progression/PictureAlbumDB.h"
#include "progression/PictureAlbumSys.h"
#include "progression/UI_ViewAlbums.h"

void Inventory_PictureAlbum::Awake() {
    if (auto* image = rawImage.Get()) image->SetEnabled(false);
}

void Inventory_PictureAlbum::InitFromController(UI_ViewAlbums* owner, int itemIndex, const std::string& id) {
    controller = owner;
    index = itemIndex;
    inventoryUniqueID = id;
    eng::Ref<Inventory_PictureAlbum> self(this);
    if (auto* b = buttonerView.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->ViewPressed();
        });
    const PictureAlbumDB* db = PictureAlbumDB::Get();
    albumDef = db ? db->GetAlbum(id) : nullptr;
    const int progress = PictureAlbumSys::GetPictureAlbumProgress(id);
    // An id without an album gets a total of 0, so the text still has a valid form, such as "0/0
    // Complete".
    const int total = albumDef ? albumDef->GetTotalReveals() : 0;
    if (auto* t = infoText.Get()) t->text = std::to_string(progress) + "/" + std::to_string(total) + " Complete";
    if (auto* bar = fillBar.Get())
        bar->SetFillAmount(KXUtils::ScaleToUnit(0, static_cast<float>(total), static_cast<float>(progress)));
    // The terminal can't show the rendered book: it names the album instead.
    if (auto* image = rawImage.Get(); image && albumDef) image->label = albumDef->GetTitleDisplayName() + " album";
    if (auto* go = finishedGO.Get()) go->SetActive(false);
    if (auto* go = lockGO.Get()) go->SetActive(false);
    if (auto* t = buttonText.Get()) t->text = PictureAlbumSys::IsAlbumComplete(id) ? "VIEW" : "PLAY";
}

void Inventory_PictureAlbum::Update() {
    if (inventoryUniqueID.empty()) return;
    UI_ViewAlbums* owner = controller.Get();
    const eng::Prefab prefab = albumDef ? PrefabDB::Resolve(albumDef->threeDeePrefab) : eng::Prefab{};
    // The cover is applied only on frames where this call returns true, and only if the model has
    // a cover component, inactive children included.
    if (prefab && UpdateGenerated3DPrefab(index, prefab, rawImage.Get(), owner ? owner->transform() : nullptr) &&
        albumDef)
        if (auto* model = prefabInstance.Get())
            if (auto* cover = model->gameObject()->GetComponentInChildren<DauberAnimPictureAlbum>(true))
                cover->SetAlbumCover(*albumDef);
    // Asked again on each frame, so the mark follows an album finished while the entry exists; the
    // object is switched only when the answer differs from what it shows.
    const bool complete = PictureAlbumSys::IsAlbumComplete(inventoryUniqueID);
    if (auto* go = finishedGO.Get(); go && go->activeSelf() != complete) go->SetActive(complete);
}

void Inventory_PictureAlbum::ViewPressed() {
    // The album id is stored before the screen opens, so the choice is already in place when the
    // album screen starts.
    ScreenTransfer::albumInventoryItemID = inventoryUniqueID;
    if (auto* owner = controller.Get()) owner->OpenScreen(SystemConsts::scene_picture_album);
}
