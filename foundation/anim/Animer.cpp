/*
 * Owns the Animer_Instance that animates this object and drives it. Awake saves the transform and
 * may build and start the instance, Update advances it by the frame time, and rebuilding or
 * stopping it goes through Replace. Playing or evaluating builds the instance first if there is
 * none yet.
 */
#include "foundation/anim/Animer.h"

#include "platform/engine/Time.h"

namespace KXAnim {

void Animer::Awake() {
    SaveOriginalGameObjState();
    if (!startOnAwake) return;
    InitAll();
    if (enabled() && animerInstance) animerInstance->PlayAnimer();
}

void Animer::Update() {
    if (!animerInstance) return;
    updating_ = true;
    animerInstance->UpdateFromController(eng::Time::deltaTime());
    updating_ = false;
    retired_.clear();
}

// During Update the old instance is still on the call stack, so it is parked in retired_ and freed
// when the step ends. At other times it is destroyed here.
void Animer::Replace(std::unique_ptr<Animer_Instance> next) {
    if (updating_ && animerInstance) retired_.push_back(std::move(animerInstance));
    animerInstance = std::move(next);
}

void Animer::InitAll() {
    if (!enabled()) return;
    auto inst = std::make_unique<Animer_Instance>();
    inst->InitFromController(this, GetAnimStreams(), speedModifier, multiplyModifier);
    Replace(std::move(inst));
}

void Animer::PlayAnimer() {
    if (!animerInstance) InitAll();
    if (animerInstance) animerInstance->PlayAnimer();
}

void Animer::EvaluateAtStart() {
    if (!animerInstance) InitAll();
    if (animerInstance) animerInstance->EvaluateAtStart();
}

void Animer::StopAnimer() { Replace(nullptr); }

void Animer::SaveOriginalGameObjState() {
    auto* t = transform();
    origPos = t->localPosition;
    origScale = t->localScale;
    origRot = t->localRotation;
}

void Animer::RestoreOriginalGameObjState() {
    auto* t = transform();
    t->localPosition = origPos;
    t->localScale = origScale;
    t->localRotation = origRot;
}

// Searches the component's own streams, even when it plays a preset. The first match wins, and the
// pointer is good only while that commandList keeps its size.
Animer_PresetCommand* Animer::GetCommandByID(const std::string& commandId) {
    for (auto& s : adHocStreams)
        for (auto& c : s.commandList)
            if (c.commandID == commandId) return &c;
    return nullptr;
}

std::vector<Animer_PresetStream>* Animer::GetAnimStreams() {
    if (streamType == StreamType::AdHoc) return &adHocStreams;
    auto* preset = presetAsset.Get();
    return preset ? &preset->animStreams : nullptr;
}

}  // namespace KXAnim
