#pragma once
#include <string>

#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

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

// Stands in for a hub, screen or overlay that is built but not under test, and shows its name. A
// screen's stand-in has Back and Home on its bar and an overlay's a Close, so a test can leave it. As
// a hub it marks the first-time hub as shown and saves locally, like both hubs, so the title screen
// opens the first-time hub once only. A screen's stand-in shows the quest currency it was handed.
class StandInScene : public UI_Overlay_Base {
public:
    static constexpr const char* kMainHub = "scene_mainhub";
    static constexpr const char* kFirstTimeHub = "scene_mainhub_first_time";
    enum class Kind { Hub, Screen, Overlay };

    Kind kind = Kind::Screen;
    eng::Ref<eng::Text> label;
    eng::Ref<UI_GenericSetup> genericUI;
    std::string sceneName;

    void Start() override;

    static void Register(const std::string& scene, bool hub);
    static void Register(const std::string& scene, Kind kind);
};
