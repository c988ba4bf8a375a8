/*
 * Each Update first refreshes the light fields from a scene light if world lighting is on, then
 * writes them into the property block of each cached renderer. The renderer list and the scene
 * light are looked up once, on first need, and reused in later frames.
 */
#include "foundation/anim/RenderTextureObjMaterialController.h"

const int RenderTextureObjMaterialController::DiffuseDirection = eng::Shader::PropertyToID("_DiffuseDirection");
const int RenderTextureObjMaterialController::DiffuseIntensity = eng::Shader::PropertyToID("_DiffuseIntensity");
const int RenderTextureObjMaterialController::DiffuseColor = eng::Shader::PropertyToID("_DiffuseColor");
const int RenderTextureObjMaterialController::AmbientLightColor = eng::Shader::PropertyToID("_AmbientLightColor");

void RenderTextureObjMaterialController::Update() {
    if (!propBlock) propBlock.emplace();
    // Renderers added under the object after the first Update are not in the list and stay unlit
    // by it.
    if (!renderers) {
        renderers.emplace();
        for (auto* r : GetComponentsInChildren<eng::Renderer>(true)) renderers->push_back(r);
    }
    if (useWorldLighting) {
        if (!lookedForLight_) {
            // Set before the search, so that a scene without a matching light is searched once and
            // not every frame.
            lookedForLight_ = true;
            for (auto* light : eng::FindObjectsOfType<eng::Light>())
                if (light->type == eng::LightType::Directional && light->gameObject()->CompareTag(kRealtimeLightTag)) {
                    foundLight = light;
                    break;
                }
        }
        // With no light found, or once it is gone, the fields keep their last values.
        if (eng::Light* light = foundLight.Get()) {
            ambientLightColor = eng::RenderSettings::ambientLight();
            directionalLightRotation = light->transform()->rotation();
            directionalLightColor = light->color;
            directionalLightIntensity = light->intensity;
        }
    }
    const eng::Vector3 forward = directionalLightRotation * eng::Vector3::forward();
    for (auto& ref : *renderers) {
        eng::Renderer* r = ref.Get();
        if (!r) continue;
        // Starting from the renderer's current block keeps its other properties when the block is
        // written back.
        r->GetPropertyBlock(*propBlock);
        // The shaders get the direction towards the light, so forward is negated: (0, 0, 1)
        // becomes (0, 0, -1), with w = 0 for a direction.
        propBlock->SetVector(DiffuseDirection, eng::Vector4{-forward.x, -forward.y, -forward.z, 0});
        propBlock->SetFloat(DiffuseIntensity, directionalLightIntensity);
        propBlock->SetColor(DiffuseColor, directionalLightColor);
        propBlock->SetColor(AmbientLightColor, ambientLightColor);
        r->SetPropertyBlock(*propBlock);
    }
}
