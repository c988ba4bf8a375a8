#pragma once
#include "foundation/ui/UI_Screen_Base.h"

// Stands in for the main hub and the first-time hub until they are built: like both hubs, it marks
// the first-time hub as shown and saves locally when it is built, so the title screen opens the
// first-time hub once only. Like every screen it has a loading curtain, so navigation (the back
// stack to the title screen) works from it.
class HubPlaceholder : public UI_Screen_Base {
public:
    static constexpr const char* kMainHub = "scene_mainhub";
    static constexpr const char* kFirstTimeHub = "scene_mainhub_first_time";

    void Start() override;

    // Registers a placeholder for each hub scene that nothing else has registered.
    static void RegisterScenes();
};
