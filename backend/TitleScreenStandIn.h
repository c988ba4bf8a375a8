#pragma once
#include "platform/engine/Object.h"

// Stands in for the title screen until it is built: logs in silently (making the account on a
// first run), downloads the player's data and saves locally and remotely, so that a headless run
// plays the start of a session against the backend.
class TitleScreenStandIn : public eng::Behaviour {
public:
    static constexpr const char* kObjectName = "TitleScreenLoginStandIn";
    // Registers "scene_titleScreen" with this stand-in unless a title screen is registered.
    static void RegisterScene();

    void Start() override;
};
