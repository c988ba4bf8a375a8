/*
 * Outside the editor, with useMeshRenderers set, copies the shared material so that later changes
 * to the copy leave its other users alone.
 */
#include "foundation/anim/DuplicateMaterialsOnAwake.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"

void DuplicateMaterialsOnAwake::Awake() {
    if (!eng::Application::isPlaying || eng::Application::isEditor || !useMeshRenderers) return;
    eng::Log::Error("Duplicate Materials On Awake!");
    auto* renderer = eng::FindObjectOfType<eng::MeshRenderer>();
    if (!renderer) return;
    auto shared = renderer->sharedMaterial();
    // A renderer without a material gets a default one.
    renderer->SetMaterial(shared ? std::make_shared<eng::Material>(*shared) : std::make_shared<eng::Material>());
}
