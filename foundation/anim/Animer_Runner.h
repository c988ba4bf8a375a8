#pragma once
#include <vector>

#include "foundation/anim/Animer_PresetStream.h"
#include "platform/ui/Canvas.h"

class Animer_Instance;

// Seconds spent in the current command and the command's time.
struct Animer_TimeController {
    float timer = 0;
    float time = 0;
    void DoInit(float totalTime) {
        timer = 0;
        time = totalTime;
    }
    // Adds dt, holds the timer at the time; true when it got there.
    bool DoUpdate(float dt) {
        timer += dt;
        if (timer < time) return false;
        timer = time;
        return true;
    }
    void SetEndTime() { timer = time; }
    void DoReset() { timer = 0; }
};

// Plays one stream of an instance, command by command.
class Animer_Runner {
public:
    enum class RunnerState { Waiting = 0, Running = 1, Finished = 2 };

    eng::Ref<eng::CanvasGroup> canvasGroup;
    std::vector<Animer_PresetCommand*> presetItems;  // the authored records themselves, shared
    Animer_Instance* controller = nullptr;
    Animer_PresetStream* animStream = nullptr;
    int currentCommandItem = 0;
    RunnerState state = RunnerState::Waiting;
    std::vector<eng::Vector3> originalValues;
    std::vector<eng::Color> originalColorValues;
    Animer_TimeController timeControl;
    eng::Ref<eng::MeshRenderer> m;  // the mesh whose own material is animated
    eng::Ref<eng::Image> image;

    void InitFromController(Animer_Instance* instance, Animer_PresetStream* stream);
    void PlayRunner();
    void DoUpdate(float dt);
    void EvaluateAtStart();
    bool HasFinishedAnim() const { return state == RunnerState::Finished; }

    Animer_PresetCommand* CommandItem() const;
    Animer_PresetCommand* FirstCommandItem() const { return presetItems.empty() ? nullptr : presetItems.front(); }
    eng::Vector3 OriginalValue() const;
    eng::Color OriginalColorValue() const;

private:
    void InitAllInitialStates();
    void InitInitialState(int index, const Animer_PresetCommand& cmd);
    float GetCurrentValueFromTimer() const;
    float ModifyData(float base, float v) const;
    void EvaluateValues();
    void StartCurrentCommand();
    void TryOneOffEvents(Animer_PresetCommand& cmd);
    eng::Image* Image();
    eng::Material* Material();
    eng::GameObject* Obj() const;
    size_t Index() const { return static_cast<size_t>(currentCommandItem); }
    bool Valid() const { return currentCommandItem >= 0 && currentCommandItem < static_cast<int>(presetItems.size()); }
};
