#pragma once
#include "foundation/audio/AudioPlayerDef.h"

// Starts the scene's music when it starts; music already playing goes on without a restart.
class SceneMusicPlayer : public eng::Behaviour {
public:
    DefRef<AudioPlayerDef> sceneMusic;
    void Start() override;
};
