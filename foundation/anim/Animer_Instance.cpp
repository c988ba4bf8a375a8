/*
 * Plays several streams side by side on one object, with one runner for each stream.
 * InitFromController has to come first: it stores the target and the modifiers that the runners
 * read back through their controller, then builds the runners. PlayAnimer starts them, and
 * UpdateFromController gives them all the same frame time.
 */
#include "foundation/anim/Animer_Instance.h"

#include "foundation/anim/Animer_Preset.h"

std::unique_ptr<Animer_Instance> Animer_Instance::FromPreset(Animer_Base* base, Animer_Preset* preset, float speed) {
    auto inst = std::make_unique<Animer_Instance>();
    inst->InitFromController(base, preset ? &preset->animStreams : nullptr, speed, 1);
    return inst;
}

void Animer_Instance::InitFromController(Animer_Base* base, std::vector<Animer_PresetStream>* streams, float speed,
                                         float multiply) {
    baseAnimer = base;
    speedModifier = speed;
    multiplyModifier = multiply;
    // Set before the runners are built, because each one copies it while it captures its base
    // values.
    canvasGroup = base ? base->GetComponent<eng::CanvasGroup>() : nullptr;
    animRunners.clear();
    if (!streams) return;
    for (auto& s : *streams) {
        animRunners.push_back(std::make_unique<Animer_Runner>());
        // The runner keeps this pointer, so the stream list must stay in place for as long as the
        // instance plays.
        animRunners.back()->InitFromController(this, &s);
    }
}

void Animer_Instance::PlayAnimer() {
    for (size_t i = 0; i < animRunners.size(); ++i) animRunners[i]->PlayRunner();
}

void Animer_Instance::UpdateFromController(float dt) {
    for (size_t i = 0; i < animRunners.size(); ++i) animRunners[i]->DoUpdate(dt);
}

void Animer_Instance::EvaluateAtStart() {
    for (auto& r : animRunners) r->EvaluateAtStart();
}

// An instance without runners counts as finished.
bool Animer_Instance::HaveAllFinished() const {
    for (auto& r : animRunners)
        if (!r->HasFinishedAnim()) return false;
    return true;
}

// Gives the authored totalTime of the first stream, not a random pick and not scaled by
// speedModifier.
float Animer_Instance::GetFirstCommandTime() const {
    if (animRunners.empty() || !animRunners.front()->FirstCommandItem()) return 0;
    return animRunners.front()->FirstCommandItem()->totalTime;
}

eng::GameObject* Animer_Instance::GetBaseObj() const {
    auto* b = baseAnimer.Get();
    return b ? b->gameObject() : nullptr;
}

void Animer_Instance::SaveInitialState() {
    auto* go = GetBaseObj();
    if (!go) return;
    auto* t = go->transform();
    originalState = {t->localPosition, t->localScale, t->localRotation};
    if (auto* g = canvasGroup.Get()) editorSaveCanvasAlpha = g->alpha;
}

// Needs an earlier SaveInitialState; without one it writes the defaults, such as scale 1 and alpha
// 1.
void Animer_Instance::ResetInitialState() {
    auto* go = GetBaseObj();
    if (!go) return;
    auto* t = go->transform();
    t->localPosition = originalState.editorSavePos;
    t->localScale = originalState.editorSaveScale;
    t->localRotation = originalState.editorSaveRot;
    if (auto* g = canvasGroup.Get()) g->alpha = editorSaveCanvasAlpha;
}
