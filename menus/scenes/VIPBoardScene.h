#pragma once

// The VIP board's scene, "scene_vip_board", and its row template.
namespace VIPBoardScene {
void Register();
// The statistic the board ranks.
constexpr const char* kLeaderboardStatistic = "total_value_to_date";
}  // namespace VIPBoardScene
