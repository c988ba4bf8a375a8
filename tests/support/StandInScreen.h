#pragma once
#include <string>

#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

// A screen that only draws its loading curtain: where a test starts from, or where the screen under
// test leads (the pre-level screen after Play).
class StandInScreen : public UI_Screen_Base {
public:
    void Start() override { GenerateUILoader(); }
};

// Registers the scene as a stand-in screen whose root object has that name.
inline void RegisterStandInScreen(const std::string& scene, const std::string& objectName) {
    eng::SceneRegistry::Register(scene, [objectName] {
        auto* root = eng::GameObject::Create(objectName);
        root->AddComponent<eng::Canvas>();
        root->AddComponent<StandInScreen>();
    });
}
