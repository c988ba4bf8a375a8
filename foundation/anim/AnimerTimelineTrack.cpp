/*
 * Lets a timeline start or reset an Animer. Each clip hands its mode to a fresh behaviour, and the
 * mixer acts on that mode once the input has full weight, then sets it to -1 so that the same
 * input does not act again on later frames.
 */
#include "foundation/anim/AnimerTimelineTrack.h"

#include "foundation/anim/Animer.h"
#include "platform/engine/Engine.h"

std::shared_ptr<eng::PlayableBehaviour> AnimerTimelineClip::CreatePlayable() {
    auto b = std::make_shared<AnimerTimelineBehaviour>(templateBehaviour);
    b->animerMode = animerMode;
    return b;
}

void AnimerTimelineMixerBehaviour::ProcessFrame(const std::vector<eng::PlayableInput>& inputs, eng::Object* binding,
                                                const eng::FrameInfo&) {
    if (!eng::Application::isPlaying) return;
    auto* animer = dynamic_cast<KXAnim::Animer*>(binding);
    if (!animer) return;
    // Playing the animer can run events that destroy it, so this reference is tested again before
    // each input.
    eng::Ref<KXAnim::Animer> keep(animer);
    for (auto& in : inputs) {
        auto* b = dynamic_cast<AnimerTimelineBehaviour*>(in.behaviour.get());
        if (!b || in.weight < 1 || b->animerMode == -1 || !keep) continue;
        if (b->animerMode == 1) {
            animer->gameObject()->SetActive(true);
            animer->PlayAnimer();
        } else if (b->animerMode == 0) {
            // The start pose is written before the object is hidden.
            animer->EvaluateAtStart();
            animer->gameObject()->SetActive(false);
        }
        b->animerMode = -1;
    }
}

std::shared_ptr<eng::MixerBehaviour> AnimerTimelineTrack::CreateTrackMixer(int) {
    return std::make_shared<AnimerTimelineMixerBehaviour>();
}
