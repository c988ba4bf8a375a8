/*
 * Sets looping on both the component and the state of the clip it starts, and does nothing on an
 * object without an Animation.
 */
#include "foundation/anim/StandardAnimationLooper.h"

#include "foundation/core/KXUtils.h"
#include "platform/anim/Animation.h"

void StandardAnimationLooper::Start() {
    auto* anim = GetComponent<eng::Animation>();
    if (!anim) return;
    anim->wrapMode = eng::WrapMode::Loop;
    if (eng::AnimationState* state = KXUtils::AnimationPlayClipByIndex(anim, 0, 1))
        state->wrapMode = eng::WrapMode::Loop;
}
