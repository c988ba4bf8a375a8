#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"

namespace eng {

// A value that is one constant, or drawn between two for each particle.
struct MinMaxCurve {
    enum class Mode { Constant = 0, TwoConstants = 3 };
    Mode mode = Mode::Constant;
    float constantMin = 0, constantMax = 0;

    MinMaxCurve() = default;
    MinMaxCurve(float c) : constantMin(c), constantMax(c) {}
    MinMaxCurve(float lo, float hi) : mode(Mode::TwoConstants), constantMin(lo), constantMax(hi) {}
    float constant() const { return constantMax; }
    float Evaluate(float random01) const {
        return mode == Mode::Constant ? constantMax : constantMin + (constantMax - constantMin) * random01;
    }
};

// A colour that is one colour, or drawn between two for each particle.
struct MinMaxGradient {
    enum class Mode { Color = 0, TwoColors = 2 };
    Mode mode = Mode::Color;
    Color colorMin = Color::white(), colorMax = Color::white();

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}
    MinMaxGradient(Color lo, Color hi) : mode(Mode::TwoColors), colorMin(lo), colorMax(hi) {}
    Color color() const { return colorMax; }
    Color Evaluate(float random01) const {
        return mode == Mode::Color ? colorMax : Color::Lerp(colorMin, colorMax, random01);
    }
};

// A particle emitter as state: whether it plays and emits, how many particles live (each lives
// its start lifetime), how often it was started and how many particles it made. Nothing is drawn.
class ParticleSystem : public Behaviour {
public:
    enum class StopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startLifetime{5.0f}, startSpeed{5.0f}, startSize{1.0f};
        MinMaxGradient startColor{Color::white()};
        int maxParticles = 1000;
        bool playOnAwake = true;  // plays when its object becomes active
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};  // particles per second
        std::vector<Burst> bursts;
    };

    MainModule main;
    EmissionModule emission;
    float time = 0;  // seconds into the current cycle

    // withChildren: the particle systems below this one do the same.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Makes count particles now, playing or not (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped && lifetimes_.empty(); }
    int particleCount() const { return static_cast<int>(lifetimes_.size()); }
    int playCount() const { return plays_; }
    int emittedCount() const { return emitted_; }

    void OnEnable() override;
    void Update() override;
    // Advances the system by dt seconds of its own time (Update does this every frame).
    void Simulate(float dt);

private:
    enum class State { Stopped, Playing, Paused };
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    void PlayOne();
    void FireBursts(float from, float to);
    float NextRandom();

    State state_ = State::Stopped;
    bool emitting_ = false;
    std::vector<float> lifetimes_;  // seconds left of each live particle
    float emitDebt_ = 0;
    int plays_ = 0, emitted_ = 0;
    uint32_t rng_ = 0;
};

}  // namespace eng
