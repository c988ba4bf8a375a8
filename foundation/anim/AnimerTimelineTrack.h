#pragma once
#include "platform/anim/Timeline.h"

// Sequencer glue: a track bound to an Animer whose clips start (mode 1) or reset (mode 0) it.
class AnimerTimelineBehaviour : public eng::PlayableBehaviour {
public:
    int animerMode = 0;
};

class AnimerTimelineClip : public eng::ClipAsset {
public:
    int animerMode = 0;
    AnimerTimelineBehaviour templateBehaviour;
    int clipCaps() const override { return -1; }
    std::shared_ptr<eng::PlayableBehaviour> CreatePlayable() override;
};

// Each processed frame, while the game runs: every input at full weight that has not acted yet acts
// once on the bound Animer.
class AnimerTimelineMixerBehaviour : public eng::MixerBehaviour {
public:
    void ProcessFrame(const std::vector<eng::PlayableInput>& inputs, eng::Object* binding,
                      const eng::FrameInfo&) override;
};

class AnimerTimelineTrack : public eng::TrackAsset {
public:
    std::shared_ptr<eng::MixerBehaviour> CreateTrackMixer(int inputCount) override;
};
