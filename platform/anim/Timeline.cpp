/*
 * Plays a timeline by giving each track's mixer the weights of its clips on each processed frame.
 * Play builds the graph of mixers and inputs, Advance moves the time and applies the end rule, and
 * Process computes the weights and calls the mixers. Until Play has built the graph, Evaluate has
 * nothing to process.
 */
#include "platform/anim/Timeline.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace eng {

float TimelineClip::WeightAt(double t) const {
    if (t < start || t > end()) return 0;
    // The lower ramp wins where ease-in and ease-out overlap. A clip starting at 2 with an ease-in
    // of 1 weighs 0.5 at 2.5.
    double w = 1;
    if (easeInDuration > 0 && t < start + easeInDuration) w = std::min(w, (t - start) / easeInDuration);
    if (easeOutDuration > 0 && t > end() - easeOutDuration) w = std::min(w, (end() - t) / easeOutDuration);
    return static_cast<float>(w);
}

std::shared_ptr<MixerBehaviour> TrackAsset::CreateTrackMixer(int) { return std::make_shared<MixerBehaviour>(); }

double TimelineAsset::duration() const {
    double d = 0;
    for (auto& t : tracks)
        for (auto& c : t->clips) d = std::max(d, c.end());
    return d;
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* target) {
    bindings_[track] = Ref<Object>(target);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    auto it = bindings_.find(track);
    return it == bindings_.end() ? nullptr : it->second.Get();
}

void PlayableDirector::Play() {
    graph_.clear();
    time_ = 0;
    if (!playableAsset) return;
    for (auto& t : playableAsset->tracks) {
        Track tr{t.get(), t->CreateTrackMixer(static_cast<int>(t->clips.size())), {}};
        if (tr.mixer) tr.mixer->OnPlayableCreate();
        for (auto& c : t->clips) {
            auto p = c.asset ? c.asset->CreatePlayable() : nullptr;
            if (p) p->OnPlayableCreate();
            // A clip without an asset still adds a null input, because Process pairs inputs with
            // clips by index. Mixers must expect null behaviours.
            tr.inputs.push_back(p);
        }
        graph_.push_back(std::move(tr));
    }
    state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    graph_.clear();
    time_ = 0;
    state_ = PlayState::Paused;
}

void PlayableDirector::Evaluate() { Process(0); }

void PlayableDirector::Start() {
    if (playOnAwake && playableAsset) Play();
}

void PlayableDirector::Update() { Advance(Time::deltaTime()); }

void PlayableDirector::Advance(float dt) {
    if (state_ != PlayState::Playing) return;
    time_ += dt;
    double d = playableAsset ? playableAsset->duration() : 0;
    if (time_ > d) {
        switch (extrapolationMode) {
            // Whole turns are removed at once: with a duration of 4, time 9.5 becomes 1.5. An
            // empty timeline stays at 0.
            case WrapMode::Loop: time_ = d > 0 ? time_ - d * static_cast<int>(time_ / d) : 0; break;
            // Hold stays in the playing state, so the last frame is processed again on each
            // update.
            case WrapMode::Hold: time_ = d; break;
            case WrapMode::None:
                time_ = d;
                // The final frame must be processed before Stop, which clears the graph; otherwise
                // a long step would skip the end of the timeline.
                Process(dt);
                Stop();
                return;
        }
    }
    Process(dt);
}

void PlayableDirector::Process(float dt) {
    FrameInfo info{time_, dt};
    auto graph = graph_;  // a mixer may stop the director while it runs
    for (auto& tr : graph) {
        if (!tr.mixer) continue;
        std::vector<PlayableInput> inputs;
        // The track's clip list must not shrink between Play and here, since it is indexed by the
        // inputs made in Play.
        for (size_t i = 0; i < tr.inputs.size(); ++i)
            inputs.push_back({tr.inputs[i], tr.asset->clips[i].WeightAt(time_)});
        tr.mixer->ProcessFrame(inputs, GetGenericBinding(tr.asset), info);
    }
}

}  // namespace eng
