#pragma once
#include "foundation/anim/CameraSizeBodgerObject.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

// Moves a camera along z until a marker sits at the screen's bottom-left corner, so a scene frames
// the same area on any screen shape. Runs again whenever the screen size changes.
class CameraSizeBodger : public eng::Behaviour {
public:
    static constexpr int kPasses = 5000;
    static constexpr float kStep = 0.1f;

    eng::Ref<eng::Camera> cam;
    eng::Ref<CameraSizeBodgerObject> testObject;
    int oldCScreenWidth = 0;
    int oldCScreenHeight = 0;

    void Awake() override;
    void Update() override;
    void DoTest();

    // Authoring hooks: they only move the camera by other rules and log what they find.
    void Retest() { DoTest(); }
    void TestNew();
    void TestNew2();
    void TestNew3();
    void Test1();
};
