#pragma once
#include "platform/anim/Animation.h"

// State-machine behaviours of the three creature models: each time the machine is entered they
// pick one of its nine idle animations at random through "IdleIndex". They share this file.
class BearAnimStates : public eng::StateMachineBehaviour {
public:
    static constexpr int kIdleCount = 9;
    void OnStateMachineEnter(eng::Animator& animator, const std::string& stateName) override;

private:
    static inline const int idleIndexHash = eng::Animator::StringToHash("IdleIndex");
};

class CatAnimStates : public eng::StateMachineBehaviour {
public:
    void OnStateMachineEnter(eng::Animator& animator, const std::string& stateName) override;

private:
    static inline const int idleIndexHash = eng::Animator::StringToHash("IdleIndex");
};

class FoxAnimStates : public eng::StateMachineBehaviour {
public:
    void OnStateMachineEnter(eng::Animator& animator, const std::string& stateName) override;
};
