#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

// The start-up screen: a fresh game state, the local save read over it, the device settings
// applied, then the title screen. It does not log in; the title screen does.
class UI_SplashScreen : public eng::Behaviour {
public:
    static constexpr const char* kTitleScene = "scene_titleScreen";

    void Start() override;

private:
    eng::Routine LoadTitleScreenCR();
};
