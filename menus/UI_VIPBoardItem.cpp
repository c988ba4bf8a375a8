/*
 * Fills one row of the board in two steps. InitFromController gives a fresh row its striped
 * background, then SetFromController writes the player's data, marks the logged-in player's row
 * and picks the picture. A web address is loaded through the image cache; otherwise the picture
 * comes from GlobalDatabase by player id.
 */
#include "menus/UI_VIPBoardItem.h"

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/media/ImageCache.h"
#include "menus/UI_ViewPlayerProfile.h"
#include "platform/render/Texture.h"

void UI_VIPBoardItem::InitFromController(int index) {
    if (auto* t = textPosition.Get()) {
        t->text = "---";
        t->text = std::to_string(index);
    }
    if (auto* t = textUserName.Get()) t->text.clear();
    // Rows 0, 2 and 4 take alternateColorB, rows 1, 3 and 5 alternateColorA.
    if (auto* bg = backgroundImage.Get()) bg->color = index % 2 != 0 ? alternateColorA : alternateColorB;
}

void UI_VIPBoardItem::SetFromController(const std::string& playerId, int position_, const std::string& displayName,
                                        const std::string& avatarUrl, const LeaderboardPrizeTableDef*) {
    playFabID = playerId;
    position = position_;
    // Position 0 shows as 1. Widening to 64 bits before the addition keeps the largest int from
    // overflowing.
    if (auto* t = textPosition.Get()) t->text = std::to_string(static_cast<int64_t>(position_) + 1);
    if (auto* t = textUserName.Get()) t->text = UI_ViewPlayerProfile::CleanDisplayName(displayName);
    // Replaces the stripe colour, so it has to come after InitFromController.
    if (playerId == PlayFabHelper::currentLoggedInPlayFabID)
        if (auto* bg = backgroundImage.Get()) bg->color = isPlayerColor;
    if (UI_ViewPlayerProfile::IsWebAddress(avatarUrl)) {
        // The address is part of the cache key, so a player's new avatar address isn't answered
        // with the picture stored for the old one.
        GetFile("Avatar_" + playerId + "_" + avatarUrl, avatarUrl);
    } else if (auto* photo = playerImage.Get()) {
        if (const GlobalDatabase* db = GlobalDatabase::Get()) photo->texture = db->GetAvatarFromId(playerId);
    }
}

void UI_VIPBoardItem::GetFile(const std::string& key, const std::string& address) {
    eng::Ref<UI_VIPBoardItem> self(this);
    ImageCache::TextureCallback show = [self](std::shared_ptr<eng::Texture2D> texture) {
        auto* s = self.Get();
        // The load may end after a tab change has destroyed the row, or bring no texture; the
        // row's picture is then left alone.
        if (!s || !texture) return;
        if (auto* photo = s->playerImage.Get()) photo->texture = texture->name;
    };
    CoroutineManager::Inst()->StartCoroutine(
        ImageCache::LoadPNGCR_DiskCache(key, address, SystemConsts::cachepath_avatars, true, std::move(show)));
}
