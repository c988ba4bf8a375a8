#include "bingo/DauberAnimatorController.h"

#include "economy/ShopItemDB.h"
#include "platform/engine/Scene.h"

void DauberAnimatorController::InitFromController(const std::string& dauberID) {
    dauberUniqueID = dauberID;
    const ShopItemDB* db = ShopItemDB::Get();
    const ShopItemDef* def = db ? db->GetItemByUniqueID(dauberID) : nullptr;
    const int size = def && def->dauberUseFullCard ? 256 : 128;
    if (rt) rt->Release();
    rt = std::make_shared<eng::RenderTexture>(size, size, 24, eng::RenderTextureFormat::ARGB32);
    rt->Create();
    ShowDauber();
}

void DauberAnimatorController::ShowDauber() {
    if (dauberRenderer) eng::DestroyImmediate(dauberRenderer.Get());
    dauberRenderer = nullptr;
    dauberCamera = nullptr;
    const ShopItemDB* db = ShopItemDB::Get();
    const ShopItemDef* def = db ? db->GetItemByUniqueID(dauberUniqueID) : nullptr;
    if (!def || def->threeDeePrefab.empty() || !eng::PrefabRegistry::Has(def->threeDeePrefab)) return;
    eng::GameObject* go = eng::Instantiate(eng::PrefabRegistry::Get(def->threeDeePrefab));
    if (!go) return;
    dauberRenderer = go;
    // Its camera renders on request only, into the cards' dauber texture.
    if (eng::Camera* camera = go->GetComponentInChildren<eng::Camera>(true)) {
        camera->SetEnabled(false);
        camera->targetTexture = rt;
        dauberCamera = camera;
    }
    UpdateFromController();
}

void DauberAnimatorController::UpdateFromController() {
    if (dauberCamera && rt) dauberCamera->Render();
}

void DauberAnimatorController::OnDestroy() {
    if (rt) rt->Release();
    rt.reset();
}
