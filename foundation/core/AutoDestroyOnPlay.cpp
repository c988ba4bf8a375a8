/*
 * Destroys its object in Awake, but only in play mode, so the authoring tool keeps it.
 */
#include "foundation/core/AutoDestroyOnPlay.h"

#include "platform/engine/Engine.h"

void AutoDestroyOnPlay::Awake() {
    if (eng::Application::isPlaying) eng::Destroy(gameObject());
}
