/*
 * Keeps a library of audio clips and mixers, and tracks playback of sources as time alone, with no
 * sound output here. The first lookup loads the library from two definition files, and later
 * lookups, registrations and new mixers share that one instance. A source takes its clip when
 * played, waits out a delay, then counts time against the clip's length until it loops or stops.
 * Mixer parameters can be overridden and put back to their first values.
 */
#include "platform/audio/Audio.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace eng {

namespace {
// Reads a definitions file of the content folder; a missing or malformed file gives one log line
// and an empty document.
nlohmann::json ReadDefs(const std::string& file) {
    std::string path = Application::contentPath() + "/defs/" + file;
    std::ifstream in(path);
    if (!in) {
        Log::Warning("Audio definitions not found: " + path);
        return {};
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Audio definitions unreadable: " + path);
        return {};
    }
    return j;
}

struct Library {
    bool loaded = false;
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    std::map<std::string, std::unique_ptr<AudioMixer>> mixers;
    std::set<std::string> reported;

    void Load() {
        if (loaded) return;
        // Set before reading, so a missing file is not tried again on each lookup. An empty
        // document has no entries to find, and the library just stays empty.
        loaded = true;
        auto c = ReadDefs("AudioClips.json");
        if (auto it = c.find("clips"); it != c.end() && it->is_array())
            for (auto& e : *it) {
                if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
                // A missing or non-numeric length counts as 0 and negative ones are raised to 0,
                // so such a clip ends on its first advance.
                float len = e.contains("length") && e["length"].is_number() ? e["length"].get<float>() : 0.0f;
                clips[e["name"].get<std::string>()] =
                    std::make_shared<AudioClip>(AudioClip{e["name"], std::max(len, 0.0f)});
            }
        auto m = ReadDefs("AudioMixers.json");
        if (auto it = m.find("mixers"); it != m.end() && it->is_array())
            for (auto& e : *it) {
                if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
                auto* mixer = Create(e["name"].get<std::string>());
                if (auto g = e.find("groups"); g != e.end() && g->is_array())
                    for (auto& n : *g)
                        if (n.is_string()) mixer->AddGroup(n.get<std::string>());
                if (auto x = e.find("exposed"); x != e.end() && x->is_object())
                    for (auto& [k, v] : x->items())
                        if (v.is_number()) mixer->Expose(k, v.get<float>());
            }
    }
    // Creating a mixer under an existing name destroys the old one, so pointers to it, and to its
    // groups, must not be used afterwards.
    AudioMixer* Create(const std::string& name) {
        auto& slot = mixers[name];
        slot = std::make_unique<AudioMixer>();
        slot->name = name;
        return slot.get();
    }
    void Missing(const std::string& kind, const std::string& name) {
        // The set remembers each kind and name together, so a missing item asked for every frame
        // is logged once.
        if (reported.insert(kind + ":" + name).second) Log::Warning(kind + " '" + name + "' not found");
    }
};
// Loading happens on the first call, so the content path must be in place by then.
Library& Lib() {
    static Library lib;
    lib.Load();
    return lib;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& name) {
    // An empty name means no clip and gives no warning.
    if (name.empty()) return nullptr;
    auto& lib = Lib();
    auto it = lib.clips.find(name);
    if (it != lib.clips.end()) return it->second;
    lib.Missing("Audio clip", name);
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Register(const std::string& name, float length) {
    auto c = std::make_shared<AudioClip>(AudioClip{name, length});
    // Lib() loads the definitions first, so a registered clip replaces an authored one of the same
    // name and is not overwritten by a later load. Sources holding the old clip keep it.
    Lib().clips[name] = c;
    return c;
}

AudioMixer* AudioMixer::Find(const std::string& name) {
    auto& lib = Lib();
    auto it = lib.mixers.find(name);
    if (it != lib.mixers.end()) return it->second.get();
    lib.Missing("Audio mixer", name);
    return nullptr;
}

AudioMixer* AudioMixer::Create(const std::string& name) { return Lib().Create(name); }

bool AudioMixer::SetFloat(const std::string& param, float value) {
    auto it = exposed_.find(param);
    if (it == exposed_.end()) return false;
    // Only the first override stores the starting value. If a parameter starts at 0 and is set to
    // -10 and then -20, the stored value is still 0, and ClearFloat returns to it.
    defaults_.try_emplace(param, it->second);
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& param, float& value) const {
    auto it = exposed_.find(param);
    if (it == exposed_.end()) return false;
    value = it->second;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& param) {
    auto d = defaults_.find(param);
    // A parameter that was never overridden already has its starting value, so clearing succeeds
    // as long as it is exposed.
    if (d == defaults_.end()) return exposed_.count(param) > 0;
    exposed_[param] = d->second;
    return true;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& groupName) const {
    for (auto& g : groups)
        if (g->name == groupName) return g.get();
    return nullptr;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& groupName) {
    if (auto* g = FindGroup(groupName)) return g;
    // Groups are held by pointer, so those handed out earlier stay valid as the list grows.
    groups.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{groupName, this}));
    return groups.back().get();
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delaySeconds) {
    time_ = 0;
    delay_ = delaySeconds > 0 ? delaySeconds : 0;
    paused_ = false;
    // The clip is fixed at this moment; assigning another to the field takes effect on the next
    // play. Without a clip nothing plays and the play count stays the same.
    playingClip_ = clip;
    playing_ = clip != nullptr;
    if (playing_) ++plays_;
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
    delay_ = 0;
}

// Unscaled time keeps sources running while game time is slowed or stopped.
void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

void AudioSource::Advance(float dt) {
    if (!playing_ || paused_) return;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // The part of the step beyond the delay counts as playback: a delay of 0.1 and a step of
        // 0.25 leave 0.15.
        dt = -delay_;
        delay_ = 0;
    }
    // Pitch acts as speed, so 2 halves the playing time. A negative pitch also counts forward,
    // which lets the end test below work.
    time_ += dt * std::fabs(pitch);
    float len = playingClip_ ? playingClip_->length : 0;
    if (time_ < len) return;
    // A loop of length 2 at time 5 continues at 1. A clip of no length stops even when looping,
    // since a remainder by zero is not a number.
    if (loop && len > 0)
        time_ = std::fmod(time_, len);
    else
        Stop();
}

// Volume 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20. From 0.01 down it drops straight to -80,
// which also keeps zero and negative values out of the logarithm.
float VolumeToDecibels(float v) { return v > 0.01f ? 20.0f * std::log10(v) : -80.0f; }

}  // namespace eng
