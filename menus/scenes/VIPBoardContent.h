#pragma once

// The VIP board's scene, "scene_vip_board", and its row template.
namespace VIPBoardContent {
void RegisterScene();
// The statistic the board ranks.
constexpr const char* kLeaderboardStatistic = "total_value_to_date";
}  // namespace VIPBoardContent
