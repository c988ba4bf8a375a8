#pragma once

namespace SocialFriendsContent {
// "scene_social_friends": the friends list with its gift and message options, add-a-friend, the
// player's own id and the invite.
void RegisterScene();
// The friend row and the two option items.
void RegisterTemplates();
}  // namespace SocialFriendsContent
