/*
 * One draw with bounds 0 and 8 serves all three behaviours on each entry; two address the animator
 * parameter by a hash made once, the third by its name.
 */
#include "foundation/anim/BearAnimStates.h"

#include "foundation/core/KXRandom.h"

namespace {
int RandomIdle() { return KXRandom::RandBetweenInt(0, BearAnimStates::kIdleCount - 1); }
}  // namespace

void BearAnimStates::OnStateMachineEnter(eng::Animator& animator, const std::string&) {
    animator.SetInteger(idleIndexHash, RandomIdle());
}

void CatAnimStates::OnStateMachineEnter(eng::Animator& animator, const std::string&) {
    animator.SetInteger(idleIndexHash, RandomIdle());
}

void FoxAnimStates::OnStateMachineEnter(eng::Animator& animator, const std::string&) {
    animator.SetInteger("IdleIndex", RandomIdle());
}
