/*
 * Keeps named clip states and moves them along on the frame clock, and separately keeps an
 * animator's parameters, current state and play count. In the first half, Play enables one state
 * and resets the rest, then Update hands the frame time to Advance, which ends the states that do
 * not repeat. In the second half, Play records the new state and then tells the attached
 * behaviours. Integer parameters can also be reached by number, through one list of names shared
 * by all animators.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace eng {

// Adding under a name already in use only swaps the clip: the state keeps its time, speed, enabled
// flag and wrap mode, so pointers from GetState stay good.
void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) {
        Log::Warning("Animation on " + this->name() + ": can't add a missing clip as '" + name + "'");
        return;
    }
    if (auto* s = GetState(name)) {
        s->clip = c;
        return;
    }
    auto s = std::make_unique<AnimationState>();
    s->name = name;
    s->clip = c;
    // The clip's own wrap mode wins and Default falls back to the component's. The choice is
    // copied here, so changing the component's wrapMode later does not reach states already added.
    s->wrapMode = c->wrapMode != WrapMode::Default ? c->wrapMode : wrapMode;
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](auto& s) { return s->name == name; });
}

AnimationState* Animation::GetState(const std::string& name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

AnimationState* Animation::GetStateAt(int index) {
    if (index < 0 || index >= GetClipCount()) return nullptr;
    return states_[static_cast<size_t>(index)].get();
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) {
    auto* s = GetState(name);
    return s ? s->clip : nullptr;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation on " + name() + " has no default clip to play");
        return false;
    }
    // The default clip becomes a state on first use, under its own name, so assigning the clip
    // field is enough to play it.
    if (!GetState(clip->name)) AddClip(clip, clip->name);
    return Play(clip->name);
}

bool Animation::Play(const std::string& stateName) {
    auto* s = GetState(stateName);
    if (!s) {
        Log::Warning("The animation state " + stateName + " could not be played because it couldn't be found on " +
                     name());
        return false;
    }
    // The other states go back to time 0, but the chosen one keeps its time: playing a state that
    // already runs carries on instead of restarting.
    for (auto& o : states_)
        if (o.get() != s) {
            o->enabled = false;
            o->time = 0;
        }
    s->enabled = true;
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Stop(const std::string& stateName) {
    if (auto* s = GetState(stateName)) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Rewind() {
    for (auto& s : states_) s->time = 0;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->enabled) return true;
    return false;
}

bool Animation::IsPlaying(const std::string& stateName) const {
    for (auto& s : states_)
        if (s->name == stateName) return s->enabled;
    return false;
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::Update() { Advance(Time::deltaTime()); }

void Animation::Advance(float dt) {
    for (auto& s : states_) {
        if (!s->enabled) continue;
        s->time += dt * s->speed;
        float len = s->length();
        switch (s->wrapMode) {
            case WrapMode::Loop:
            case WrapMode::PingPong:
            case WrapMode::ClampForever: break;  // plays on; PingPong and Loop read the time through the clip's length
            default:
                // With length 1, speed 1 and time 0.9, a step of 0.2 reaches 1.1 and the state
                // ends, back at time 0. Backwards play ends at 0, so its time must be set above 0
                // beforehand.
                if ((s->speed >= 0 && s->time >= len) || (s->speed < 0 && s->time <= 0)) {
                    s->enabled = false;
                    s->time = 0;
                }
        }
    }
}

int Animator::GetInteger(const std::string& n) const {
    auto it = ints_.find(n);
    return it == ints_.end() ? 0 : it->second;
}
float Animator::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0 : it->second;
}
bool Animator::GetBool(const std::string& n) const {
    auto it = bools_.find(n);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    state_ = stateName;
    stateTime_ = normalizedTime;
    ++playCount_;
    // The hooks run last, so they see the new state, time and count. A hook must not add
    // behaviours, as that could move the vector being walked.
    for (auto& b : behaviours_) b->OnStateMachineEnter(*this, stateName);
}

namespace {
std::vector<std::string>& HashedNames() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

int Animator::StringToHash(const std::string& name) {
    auto& names = HashedNames();
    auto it = std::find(names.begin(), names.end(), name);
    // Ids are positions counted from 1, in order of first request: the third new name gets 3. They
    // hold for this run only and should not be saved.
    if (it != names.end()) return static_cast<int>(it - names.begin()) + 1;
    names.push_back(name);
    return static_cast<int>(names.size());
}

void Animator::SetInteger(int id, int v) {
    const auto& names = HashedNames();
    // Ids that were not handed out, 0 among them, are ignored here and read as 0 by GetInteger.
    if (id >= 1 && id <= static_cast<int>(names.size())) SetInteger(names[static_cast<size_t>(id - 1)], v);
}

int Animator::GetInteger(int id) const {
    const auto& names = HashedNames();
    return id >= 1 && id <= static_cast<int>(names.size()) ? GetInteger(names[static_cast<size_t>(id - 1)]) : 0;
}

void Animator::Update() { stateTime_ += Time::deltaTime() * speed; }

}  // namespace eng
