#pragma once

namespace engine {

// A part of the engine that joins the frame at fixed points (the UI event system, physics,
// audio). Systems are called in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After input is read, before anything else of the frame.
    virtual void onInput() {}
    // Each fixed step, after every fixedUpdate: the physics step and its trigger callbacks.
    virtual void onFixedStep() {}
    // After lateUpdate and the per-rendered-frame step.
    virtual void onFrameEnd() {}
    // Just before a scene's objects are destroyed by a load.
    virtual void onSceneUnloading() {}
    // Once a newly loaded scene's objects have woken, before its first frame.
    virtual void onSceneLoaded() {}
};

} // namespace engine
