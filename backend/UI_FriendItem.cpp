/*
 * Fills one friend row from backend data: both buttons hand the row's friend back to the owning
 * screen, and the picture comes from the profile's address through the disk cache or, without an
 * address, from the global database. A download ends in a callback that may run after the row is
 * gone, so it reaches the row through an eng::Ref. OnDestroy undoes what that callback stored, and
 * hasLoadedImage tells it that the picture was a downloaded one.
 */
#include "backend/UI_FriendItem.h"

#include "backend/UI_Social_Friends.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/media/ImageCache.h"
#include "platform/engine/Log.h"

void UI_FriendItem::InitFromController(UI_Social_Friends* screen, const svc::backend::FriendInfo& friendInfo,
                                       std::function<void()>) {
    controller = screen;
    info = friendInfo;
    eng::Ref<UI_FriendItem> self(this);
    if (auto* b = buttonSendGift.Get())
        b->clickedCallback = [self] {
            auto* s = self.Get();
            if (auto* c = s ? s->controller.Get() : nullptr) c->ShowFriendMessageOptions(s->info);
        };
    if (auto* b = buttonViewProfile.Get())
        b->clickedCallback = [self] {
            auto* s = self.Get();
            if (auto* c = s ? s->controller.Get() : nullptr) c->PlayerProfileClicked(s->info.FriendPlayFabId);
        };
    // The title's own display name stands in only when the friend record has no profile; a profile
    // with an empty name still wins and leaves the text empty.
    const std::string name = info.Profile ? info.Profile->DisplayName : info.TitleDisplayName;
    if (auto* t = textName.Get()) t->text = name;
    const std::string url = info.Profile ? info.Profile->AvatarUrl : "";
    if (!url.empty()) {
        // The routine outlives a row destroyed meanwhile; a late picture for a gone row is dropped.
        CoroutineManager::Inst()->StartCoroutine(ImageCache::LoadPNGCR_DiskCache(
            AvatarCacheKey(info.FriendPlayFabId, url), url, kAvatarFolder, true,
            [self](std::shared_ptr<eng::Texture2D> texture) {
                auto* s = self.Get();
                if (!s) return;
                if (!texture) {
                    eng::Log::Info("Loaded texture null");
                    return;
                }
                eng::Log::Info("Loaded texture " + texture->name + " " + std::to_string(texture->width()) + " " +
                               std::to_string(texture->height()));
                s->loadedTexture = texture;
                if (auto* image = s->iconImage.Get()) image->texture = texture->name;
                s->hasLoadedImage = true;
            }));
    } else if (auto* image = iconImage.Get()) {
        if (auto* db = GlobalDatabase::Get()) image->texture = db->GetAvatarFromId(info.FriendPlayFabId);
    }
    if (auto* b = buttonSendGift.Get()) b->gameObject()->SetActive(false);
}

void UI_FriendItem::OnDestroy() {
    if (hasLoadedImage && loadedTexture) {
        eng::Log::Info("Destroying " + loadedTexture->name);
        auto* image = iconImage.Get();
        // Cleared only while the image still names this picture, so a texture put there by
        // something else since then stays.
        if (image && image->texture == loadedTexture->name) image->texture.clear();
    }
    loadedTexture.reset();  // the last holder: the picture goes with the row
}
