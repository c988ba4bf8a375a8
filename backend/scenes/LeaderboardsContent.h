#pragma once

namespace LeaderboardsContent {
// The leaderboards screen and its row and spacer templates.
void RegisterScene();
}  // namespace LeaderboardsContent
