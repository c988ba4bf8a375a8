#pragma once
#include <string>

#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// Everything that stands in for a screen not built yet, in one place: when a screen is built,
// its line in Placeholders.cpp goes, and once none is left this file does.

// Stands in for a screen or overlay that is not built yet and shows its name. A screen's stand-in
// has Back and Home on its bar and an overlay's a Close, so the player can always leave it. As a hub
// it also marks the first-time hub as shown and saves locally when it is built, like both hubs, so
// the title screen opens the first-time hub once only. A quest screen's stand-in shows the quest
// currency it was handed. Like every screen it has a loading curtain, so navigation works from it.
class HubPlaceholder : public UI_Overlay_Base {
public:
    static constexpr const char* kMainHub = "scene_mainhub";
    static constexpr const char* kFirstTimeHub = "scene_mainhub_first_time";
    enum class Kind { Hub, Screen, Overlay };

    Kind kind = Kind::Screen;
    eng::Ref<eng::Text> label;
    eng::Ref<UI_GenericSetup> genericUI;
    std::string sceneName;

    void Start() override;

    // Registers a stand-in for scene (tests use it for screens that are built but not under test).
    static void RegisterStandIn(const std::string& scene, bool hub);
    static void RegisterStandIn(const std::string& scene, Kind kind);
};

namespace Placeholders {
// Every placeholder scene of the game.
void RegisterScenes();
// The quest screens' stand-ins only (the screens a game of bingo leads to).
void RegisterQuestScenes();
// The screens the hubs' buttons lead to that are not built yet.
void RegisterHubButtonScenes();
}  // namespace Placeholders
