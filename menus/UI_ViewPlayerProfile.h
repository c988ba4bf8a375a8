#pragma once
#include <cstdint>
#include <string>

#include "foundation/ui/UI_Overlay_Base.h"
#include "menus/SettingsUserDetailsPanel.h"
#include "platform/ui/Graphic.h"

namespace svc::backend {
struct GetPlayerCombinedInfoResult;
}

// The profile overlay ("scene_view_profile"): the bingo totals and games played of the player, or
// of another player whose saved state it downloads (ScreenTransfer::viewProfilePlayerID).
class UI_ViewPlayerProfile : public UI_Overlay_Base {
public:
    eng::Ref<SettingsUserDetailsPanel> userDetailsPanel;
    eng::Ref<eng::Text> textTotalBingos;
    eng::Ref<eng::Text> textHRBingosWon;
    eng::Ref<eng::Text> textGamesPlayed;
    eng::Ref<eng::Text> textStampValue;
    eng::Ref<eng::GameObject> loadingOverlay;
    eng::Ref<UI_GenericSetup> genericUI;

    void Start() override;
    void StartPostPlayfab();
    void DownloadOtherPlayerInfo(const std::string& playerId);
    // The answer for another player; its data comes from outside and is checked as it is read.
    void ShowOtherPlayer(const std::string& playerId, const svc::backend::GetPlayerCombinedInfoResult& result);
    void GetFile(const std::string& playerId, const std::string& displayName, const std::string& key,
                 const std::string& address);
    void ShowSpinner(bool on);

    // Another player's display name without control characters.
    static std::string CleanDisplayName(const std::string& name);
    // Only web addresses go to the image cache.
    static bool IsWebAddress(const std::string& address);

private:
    void ShowNumbers(int totalBingos, int hrBingos, int gamesPlayed, int64_t stampValue);
    void ShowDefaultAvatar(const std::string& playerId, const std::string& displayName);
};
