#include "menus/UI_Settings.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"

void UI_Settings::Start() {
    LoginStart([this] { StartPostPlayfab(); });
}

void UI_Settings::StartPostPlayfab() {
    GenerateOverlayLoader();
    if (auto* g = uiGenericSetup.Get()) g->InitFromController();
    SetTogglesFromSaveState();
}

namespace {
constexpr int kNumToggles = 5;

// The saved field of each toggle, in the order of UI_Settings's toggle fields.
bool* SavedField(int i) {
    auto& s = GameVars::saveState.settings;
    bool* fields[kNumToggles] = {&s.horizCardLayout, &s.autoDaub, &s.fullFrameRate,
                                 &GameVars::saveState.debugSettings.showDebugBox, &s.useDauberSFX};
    return fields[i];
}
}  // namespace

std::array<const eng::Ref<eng::Toggle>*, 5> UI_Settings::Toggles() const {
    return {&toggle_horizCardLayout, &toggle_AutoDaub, &toggle_FrameRate, &toggle_debugBox, &toggle_useDauberSFX};
}

void UI_Settings::SetTogglesFromSaveState() {
    const auto toggles = Toggles();
    for (int i = 0; i < kNumToggles; ++i) {
        eng::Toggle* toggle = toggles[static_cast<size_t>(i)]->Get();
        if (!toggle) continue;
        toggle->SetIsOnWithoutNotify(*SavedField(i));
        eng::Ref<UI_Settings> self(this);
        toggle->onValueChanged.push_back([self, i](bool on) {
            if (auto* s = self.Get()) s->changed_[i] = on;
        });
    }
}

void UI_Settings::WriteTogglesToSaveState() const {
    for (int i = 0; i < kNumToggles; ++i)
        if (changed_[i]) *SavedField(i) = *changed_[i];
}

void UI_Settings::OnDestroy() {
    WriteTogglesToSaveState();
    GameVars::SetResolution(GameVars::saveState.settings.qualityLevel);
    GameVars::SetFullFrameRate(GameVars::saveState.settings.fullFrameRate);
    SaveData::LocalSaveAll();
    if (auto action = std::move(onDestroyedAction)) {
        onDestroyedAction = nullptr;
        action();
    }
}
