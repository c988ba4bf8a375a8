#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/engine/GameObject.h"

namespace eng {

// A clip of the legacy animation component. Headless, a clip is its name, length and wrap mode.
struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Default;
};

struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0;
    float speed = 1;
    float weight = 1;
    bool enabled = false;  // playing
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length : 0; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void SetNormalizedTime(float n) { time = n * length(); }
};

// The legacy animation component: named states in the order they were added, each playing one clip.
class Animation : public Behaviour {
public:
    std::shared_ptr<AnimationClip> clip;  // the default clip
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name);
    void AddClip(std::shared_ptr<AnimationClip> c) { AddClip(c, c ? c->name : ""); }
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* GetState(const std::string& name);
    AnimationState* GetStateAt(int index);
    AnimationState* operator[](const std::string& name) { return GetState(name); }
    std::shared_ptr<AnimationClip> GetClip(const std::string& name);

    // Plays the default clip, or the named state, stopping the others. Answers false (one log line)
    // when there is no such state.
    bool Play();
    bool Play(const std::string& name);
    bool CrossFade(const std::string& name, float /*fadeLength*/ = 0.3f) { return Play(name); }
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    void Start() override;
    void Update() override;
    // Advances the playing states by dt (the frame step does this with the scaled frame time).
    void Advance(float dt);

private:
    std::vector<std::unique_ptr<AnimationState>> states_;
};

// The animation state machine: parameters by name and the current state.
class Animator;

// Logic attached to an animator's state machine (picking a random idle, say). The animator calls
// the hook each time its state machine is entered: each Play of a state enters it anew.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateMachineEnter(Animator& /*animator*/, const std::string& /*stateName*/) {}
};

class Animator : public Behaviour {
public:
    // One id per parameter name for the whole run, so behaviours can keep it instead of the name.
    static int StringToHash(const std::string& name);
    void SetInteger(int id, int v);
    int GetInteger(int id) const;

    template <class T>
    T* AddBehaviour() {
        behaviours_.push_back(std::make_unique<T>());
        return static_cast<T*>(behaviours_.back().get());
    }
    template <class T>
    T* GetBehaviour() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    std::string controller;  // name of the authored controller
    float speed = 1;

    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { bools_[name] = true; }
    void ResetTrigger(const std::string& name) { bools_[name] = false; }

    void Play(const std::string& stateName, float normalizedTime = 0);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return stateTime_; }
    int playCount() const { return playCount_; }
    void Update() override;

private:
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::string state_;
    float stateTime_ = 0;
    int playCount_ = 0;
};

}  // namespace eng
