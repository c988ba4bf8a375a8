/*
 * Destroys the mesh renderer and the mesh filter in Awake, each only if present.
 */
#include "foundation/anim/RemoveMeshRendererAtRuntime.h"

#include "platform/render/Renderer.h"

void RemoveMeshRendererAtRuntime::Awake() {
    if (auto* r = GetComponent<eng::MeshRenderer>()) eng::Destroy(r);
    if (auto* f = GetComponent<eng::MeshFilter>()) eng::Destroy(f);
}
