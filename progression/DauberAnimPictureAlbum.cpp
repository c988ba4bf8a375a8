/*
 * Loads an album's cover in a coroutine and shows it on the book model, while the title is set at
 * once. The object keeps the coroutine handle, material and texture so that OnDestroy can stop the
 * load and release them.
 */
#include "progression/DauberAnimPictureAlbum.h"

#include "foundation/core/CoroutineManager.h"
#include "foundation/media/ImageLoader.h"

void DauberAnimPictureAlbum::SetAlbumCover(const PictureAlbumDef& album) {
    // The callback holds a reference it checks on arrival, so a cover that loads after this object
    // is gone is ignored.
    eng::Ref<DauberAnimPictureAlbum> self(this);
    ImageLoader::TextureCallback arrived = [self](std::shared_ptr<eng::Texture2D> texture) {
        if (auto* s = self.Get()) s->CoverArrived(std::move(texture));
    };
    cr = CoroutineManager::Inst()->StartCoroutine(ImageLoader::LoadJpegCR(
        album.coverImage.GetLoadableFileName(), std::move(arrived), ImageLoader::FolderType::StreamingAssets));
    if (auto* t = titleText.Get()) t->SetText(album.GetTitleDisplayName());
}

void DauberAnimPictureAlbum::CoverArrived(std::shared_ptr<eng::Texture2D> texture) {
    newTex = std::move(texture);
    auto* mr = meshRenderer.Get();
    if (!mr) return;
    // The template material is copied, so setting the cover leaves the template itself unchanged.
    newMat = albumMaterial ? std::make_shared<eng::Material>(*albumMaterial) : std::make_shared<eng::Material>();
    newMat->SetMainTexture(newTex);
    mr->SetSharedMaterial(newMat);
}

void DauberAnimPictureAlbum::OnDestroy() {
    if (CoroutineManager* host = CoroutineManager::instance.Get()) host->StopCoroutine(cr);
    // The renderer is cleared only if it still shows this object's material; one assigned since
    // then stays.
    if (auto* mr = meshRenderer.Get(); mr && newMat && mr->sharedMaterial() == newMat) mr->SetSharedMaterial(nullptr);
    newMat.reset();
    newTex.reset();
}
