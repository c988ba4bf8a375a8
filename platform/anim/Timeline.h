#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"

namespace eng {

// The sequencer: a timeline of tracks, each holding clips; each track gets one mixer with one input
// per clip, and the mixer sees every input's weight on every processed frame.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnPlayableCreate() {}
};

struct PlayableInput {
    std::shared_ptr<PlayableBehaviour> behaviour;
    float weight = 0;
};

struct FrameInfo {
    double time = 0;  // director time
    float deltaTime = 0;
};

class MixerBehaviour : public PlayableBehaviour {
public:
    virtual void ProcessFrame(const std::vector<PlayableInput>& /*inputs*/, Object* /*binding*/, const FrameInfo&) {}
};

class ClipAsset {
public:
    virtual ~ClipAsset() = default;
    // What the clip allows (blending, looping ...), a bit set; -1 allows everything.
    virtual int clipCaps() const { return 0; }
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable() = 0;
};

struct TimelineClip {
    double start = 0;
    double duration = 1;
    double easeInDuration = 0;
    double easeOutDuration = 0;
    std::shared_ptr<ClipAsset> asset;
    double end() const { return start + duration; }
    // 0 outside the clip, 1 inside it, ramping linearly through the ease-in and ease-out.
    float WeightAt(double t) const;
};

class TrackAsset {
public:
    virtual ~TrackAsset() = default;
    std::vector<TimelineClip> clips;
    virtual std::shared_ptr<MixerBehaviour> CreateTrackMixer(int inputCount);
};

struct TimelineAsset {
    std::vector<std::shared_ptr<TrackAsset>> tracks;
    double duration() const;
};

class PlayableDirector : public Behaviour {
public:
    enum class WrapMode { Hold = 0, Loop = 1, None = 2 };
    enum class PlayState { Paused = 0, Playing = 1 };

    std::shared_ptr<TimelineAsset> playableAsset;
    bool playOnAwake = true;
    WrapMode extrapolationMode = WrapMode::None;

    void SetGenericBinding(const TrackAsset* track, Object* target);
    Object* GetGenericBinding(const TrackAsset* track) const;

    // Builds the graph (a mixer per track, a playable per clip) and plays from time 0.
    void Play();
    void Pause() { state_ = PlayState::Paused; }
    void Resume() { state_ = PlayState::Playing; }
    void Stop();
    // Processes one frame at the current time without advancing.
    void Evaluate();
    double time() const { return time_; }
    void SetTime(double t) { time_ = t; }
    PlayState state() const { return state_; }

    void Start() override;
    void Update() override;
    // Advances by dt (the frame step uses the scaled frame time) and processes the frame.
    void Advance(float dt);

private:
    struct Track {
        TrackAsset* asset;
        std::shared_ptr<MixerBehaviour> mixer;
        std::vector<std::shared_ptr<PlayableBehaviour>> inputs;
    };
    void Process(float dt);
    std::vector<Track> graph_;
    std::map<const TrackAsset*, Ref<Object>> bindings_;
    double time_ = 0;
    PlayState state_ = PlayState::Paused;
};

}  // namespace eng
