/*
 * Fills a leaderboard row from a backend entry and finds its picture in one of two ways. A web
 * avatar is loaded by a coroutine through the disk cache and appears later, while other rows take
 * a picture from the global database at once. The row's id feeds the cache key, the database
 * lookup and the test for the player's own marker, so it is set first.
 */
#include "progression/CityQuestLeaderboardItem.h"

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/media/ImageCache.h"
#include "menus/UI_ViewPlayerProfile.h"
#include "platform/engine/Log.h"

bool CityQuestLeaderboardItem::InitFromContoller(const svc::backend::PlayerLeaderboardEntry& entry) {
    hasLoadedImage = false;
    if (entry.PlayFabId.empty()) return false;
    id = entry.PlayFabId;
    value = entry.StatValue;
    SetValueText();
    // Names come from other players: shown as plain text, never as markup.
    if (auto* t = textName.Get()) t->text = UI_ViewPlayerProfile::CleanDisplayName(entry.DisplayName);
    const std::string avatar = entry.Profile ? entry.Profile->AvatarUrl : "";
    // Another player chose the address: only web addresses are fetched, never a local file.
    if (!avatar.empty() && UI_ViewPlayerProfile::IsWebAddress(avatar)) {
        // The address is part of the key, so a player who changes avatar gets a new cache entry
        // instead of the old picture.
        GetFile("Avatar_" + id + "_" + avatar, avatar);
    } else if (auto* photo = playerImage.Get()) {
        if (const GlobalDatabase* db = GlobalDatabase::Get()) photo->texture = db->GetAvatarFromId(id);
    }
    if (auto* marker = playerMarkerGO.Get()) marker->SetActive(id == PlayFabHelper::currentLoggedInPlayFabID);
    return true;
}

void CityQuestLeaderboardItem::SetValueText() {
    if (auto* t = textValue.Get()) t->text = std::to_string(value);
}

void CityQuestLeaderboardItem::GetFile(const std::string& key, const std::string& url) {
    // The load can outlast the row, so the callback holds a Ref and tests it rather than capturing
    // this.
    eng::Ref<CityQuestLeaderboardItem> self(this);
    ImageCache::TextureCallback show = [self](std::shared_ptr<eng::Texture2D> texture) {
        auto* s = self.Get();
        if (!texture || !s) return;  // a picture for a row that has gone is dropped
        if (auto* photo = s->playerImage.Get()) photo->texture = texture->name;
        // The graphic is given only the texture's name; the row holds the shared pointer until
        // OnDestroy.
        s->loadedTexture_ = std::move(texture);
        s->hasLoadedImage = true;
    };
    CoroutineManager::Inst()->StartCoroutine(
        ImageCache::LoadPNGCR_DiskCache(key, url, SystemConsts::cachepath_avatars, true, std::move(show)));
}

void CityQuestLeaderboardItem::OnDestroy() {
    loadedTexture_.reset();
    hasLoadedImage = false;
}
