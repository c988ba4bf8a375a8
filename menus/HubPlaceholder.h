#pragma once
#include <string>

#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"

// Stands in for a screen or overlay that is not built yet and shows its name. A screen's stand-in
// has Back and Home on its bar, an overlay's a Close, so the player can always leave it. As the
// first-time hub it also marks that hub as shown and saves locally when it is built, so the title
// screen opens it once only. A quest screen's stand-in shows the quest currency it was handed.
// Like every screen it has a loading curtain, so navigation (the back stack) works from it.
class HubPlaceholder : public UI_Overlay_Base {
public:
    static constexpr const char* kFirstTimeHub = "scene_mainhub_first_time";
    enum class Kind { Hub, Screen, Overlay };

    Kind kind = Kind::Screen;
    eng::Ref<eng::Text> label;
    eng::Ref<UI_GenericSetup> genericUI;
    std::string sceneName;

    void Start() override;

    // Registers a placeholder for each hub scene that nothing else has registered.
    static void RegisterScenes();
    // The same for the screens a game of bingo or a hub button leads to.
    static void RegisterQuestScenes();
    // The same for the overlays the settings overlay and the bars open.
    static void RegisterOverlayScenes();

private:
    static void RegisterPlaceholder(const std::string& scene, Kind kind);
};
