#pragma once
#include <memory>
#include <vector>

#include "foundation/anim/Animer_Base.h"
#include "foundation/anim/Animer_Runner.h"

struct Animer_Preset;

struct Animer_InitialStateData {
    eng::Vector3 editorSavePos;
    eng::Vector3 editorSaveScale{1, 1, 1};
    eng::Quaternion editorSaveRot;
};

// One playing copy of a set of streams on one animated component; its owner advances it.
class Animer_Instance {
public:
    eng::Ref<Animer_Base> baseAnimer;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    float speedModifier = 1;
    float multiplyModifier = 1;
    std::vector<std::unique_ptr<Animer_Runner>> animRunners;
    float editorSaveCanvasAlpha = 1;
    Animer_InitialStateData originalState;

    // streams may be none (a missing preset): the instance then has no runners.
    void InitFromController(Animer_Base* base, std::vector<Animer_PresetStream>* streams, float speed, float multiply);
    // A new instance of a preset's streams on base; a missing preset gives one without runners.
    static std::unique_ptr<Animer_Instance> FromPreset(Animer_Base* base, Animer_Preset* preset, float speed = 1);
    void PlayAnimer();
    void UpdateFromController(float dt);
    void EvaluateAtStart();
    bool HaveAllFinished() const;
    float GetFirstCommandTime() const;
    eng::GameObject* GetBaseObj() const;
    void SaveInitialState();
    void ResetInitialState();
};
