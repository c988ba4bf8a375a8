#include "platform/render/Renderer.h"

namespace eng {

Material* MeshRenderer::material() {
    if (!own_) own_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
    return own_.get();
}

}  // namespace eng
