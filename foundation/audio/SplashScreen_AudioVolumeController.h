#pragma once
#include <functional>

#include "platform/audio/Audio.h"

// Kept across scenes; every frame puts the saved volumes on the main mixer's exposed parameters.
class SplashScreen_AudioVolumeController : public eng::Behaviour {
public:
    struct Volumes {
        float sfx = 1, music = 1, vo = 1;
    };
    // Where the saved volumes come from (the player's settings); set by the game state at start-up.
    // Unset, the controller leaves the mixer alone.
    static std::function<Volumes()> savedVolumes;

    void Start() override;
    void Update() override;
};
