/*
 * Destroys its object in Start with no play-mode check, unlike AutoDestroyOnPlay.
 */
#include "foundation/core/GenericRemoveOnPlay.h"

void GenericRemoveOnPlay::Start() { eng::Destroy(gameObject()); }
