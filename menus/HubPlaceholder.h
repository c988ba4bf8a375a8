#pragma once
#include <string>

#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// Stands in for a screen that is not built yet and shows its name. As a hub (the main hub and the
// first-time hub) it also marks the first-time hub as shown and saves locally when it is built, like
// both hubs, so the title screen opens the first-time hub once only. A quest screen's stand-in
// shows the quest currency it was handed. Like every screen it has a loading curtain, so navigation
// (the back stack to the title screen) works from it.
class HubPlaceholder : public UI_Screen_Base {
public:
    static constexpr const char* kMainHub = "scene_mainhub";
    static constexpr const char* kFirstTimeHub = "scene_mainhub_first_time";

    bool isHub = true;
    eng::Ref<eng::Text> label;
    std::string sceneName;

    void Start() override;

    // Registers a placeholder for each hub scene that nothing else has registered.
    static void RegisterScenes();
    // The same for the screens a game of bingo leads to.
    static void RegisterQuestScenes();

private:
    static void RegisterPlaceholder(const std::string& scene, bool hub);
};
