/*
 * Drives the visuals of one map node. Callers pass in each state and number and the node stores
 * none of them; each linked part is tested before use, so a prefab may leave parts out.
 */
#include "progression/UI_LevelSelectButton3D.h"

#include <string>

#include "foundation/core/KXUtils.h"
#include "progression/UI_StandardQuestMapScene.h"

void UI_LevelSelectButton3D::SetAsCurrentNode(bool show) {
    if (auto* go = largeFrameGO.Get()) go->SetActive(show);
    // This switches the node's own object, so when it is off whatever sits beneath it vanishes
    // too, whatever its own active flag says.
    gameObject()->SetActive(show);
}

void UI_LevelSelectButton3D::ShowLevelCompleted(bool show) {
    if (auto* go = levelCompletedGO.Get()) go->SetActive(show);
}

void UI_LevelSelectButton3D::SetCurrentTokensLocal(int current, int required) {
    if (auto* t = currentTokensText.Get()) t->SetText(std::to_string(current));
    // The bar is driven by the count in relation to the need, while the two texts show the plain
    // numbers.
    if (auto* f = fillBar.Get())
        f->SetFillAmount(KXUtils::ScaleTo(0, 1, 0, static_cast<float>(required), static_cast<float>(current)));
    if (auto* t = requiredTokensText.Get()) t->SetText(std::to_string(required));
}

void UI_LevelSelectButton3D::PlayFrameOn() {
    if (auto* a = animer_frameOn.Get()) a->PlayAnimer();
}

void UI_LevelSelectButton3D::PlayFrameOff() {
    if (auto* a = animer_frameOff.Get()) a->PlayAnimer();
}

void UI_LevelSelectButton3D::Raycast(bool setRotation) { DoRaycast(gameObject(), setRotation); }

void UI_LevelSelectButton3D::DoRaycast(eng::GameObject* obj, bool setRotation) {
    UI_StandardQuestMapScene::DoRaycast(obj, setRotation);
}

void UI_LevelSelectButton3D::RaycastPlinth(bool setRotation) {
    if (auto* go = plinthGO.Get()) DoRaycast(go, setRotation);
}
