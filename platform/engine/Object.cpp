/*
 * Hands both kinds of destroy request on and keeps no state here.
 */
#include "platform/engine/Object.h"

#include "platform/engine/World.h"

namespace eng {

using detail::W;

void Destroy(Object* obj) { W().QueueDestroy(obj); }
void DestroyImmediate(Object* obj) { W().DestroyNow(obj); }

}  // namespace eng
