/*
 * Brings event pictures from the backend to the screen in two separate stages. Fetching checks the
 * cache, asks for a download address and saves the file under its cache key. Showing reads the
 * saved file through the image loader by its load path and starts no download, so a picture must
 * have been cached before.
 */
#include "progression/GameEventHelper.h"

#include <memory>

#include "backend/PlayFabHelper.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/media/ImageCache.h"
#include "foundation/media/ImageLoader.h"

void GameEventHelper::LoadGameEventImages(const std::optional<GameEventDef>& def) {
    if (!def) return;
    using P = GameEventDef::PathType;
    LoadGameEventImage(def->GetImagePath_Won(P::Key), def->GetImagePath_Won(P::ServerPath));
    LoadGameEventImage(def->GetImagePath_Intro(P::Key), def->GetImagePath_Intro(P::ServerPath));
    LoadGameEventImage(def->GetImagePath_Lost(P::Key), def->GetImagePath_Lost(P::ServerPath));
    LoadGameEventImage(def->GetImagePath_Icon(P::Key), def->GetImagePath_Icon(P::ServerPath));
}

bool GameEventHelper::LoadGameEventImage(const std::string& cacheKey, const std::string& serverPath) {
    // The cache check comes before the address request, so a cached picture costs no backend call.
    if (ImageCache::FileExists(cacheKey, GameEventDef::gameEvents, false)) return false;
    PlayFabHelper::GetDownloadUrl(
        serverPath,
        [cacheKey](const std::string& url) {
            // The download starts only when the address arrives, after this method may have
            // returned, so the callback holds its own copy of the key.
            CoroutineManager::Inst()->StartCoroutine(
                ImageCache::DownloadAndSaveFile(cacheKey, url, GameEventDef::gameEvents, false, false));
        },
        UseCDN());
    return true;
}

// The id is taken by value because the coroutine may resume after the caller's string is gone.
eng::Routine GameEventHelper::LoadGameEventIconImage_Coroutine(std::string eventID) {
    using P = GameEventDef::PathType;
    const std::string key = GameEventDef::GetImagePath_Icon_Static(P::Key, eventID);
    // An id not fit for a path (a saved badge's, say) names no picture: nothing is fetched.
    if (key.empty() || ImageCache::FileExists(key, GameEventDef::gameEvents, false)) co_return;
    // The address is shared between the coroutine and the callback, so a late reply still has a
    // valid place to write to, even if the coroutine has been destroyed.
    auto url = std::make_shared<std::optional<std::string>>();
    PlayFabHelper::GetDownloadUrl(
        GameEventDef::GetImagePath_Icon_Static(P::ServerPath, eventID), [url](const std::string& u) { *url = u; },
        UseCDN());
    // An address that never comes (a failed request) leaves this waiting, as the badge wall expects.
    while (!url->has_value()) co_await eng::NextFrame();
    eng::Routine download = ImageCache::DownloadAndSaveFile(key, **url, GameEventDef::gameEvents, false, false);
    // Waiting for the download here lets a caller that awaits this routine go on to read the icon.
    co_await std::move(download);
}

void GameEventHelper::LoadCachedPicture(eng::Ref<eng::RawImage> image, const std::string& loadPath, bool png,
                                        std::function<void()> shown) {
    ImageLoader* loader = ImageLoader::Inst();
    if (!loader || loadPath.empty()) return;
    auto show = [image, shown](std::shared_ptr<eng::Texture2D> texture) {
        // The image may have been destroyed while the file was being read, so it is looked up
        // again; in that case shown is not called either.
        auto* raw = image.Get();
        if (!raw || !texture) return;
        raw->texture = texture->name;
        raw->SetEnabled(true);
        if (shown) shown();
    };
    // The load path has no extension, so the caller must say which format the picture has.
    if (png)
        loader->LoadPNG(loadPath, show, ImageLoader::FolderType::PersistentData, false);
    else
        loader->LoadJpeg(loadPath, show, ImageLoader::FolderType::PersistentData);
}
