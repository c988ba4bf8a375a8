/*
 * Turns the hats of the shop database into named templates, each paired with a function that
 * builds the hat's root, camera and model. The database has to exist before registering, because
 * without it the call returns and no hat gets a template.
 */
#include "economy/scenes/HatModelsContent.h"

#include "economy/ShopItemDB.h"
#include "economy/Avatar3D.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "platform/engine/Scene.h"

using namespace eng;

namespace {

GameObject* BuildHat(const std::string& name, bool bare) {
    auto* root = GameObject::Create(name);
    root->AddComponent<AvatarHat3D>();
    auto* preview = root->AddComponent<RenderTextureObjRenderer>();
    auto* camGO = GameObject::Create("Camera", root->transform());
    camGO->transform()->localPosition = {0, 0.3f, -3};
    auto* cam = camGO->AddComponent<Camera>();
    cam->fieldOfView = 30;
    cam->clearFlags = CameraClearFlags::SolidColor;
    // Zero alpha clears the picture to transparent, so the empty part around the hat doesn't cover
    // what lies behind it.
    cam->backgroundColor = Color{0, 0, 0, 0};
    preview->cam = cam;
    // "No hat" is a hat too: it has a camera and nothing to show.
    if (bare) return root;
    auto* model = GameObject::Create("Model", root->transform());
    model->transform()->localPosition = {0, 0.25f, 0};
    model->transform()->localScale = {0.6f, 0.5f, 0.6f};
    preview->baseMeshFilter = model->AddComponent<MeshFilter>();
    auto* mr = model->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Preview/Lit");
    material->name = name;
    mr->SetSharedMaterial(material);
    preview->baseMeshRenderer = mr;
    return root;
}

}  // namespace

void HatModelsContent::RegisterTemplates() {
    const ShopItemDB* shop = ShopItemDB::Get();
    if (!shop) return;
    for (const ShopItemDef* def : shop->GetItemList(ShopItemType::Hat)) {
        const std::string name = def->threeDeePrefab;
        // When two hats give the same template name, the first one registers it and the second is
        // skipped.
        if (name.empty() || PrefabRegistry::Has(name)) continue;
        const bool bare = def->uniqueIDString == "hat_none";
        // The name and flag are captured by value because the builder outlives this pass of the
        // loop.
        PrefabRegistry::Register(Prefab{name, [name, bare] { return BuildHat(name, bare); }});
    }
}
