/*
 * Shows the profile of the current player or of another, chosen by
 * ScreenTransfer::viewProfilePlayerID. An empty id means the player's own, read from the local
 * save state without a request. For another player the account data is downloaded, the save state
 * inside it is parsed into a separate record, and ShowNumbers gets its figures from there. The
 * avatar is loaded through the image cache if it has a web address; without one, or when the load
 * brings no texture, the default picture for the id is used.
 */
#include "menus/UI_ViewPlayerProfile.h"

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/media/ImageCache.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "platform/render/Texture.h"
#include "platform/services/backend/Client.h"
#include "progression/StampsDB.h"

namespace sb = svc::backend;

void UI_ViewPlayerProfile::Start() {
    eng::Ref<UI_ViewPlayerProfile> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_ViewPlayerProfile::StartPostPlayfab() {
    ShowSpinner(false);
    // Clears whatever the scene holds in the panel and the labels, so no placeholder is seen while
    // the data is on its way.
    if (auto* panel = userDetailsPanel.Get()) panel->SetDirectly("", nullptr);
    for (auto* t : {textTotalBingos.Get(), textHRBingosWon.Get(), textGamesPlayed.Get(), textStampValue.Get()})
        if (t) t->text.clear();
    GenerateOverlayLoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    // A local copy, so a later change of the shared ScreenTransfer value doesn't alter which
    // player this screen asks for.
    const std::string other = ScreenTransfer::viewProfilePlayerID;
    if (other.empty()) {
        if (auto* panel = userDetailsPanel.Get()) panel->InitFromController(nullptr);
        const auto& progress = GameVars::saveState.progress;
        ShowNumbers(progress.NumBingosWon, progress.NumHRBingosWon, progress.numGamesPlayed,
                    StampsDB::GetTotalOwnedValue());
        return;
    }
    ShowSpinner(true);
    DownloadOtherPlayerInfo(other);
}

void UI_ViewPlayerProfile::DownloadOtherPlayerInfo(const std::string& playerId) {
    sb::GetPlayerCombinedInfoRequest request;
    request.PlayFabId = playerId;
    auto& params = request.InfoRequestParameters;
    params.GetUserAccountInfo = true;
    // The user data brings the save state with the numbers. Name and picture come from the player
    // profile, which carries only the fields switched on in the constraints below.
    params.GetUserData = true;
    params.GetPlayerProfile = true;
    sb::PlayerProfileViewConstraints constraints;
    constraints.ShowDisplayName = true;
    constraints.ShowAvatarUrl = true;
    params.ProfileConstraints = constraints;
    // The answer can arrive after this method has returned, so the callback holds the id by value
    // and checks that the screen still exists.
    eng::Ref<UI_ViewPlayerProfile> self(this);
    // A failed request changes nothing: the numbers stay empty under the loading overlay.
    PlayFabHelper::Client().GetPlayerCombinedInfo(
        request,
        [self, playerId](const sb::GetPlayerCombinedInfoResult& result) {
            if (auto* s = self.Get()) s->ShowOtherPlayer(playerId, result);
        },
        [](const sb::Error& error) { PlayFabHelper::LogError("View profile: " + error.errorMessage); });
}

void UI_ViewPlayerProfile::ShowOtherPlayer(const std::string& playerId, const sb::GetPlayerCombinedInfoResult& result) {
    // The overlay is removed before the early returns below, so an answer without usable data
    // still ends the loading state.
    ShowSpinner(false);
    if (!result.InfoResultPayload) return;
    const auto& payload = *result.InfoResultPayload;
    // The numbers aren't separate fields of the answer: they sit in the save state, stored as JSON
    // under one user-data key. If the key is missing or its value is empty, the labels stay
    // cleared.
    auto it = payload.UserData.find(SystemConsts::playfab_key_playerdata_savestate);
    if (it == payload.UserData.end() || it->second.Value.empty()) return;
    // Read into a fresh record: nothing of the player's own state leaks into the numbers.
    SaveState_GameVars theirs;
    if (!theirs.FromJson(it->second.Value)) {
        eng::Log::Warning("View profile: the saved state of " + playerId + " does not read; its numbers stay empty");
        return;
    }
    // The stamp value is worked out from the other player's stamps; the overload without an
    // argument serves the player's own profile.
    ShowNumbers(theirs.progress.NumBingosWon, theirs.progress.NumHRBingosWon, theirs.progress.numGamesPlayed,
                StampsDB::GetTotalOwnedValue(theirs.stamps));
    // Without a profile both name and avatar address are empty, and an empty address leads to the
    // default picture.
    const std::string name = payload.PlayerProfile ? CleanDisplayName(payload.PlayerProfile->DisplayName) : "";
    const std::string avatar = payload.PlayerProfile ? payload.PlayerProfile->AvatarUrl : "";
    if (IsWebAddress(avatar))
        GetFile(playerId, name, "Avatar_" + playerId + "_" + avatar, avatar);
    else
        ShowDefaultAvatar(playerId, name);
}

void UI_ViewPlayerProfile::GetFile(const std::string& playerId, const std::string& displayName, const std::string& key,
                                   const std::string& address) {
    eng::Ref<UI_ViewPlayerProfile> self(this);
    // Id and name travel with the callback because a null texture falls back to ShowDefaultAvatar,
    // which needs both after this method has returned.
    ImageCache::TextureCallback show = [self, playerId, displayName](std::shared_ptr<eng::Texture2D> texture) {
        auto* s = self.Get();
        if (!s) return;
        if (!texture) {
            eng::Log::Info("Loaded texture null");
            s->ShowDefaultAvatar(playerId, displayName);
            return;
        }
        if (auto* panel = s->userDetailsPanel.Get()) panel->SetDirectly(displayName, texture);
    };
    CoroutineManager::Inst()->StartCoroutine(
        ImageCache::LoadPNGCR_DiskCache(key, address, SystemConsts::cachepath_avatars, true, std::move(show)));
}

void UI_ViewPlayerProfile::ShowDefaultAvatar(const std::string& playerId, const std::string& displayName) {
    auto* panel = userDetailsPanel.Get();
    if (!panel) return;
    // The name is set first, with no texture, and the default picture is assigned afterwards so
    // that this call can't replace it.
    panel->SetDirectly(displayName, nullptr);
    if (auto* photo = panel->userPhotoRawImage.Get())
        if (const GlobalDatabase* db = GlobalDatabase::Get()) photo->texture = db->GetAvatarFromId(playerId);
}

void UI_ViewPlayerProfile::ShowSpinner(bool on) {
    if (auto* overlay = loadingOverlay.Get()) overlay->SetActive(on);
}

void UI_ViewPlayerProfile::ShowNumbers(int totalBingos, int hrBingos, int gamesPlayed, int64_t stampValue) {
    if (auto* t = textTotalBingos.Get()) t->text = std::to_string(totalBingos);
    if (auto* t = textHRBingosWon.Get()) t->text = std::to_string(hrBingos);
    if (auto* t = textGamesPlayed.Get()) t->text = std::to_string(gamesPlayed);
    if (auto* t = textStampValue.Get()) t->text = std::to_string(stampValue);
}

std::string UI_ViewPlayerProfile::CleanDisplayName(const std::string& name) {
    std::string out;
    // Drops control characters and keeps the rest. The unsigned type matters: bytes of UTF-8
    // letters start at 0x80 and would be negative in a signed char, failing the test against 0x20.
    // So "Zoë" passes whole, while a tab between A and B is removed and leaves "AB".
    for (unsigned char c : name)
        if (c >= 0x20 && c != 0x7f) out.push_back(static_cast<char>(c));
    return out;
}

bool UI_ViewPlayerProfile::IsWebAddress(const std::string& address) {
    // With a start of 0, rfind can match only at the very beginning, which makes this a prefix
    // test that doesn't search the rest. It is case-sensitive: an address in capitals, like an
    // empty one, gives false and the callers use the default picture.
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}
