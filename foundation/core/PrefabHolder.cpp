/*
 * Destroys the whole object the component sits on, not just the component.
 */
#include "foundation/core/PrefabHolder.h"

void PrefabHolder::Awake() { eng::Destroy(gameObject()); }
