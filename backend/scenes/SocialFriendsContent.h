#pragma once

namespace SocialFriendsContent {
// "scene_social_friends": for now the referral-code panels under the friends screen's bars.
void RegisterScene();
}  // namespace SocialFriendsContent
