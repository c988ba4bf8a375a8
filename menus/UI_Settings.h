#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "platform/ui/Selectable.h"

// The settings overlay. Its toggles act on the save state only when the overlay closes; closing
// also applies the display settings, saves locally and runs the owner's close action (the bingo
// game resumes through it).
class UI_Settings : public UI_Overlay_Base {
public:
    static constexpr const char* kSceneName = "scene_settings_overlay";

    eng::Ref<UI_GenericSetup> uiGenericSetup;
    eng::Ref<eng::Toggle> toggle_horizCardLayout;
    eng::Ref<eng::Toggle> toggle_AutoDaub;
    eng::Ref<eng::Toggle> toggle_FrameRate;
    eng::Ref<eng::Toggle> toggle_debugBox;
    eng::Ref<eng::Toggle> toggle_useDauberSFX;
    // Run once when the overlay closes; set by whoever opened it (may stay empty).
    std::function<void()> onDestroyedAction;

    void Start() override;
    void StartPostPlayfab();
    void OnDestroy() override;

    // The toggles from the saved values, and the player's changes back into them.
    void SetTogglesFromSaveState();
    void WriteTogglesToSaveState() const;

private:
    // What the player set on each toggle, in the order of the fields above. Kept here because
    // the toggles, children of the overlay, are gone by the time the overlay's OnDestroy runs.
    std::optional<bool> changed_[5];
    std::array<const eng::Ref<eng::Toggle>*, 5> Toggles() const;
};
