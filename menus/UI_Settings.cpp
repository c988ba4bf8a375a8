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

void UI_Settings::SetTogglesFromSaveState() {
    const auto& s = GameVars::saveState.settings;
    auto set = [](const eng::Ref<eng::Toggle>& t, bool on) {
        if (auto* toggle = t.Get()) toggle->SetIsOnWithoutNotify(on);
    };
    set(toggle_horizCardLayout, s.horizCardLayout);
    set(toggle_AutoDaub, s.autoDaub);
    set(toggle_FrameRate, s.fullFrameRate);
    set(toggle_debugBox, GameVars::saveState.debugSettings.showDebugBox);
    set(toggle_useDauberSFX, s.useDauberSFX);
}

void UI_Settings::WriteTogglesToSaveState() const {
    auto& s = GameVars::saveState.settings;
    auto read = [](const eng::Ref<eng::Toggle>& t, bool& field) {
        if (auto* toggle = t.Get()) field = toggle->isOn();
    };
    read(toggle_horizCardLayout, s.horizCardLayout);
    read(toggle_AutoDaub, s.autoDaub);
    read(toggle_FrameRate, s.fullFrameRate);
    read(toggle_debugBox, GameVars::saveState.debugSettings.showDebugBox);
    read(toggle_useDauberSFX, s.useDauberSFX);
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
    rect->anchorMin = {0.1f, y};
    rect->anchorMax = {0.9f, y + 0.08f};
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
    root->AddComponent<eng::RectTransform>();
    eng::AsRect(root)->Stretch();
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
