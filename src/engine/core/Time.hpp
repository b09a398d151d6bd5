#pragma once

namespace engine {

// The game clock. Scaled time drives delayed calls, routine waits, countdowns and motion; the
// time scale is global and survives scene loads (a pause is 0.000001, never 0).
class Time {
public:
    // Bullet vehicles need at least 60 Hz; one physics step per fixed step.
    static constexpr float fixedDeltaTime = 1.0f / 60.0f;
    // A long frame (the first after a load, a stall) counts as at most this much.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    // Never more fixed steps in one frame than the longest frame holds.
    static constexpr int maxFixedStepsPerFrame = 20;

    // Scaled frame time; inside a fixed step, the fixed step length.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Seconds of scaled time since the engine started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Frames begun so far: the current frame's number while it runs, from 1.
    long frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    friend class Engine;

    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedAccumulator_ = 0;
    float timeScale_ = 1;
    long frameCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace engine
