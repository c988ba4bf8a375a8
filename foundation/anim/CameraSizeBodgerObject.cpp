/*
 * Scales the box from the marker's local position on each update: (-3, -2) gives scale (-6, -4,
 * 1), so a unit box spans -3 to 3 and -2 to 2.
 */
#include "foundation/anim/CameraSizeBodgerObject.h"

void CameraSizeBodgerObject::Awake() {
    if (eng::GameObject* box = cubeGO.Get()) box->SetActive(false);
}

void CameraSizeBodgerObject::Update() {
    eng::GameObject* box = cubeGO.Get();
    if (!box) return;
    const eng::Vector3 p = transform()->localPosition;
    box->transform()->localScale = {2 * p.x, 2 * p.y, 1};
    box->transform()->SetPosition({0, 0, 0});
}

void CameraSizeBodgerObject::ToggleBox() {
    if (eng::GameObject* box = cubeGO.Get()) box->SetActive(box->activeSelf());
}
