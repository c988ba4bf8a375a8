/*
 * Compares the world scale with the last one handled on each update and rebuilds the mesh when
 * they differ.
 */
#include "foundation/ui/ForceTMPMeshUpdate.h"

#include "platform/engine/Log.h"

void ForceTMPMeshUpdate::Awake() {
    oldScale = {0, 0, 0};
    tmp = GetComponent<eng::TextMesh>();
}

void ForceTMPMeshUpdate::Update() {
    const eng::Vector3 scale = transform()->lossyScale();
    // The distance is squared, so the limit equals a change of 0.00001.
    if ((scale - oldScale).sqrMagnitude() < 0.0000000001f) return;
    oldScale = scale;
    if (eng::TextMesh* t = tmp.Get()) t->ForceMeshUpdate();
    eng::Log::Info("Scale changed");
}
