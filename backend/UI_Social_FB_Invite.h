/*
 * Declares a button panel with fixed invitation wording and a storyline, set as data, for players
 * whose social login is not ready.
 */
#pragma once
#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "progression/StorylineNode.h"

// Invites the player's social-network friends to the game.
class UI_Social_FB_Invite : public eng::Behaviour {
public:
    eng::Ref<Buttoner> buttonInvite;
    StorylineNode storylineSocialHubNotLoggedIn;

    static constexpr const char* kMessage = "Come and play Tollymere with me";
    static constexpr const char* kTitle = "Tollymere";

    void Awake() override;
    void InvitePressed();
};
