/*
 * Simulates particle emitters as lists of remaining lifetimes, without positions or drawing. Play,
 * Stop and Pause switch the state, for one system or its whole subtree, and Update passes the
 * frame time to Simulate. Each step ages the living particles, emits new ones from bursts and the
 * rate, and then handles the end of the cycle. A system that no longer emits stays in the playing
 * state until its last particle expires.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace eng {

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.PlayOne(); });
}

void ParticleSystem::PlayOne() {
    // Resuming keeps the cycle time and the emission debt and doesn't count as another play.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    emitting_ = true;
    time = 0;
    emitDebt_ = 0;
    ++plays_;
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            p.lifetimes_.clear();
            // With particles still alive the state stays Playing, and Simulate sets Stopped when
            // the last one is gone.
            p.state_ = State::Stopped;
        } else if (p.state_ == State::Playing && p.lifetimes_.empty()) {
            p.state_ = State::Stopped;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.lifetimes_.clear(); });
}

float ParticleSystem::NextRandom() {
    // A private stream, so effects never shift the game's own random draws.
    if (rng_ == 0) rng_ = 0x9E3779B9u ^ static_cast<uint32_t>(GetInstanceID());
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1 << 24);
}

void ParticleSystem::Emit(int count) {
    int room = std::max(main.maxParticles - particleCount(), 0);
    // With 995 of 1000 particles alive, a count of 10 makes 5; the rest are dropped, not made up
    // later. A negative count makes none.
    int n = std::clamp(count, 0, room);
    for (int i = 0; i < n; ++i) lifetimes_.push_back(main.startLifetime.Evaluate(NextRandom()));
    emitted_ += n;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlayOne();
}

void ParticleSystem::Update() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::FireBursts(float from, float to) {
    for (const Burst& b : emission.bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Paused) return;
    dt *= main.simulationSpeed;
    // Ageing comes before emission, so particles made in this step keep their full lifetime until
    // the next one.
    for (float& l : lifetimes_) l -= dt;
    std::erase_if(lifetimes_, [](float l) { return l <= 0; });
    if (isEmitting() && dt > 0) {
        float from = time;
        time += dt;
        if (emission.enabled) {
            FireBursts(from, std::min(time, main.duration));
            // Carries the fraction over so that short frames don't lose particles: at rate 10 and
            // dt 0.25 the debt is 2.5, which emits 2 and keeps 0.5, and the next step reaches 3.
            emitDebt_ += std::max(emission.rateOverTime.constant(), 0.0f) * dt;
            int n = static_cast<int>(std::floor(emitDebt_));
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
        }
        if (time >= main.duration) {
            if (main.loop && main.duration > 0) {
                // With a duration of 5, a time of 5.2 wraps to 0.2, and the bursts from 0 up to
                // 0.2 of the new cycle fire in this same step.
                time = std::fmod(time, main.duration);
                if (emission.enabled) FireBursts(0, time);
            } else {
                time = main.duration;
                emitting_ = false;
            }
        }
    }
    if (state_ == State::Playing && !emitting_ && lifetimes_.empty()) state_ = State::Stopped;
}

}  // namespace eng
