#include "menus/UI_Settings.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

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

namespace {
eng::GameObject* AddLabel(eng::Transform* parent, const std::string& name, const std::string& text, float y) {
    auto* go = eng::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<eng::RectTransform>();
    rect->Place({0.1f, y}, {0.9f, y + 0.08f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = go->AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = 36;
    label->alignment = eng::TextAnchor::MiddleCenter;
    return go;
}

eng::Toggle* AddToggle(eng::Transform* parent, const std::string& name, const std::string& text, float y) {
    auto* go = AddLabel(parent, name, text, y);
    auto* toggle = go->AddComponent<eng::Toggle>();
    toggle->targetGraphic = go->GetComponent<eng::Text>();
    return toggle;
}

void BuildSettingsOverlay() {
    auto* root = eng::GameObject::Create("SettingsOverlay");
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasScaler>();
    root->AddComponent<eng::RectTransform>();
    eng::AsRect(root)->Stretch();
    root->GetComponent<eng::Canvas>()->sortingOrder = 10;
    // A backdrop that takes every touch, so nothing of the paused game behind can be pressed.
    auto* backdrop = eng::GameObject::Create("Backdrop", root->transform());
    backdrop->AddComponent<eng::RectTransform>();
    eng::AsRect(backdrop)->Stretch();
    backdrop->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.5f);
    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    setup->usePopupContainer = true;
    setup->topBarText = "Settings";
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->topBarButtons.layout = UI_PrefabButtonListLayout::LeftToRight;
    setup->topBarButtons.buttons.push_back({StandardButtonType::CloseOverlay, false});
    auto* settings = root->AddComponent<UI_Settings>();
    settings->uiGenericSetup = setup;
    AddLabel(root->transform(), "Placeholder", std::string(UI_Settings::kSceneName) + " placeholder", 0.75f);
    settings->toggle_AutoDaub = AddToggle(root->transform(), "AutoDaub", "Auto Daub", 0.6f);
    settings->toggle_horizCardLayout = AddToggle(root->transform(), "HorizCardLayout", "Horizontal Cards", 0.5f);
    settings->toggle_FrameRate = AddToggle(root->transform(), "FrameRate", "Full Frame Rate", 0.4f);
    settings->toggle_useDauberSFX = AddToggle(root->transform(), "DauberSFX", "Dauber Sound", 0.3f);
}
}  // namespace

void UI_Settings::RegisterScene() {
    if (eng::SceneRegistry::Has(kSceneName)) return;
    eng::SceneRegistry::Register(kSceneName, BuildSettingsOverlay);
}
