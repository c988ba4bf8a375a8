#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/PointerEventData.h"

namespace eng {

class Coroutine;
class Routine;

// A component with the engine's lifecycle callbacks.
//
// One frame (Engine::Tick, implemented by World::Frame, which follows these steps in this order):
//  1. Time advances: the frame count, unscaled time by dt, scaled time by dt x Time::timeScale.
//  2. Fixed steps: for each whole fixed step (20 ms) of scaled time now due, FixedUpdate on the
//     started behaviours, then the FixedStep hooks (physics).
//  3. Input: the frame's input is taken, then the Input hooks; the UI hit test calls the pointer
//     handlers (OnPointerDown, OnPointerUp, OnPointerClick, OnBeginDrag, OnDrag, OnEndDrag) here.
//  4. Service callbacks posted to MainThread before this step (what they post waits for the next
//     frame), then the Services hooks.
//  5. Start, once, on every behaviour that has not started yet.
//  6. Update on the started behaviours.
//  7. Routines whose wait is over (seconds, next frame, a condition, an operation).
//  8. Scene operations asked for in an earlier frame, in order: an unload destroys the scene's
//     objects at once; a load builds its objects (Awake and OnEnable once the whole scene is
//     built), then tells the scene-loaded listeners; a single load first unloads the other scenes.
//  9. LateUpdate on the started behaviours.
// 10. The PreRender hooks (front ends draw here).
// 11. Routines waiting for the end of the frame.
// 12. The EndOfFrame hooks.
// 13. Deferred destruction: every object passed to Destroy during the frame (and whatever their
//     OnDestroy destroys in turn) gets OnDisable and OnDestroy, children first; then the memory of
//     everything destroyed in the frame is released and ended routines are dropped.
//
// Between the steps:
// - Awake and OnEnable run as soon as a behaviour is in an active object: when it is added, when
//   its object is activated, or, inside a ConstructionScope (templates, scene builders), once the
//   whole tree is built. OnDisable runs at once on SetActive(false), SetEnabled(false) or when a
//   parent is deactivated.
// - Steps 2, 5, 6 and 9 walk the behaviours that exist when the step begins: one added during
//   step 5 or later starts at step 5 of the next frame, before its first Update; one added earlier
//   in the frame starts in this one. Disabled, inactive and destroy-pending behaviours are skipped.
// - Destroy may be called at any step; the object keeps working, reads IsDestroyPending(), and is
//   destroyed at step 13. DestroyImmediate runs the callbacks at once (the memory still waits for
//   step 13). A routine ends when its host is deactivated or destroyed.
// - OnApplicationPause and OnApplicationQuit come from the platform between frames
//   (Engine::SendApplicationPause, Engine::SendApplicationQuit), to every enabled behaviour.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    // A drag's first and last events, around its OnDrag calls.
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // Which pointer handlers this behaviour implements (the hit test only targets handlers).
    virtual bool HandlesPointer() const { return false; }
    // Whether drags go to this behaviour; a handler that only takes taps answers false so that the
    // scroll view behind it gets the drag.
    virtual bool HandlesDrag() const { return HandlesPointer(); }
    // False for a handler whose presses only start drags (a board the player scrolls): the front
    // ends don't offer it as something to tap.
    virtual bool TakesTaps() const { return true; }

    // Runs the routine's first step now; it ends when this behaviour's object is destroyed or deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

private:
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    friend struct detail::World;
};

}  // namespace eng
