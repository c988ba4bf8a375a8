#pragma once
#include "foundation/audio/AudioPlayerDef.h"

// Plays its sound when it starts.
class AudioPlayOnAwake : public eng::Behaviour {
public:
    DefRef<AudioPlayerDef> audioDef;
    void Start() override;
};
