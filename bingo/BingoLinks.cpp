/*
 * Finds and caches the scene's reference holder and creates prefab instances with a normalized
 * placement.
 */
#include "bingo/BingoLinks.h"

#include "bingo/IngameAutoPlay.h"

eng::Ref<BingoLinks> BingoLinks::instance_;

// A failed search caches null, so the next Inst call searches again.
BingoLinks* BingoLinks::Lookup() {
    instance_ = eng::FindObjectOfType<BingoLinks>(true);
    return instance_.Get();
}

eng::GameObject* BingoLinks::GenerateMonoPrefab(const eng::Prefab& prefab, eng::Vector3 pos, eng::Transform* parent) {
    eng::GameObject* go = eng::Instantiate(prefab, parent, true);
    if (!go) return nullptr;
    // Set after parenting, so pos holds in world space wherever the parent stands; rotation and
    // scale stay relative to the parent.
    go->transform()->SetPosition(pos);
    go->transform()->localRotation = eng::Quaternion::identity();
    go->transform()->localScale = eng::Vector3::one();
    return go;
}

eng::GameObject* BingoLinks::GenerateMonoPrefabLocal(const eng::Prefab& prefab, eng::Vector3 pos,
                                                     eng::Transform* parent) {
    eng::GameObject* go = eng::Instantiate(prefab, parent, true);
    if (!go) return nullptr;
    // Here pos is an offset from the parent, so the instance lands relative to it.
    go->transform()->localPosition = pos;
    go->transform()->localRotation = eng::Quaternion::identity();
    go->transform()->localScale = eng::Vector3::one();
    return go;
}
