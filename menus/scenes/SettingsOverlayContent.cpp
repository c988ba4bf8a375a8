#include "menus/scenes/SettingsOverlayContent.h"

#include <string>

#include "foundation/ui/UI_GenericSetup.h"
#include "menus/UI_Settings.h"
#include "menus/scenes/Placeholders.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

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
    Placeholders::AddUnfinishedLabel(root->transform(), UI_Settings::kSceneName);
    settings->toggle_AutoDaub = AddToggle(root->transform(), "AutoDaub", "Auto Daub", 0.6f);
    settings->toggle_horizCardLayout = AddToggle(root->transform(), "HorizCardLayout", "Horizontal Cards", 0.5f);
    settings->toggle_FrameRate = AddToggle(root->transform(), "FrameRate", "Full Frame Rate", 0.4f);
    settings->toggle_useDauberSFX = AddToggle(root->transform(), "DauberSFX", "Dauber Sound", 0.3f);
}
}  // namespace

void SettingsOverlayContent::RegisterScene() { eng::SceneRegistry::Register(UI_Settings::kSceneName, BuildSettingsOverlay); }
