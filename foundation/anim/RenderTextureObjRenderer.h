#pragma once
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

// The root of a 3D model template that carries its own camera (daubers, avatars, items, shop
// previews). Instances switch the camera off and render only when asked, into a texture the
// caller owns.
class RenderTextureObjRenderer : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> cam;
    // The model's base and lid parts (chest-like models).
    eng::Ref<eng::MeshFilter> baseMeshFilter;
    eng::Ref<eng::MeshRenderer> baseMeshRenderer;
    eng::Ref<eng::MeshFilter> lidMeshFilter;
    eng::Ref<eng::MeshRenderer> lidMeshRenderer;
    // The texture of the last snapshot.
    std::shared_ptr<eng::RenderTexture> rt;

    // The cached renderer, else the first found in the scene, else none. One whose destruction is
    // pending counts as gone, so a model swapped this frame is not answered.
    static RenderTextureObjRenderer* Inst();

    std::shared_ptr<eng::RenderTexture> GetRenderTexture() const { return rt; }
    // Makes texture the snapshot target and renders the camera into it once, now.
    void TakeSnapshot(std::shared_ptr<eng::RenderTexture> texture);
    void DisableCamera();

private:
    static eng::Ref<RenderTextureObjRenderer> inst_;
};
