/*
 * Fills and tears down one leaderboard row. InitFromController sets the owner, the stripe colour
 * and placeholder texts; SetFromController then overwrites them with the entry, so it has to run
 * second. It also recolours the player's own row and chooses the cup and the avatar. An avatar
 * download ends in a callback that may outlive the row, so it finds the row through a Ref.
 */
#include "backend/UI_LeaderboardItem.h"

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "backend/UI_LeaderboardController.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/media/ImageCache.h"
#include "menus/UI_ViewPlayerProfile.h"
#include "platform/engine/Log.h"

void UI_LeaderboardItem::InitFromController(UI_LeaderboardController* owner, int index) {
    controller = owner;
    if (auto* t = textPosition.Get()) {
        t->text = "---";
        t->text = std::to_string(index);
    }
    if (auto* t = textUserName.Get()) t->text.clear();
    if (auto* t = textScore.Get()) t->text = "0";
    // index counts spacers too: row 9 gets colour A, a spacer takes 10, and row 11 after it gets A
    // again.
    if (auto* bg = backgroundImage.Get()) bg->color = index % 2 != 0 ? alternateColorA : alternateColorB;
    hasLoadedImage = false;
    eng::Ref<UI_LeaderboardItem> self(this);
    if (auto* button = viewProfileButton.Get())
        button->AddButton([self] {
            if (auto* s = self.Get()) s->ViewProfileClicked();
        });
}

void UI_LeaderboardItem::SetFromController(const std::string& playerId, int pos, const std::string& name, int score,
                                           const std::string& avatarUrl, int type,
                                           const LeaderboardPrizeTableDef* prizeTableDef) {
    position = pos;
    leaderboardType = type;
    playFabID = playerId;
    // pos is 0-based, so position 0 reads as 1. It is widened before the addition so that the
    // largest int can't overflow.
    if (auto* t = textPosition.Get()) t->text = std::to_string(static_cast<int64_t>(pos) + 1);
    // Names come from other players: shown as plain text, never as markup.
    if (auto* t = textUserName.Get()) t->text = UI_ViewPlayerProfile::CleanDisplayName(name);
    if (auto* t = textScore.Get()) t->text = std::to_string(score);
    hasLoadedImage = false;
    if (playerId == PlayFabHelper::currentLoggedInPlayFabID)
        if (auto* bg = backgroundImage.Get()) bg->color = isPlayerColor;

    auto* cup = cupImage.Get();
    // Type 0 hides the cup. Other types with a prize table hide it first and show it again only
    // for a rank index of 0 or more, so places without a prize have none; without a table the cup
    // stays as it was.
    if (type == 0) {
        if (cup) cup->gameObject()->SetActive(false);
    } else if (prizeTableDef) {
        if (cup) cup->gameObject()->SetActive(false);
        const int rank = prizeTableDef->GetRankIndex(pos);
        if (rank >= 0 && cup) {
            cup->gameObject()->SetActive(true);
            // The rank rows come from the title data, the pictures from the template.
            if (static_cast<size_t>(rank) < cupSprites.size())
                cup->sprite = cupSprites[static_cast<size_t>(rank)];
            else
                eng::Log::Warning("Leaderboards: no cup picture for rank row " + std::to_string(rank));
        }
    }

    // Another player chose the address: only web addresses are fetched, never a local file.
    if (UI_ViewPlayerProfile::IsWebAddress(avatarUrl)) {
        GetFile("Avatar_" + playerId + "_" + avatarUrl, avatarUrl);
    } else if (auto* photo = playerImage.Get()) {
        if (const GlobalDatabase* db = GlobalDatabase::Get()) photo->texture = db->GetAvatarFromId(playerId);
    }
}

void UI_LeaderboardItem::GetFile(const std::string& key, const std::string& url) {
    eng::Ref<UI_LeaderboardItem> self(this);
    ImageCache::TextureCallback show = [self](std::shared_ptr<eng::Texture2D> texture) {
        // A failed download leaves the photo as it was.
        if (!texture) {
            eng::Log::Info("Loaded texture null");
            return;
        }
        auto* s = self.Get();
        if (!s) return;
        // The name is read before the pointer is moved into the row, because the move leaves
        // texture empty. The row's pointer then keeps the named texture alive.
        if (auto* photo = s->playerImage.Get()) photo->texture = texture->name;
        s->loadedTexture_ = std::move(texture);
        s->hasLoadedImage = true;
    };
    CoroutineManager::Inst()->StartCoroutine(
        ImageCache::LoadPNGCR_DiskCache(key, url, SystemConsts::cachepath_avatars, true, std::move(show)));
}

void UI_LeaderboardItem::ViewProfileClicked() {
    // The id travels through this shared variable rather than as an argument, so it is set before
    // the overlay starts.
    ScreenTransfer::viewProfilePlayerID = playFabID;
    if (auto* c = controller.Get()) c->StartOverlay(SystemConsts::scene_view_profile);
}

void UI_LeaderboardItem::OnDestroy() {
    loadedTexture_.reset();
    hasLoadedImage = false;
}
