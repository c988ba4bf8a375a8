#pragma once
#include <functional>
#include <string>

#include "platform/engine/Scene.h"

// The base of every screen controller. A screen's Start calls LoginStart with its build step
// (by convention StartPostPlayfab), which calls GenerateUILoader and then its genericUI's
// InitFromController before building the rest.
class UI_Screen_Base : public eng::Behaviour {
public:
    virtual void OnChange() {}
    virtual void OverlayPopped(std::string /*overlayName*/) {}
    virtual void OverlayUpdated() {}

    // Runs cb once the backend session is there: at once when logged in, else after the silent
    // in-game login (or at once after its error). cb is dropped when the screen is gone by then.
    void LoginStart(std::function<void()> cb);
    void GenerateUILoader();
    eng::GameObject* GenerateMonoPrefab(const eng::Prefab& prefab, eng::Transform* parent);
    void StartOverlay(const std::string& name);
    void PopScreenPressed(eng::GameObject* pressed);
    void InitScreenBase();
    eng::Vector3 ResetPosition();
    void StartInitTimerTest() {}
    void EndInitTimerTest() {}

    // The login that LoginStart hands its build step to when the backend layer sets it: it runs
    // the step at once when logged in, else after the in-game login. Unset, the step runs at once.
    static std::function<void(std::function<void()>)> loginHook;
};
