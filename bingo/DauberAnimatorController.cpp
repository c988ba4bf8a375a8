/*
 * Renders a 3D dauber prefab into one square texture. InitFromController has to come first: it
 * stores the id and creates the texture, then ShowDauber replaces the model in the scene and takes
 * the first picture. Later calls of UpdateFromController draw the same model into the same texture
 * again.
 */
#include "bingo/DauberAnimatorController.h"

#include "economy/ShopItemDB.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "platform/engine/Scene.h"

void DauberAnimatorController::InitFromController(const std::string& dauberID) {
    dauberUniqueID = dauberID;
    const ShopItemDB* db = ShopItemDB::Get();
    const ShopItemDef* def = db ? db->GetItemByUniqueID(dauberID) : nullptr;
    // An id that names no item, or a missing database, gives the small size.
    const int size = def && def->dauberUseFullCard ? 256 : 128;
    if (rt) rt->Release();
    rt = std::make_shared<eng::RenderTexture>(size, size, 24, eng::RenderTextureFormat::ARGB32);
    rt->Create();
    ShowDauber();
}

void DauberAnimatorController::ShowDauber() {
    // Clears out all renderers the search finds, not just the one in dauberRenderer, so a model
    // left by an earlier call cannot remain beside the new one.
    for (RenderTextureObjRenderer* old : eng::FindObjectsOfType<RenderTextureObjRenderer>(true))
        eng::Destroy(old->gameObject());
    dauberRenderer = nullptr;
    const ShopItemDB* db = ShopItemDB::Get();
    const ShopItemDef* def = db ? db->GetItemByUniqueID(dauberUniqueID) : nullptr;
    // Leaving here keeps dauberRenderer null, which turns UpdateFromController into a no-op.
    if (!def || def->threeDeePrefab.empty() || !eng::PrefabRegistry::Has(def->threeDeePrefab)) return;
    eng::GameObject* go = eng::Instantiate(eng::PrefabRegistry::Get(def->threeDeePrefab));
    RenderTextureObjRenderer* renderer = go ? go->GetComponent<RenderTextureObjRenderer>() : nullptr;
    if (!renderer) return;
    dauberRenderer = renderer;
    renderer->DisableCamera();
    UpdateFromController();
}

void DauberAnimatorController::UpdateFromController() {
    if (dauberRenderer && rt) dauberRenderer->TakeSnapshot(rt);
}

void DauberAnimatorController::OnDestroy() {
    if (rt) rt->Release();
    rt.reset();
}
