/*
 * Plays the definition once in Start, if the reference resolves to one.
 */
#include "foundation/audio/AudioPlayOnAwake.h"

void AudioPlayOnAwake::Start() {
    if (auto* def = audioDef.Get()) def->Play();
}
