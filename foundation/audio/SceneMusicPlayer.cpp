/*
 * Resolves the definition once, at start; one that is unset or can't be loaded leaves the audio
 * system untouched.
 */
#include "foundation/audio/SceneMusicPlayer.h"

#include "foundation/audio/AudioSys.h"

void SceneMusicPlayer::Start() {
    if (auto* def = sceneMusic.Get()) AudioSys::Inst()->PlayMusic(def);
}
