#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

// Font materials the text tools swap, one original for one replacement.
struct MaterialSwap {
    std::shared_ptr<eng::Material> original;
    std::shared_ptr<eng::Material> replacement;
};

struct TextMeshToolsAsset {
    std::vector<MaterialSwap> fontMaterials;
};

// The text tools themselves do nothing while the game runs.
class TextMeshTools : public eng::Behaviour {};
