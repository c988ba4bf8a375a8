#pragma once
#include <functional>
#include <optional>
#include <string>

#include "foundation/ui/StandardButtonDef.h"
#include "foundation/ui/UI_PrefabButtonList.h"
#include "platform/engine/Scene.h"

class UI_GenericSetup;
class UI_StandardPopup;

// A data-driven button of the screen bars; it sits on an object that also carries a Buttoner.
class UI_StandardButton : public eng::Behaviour {
public:
    StandardButtonType standardButtonType = StandardButtonType::None;
    std::optional<StandardButtonDef> buttonDef;  // the type's row; none when ButtonsDB has none
    UI_PrefabButtonList popupButtonList;
    eng::Ref<UI_GenericSetup> genericSetup;

    void InitFromController(UI_GenericSetup* setup, StandardButtonType type);
    // A tap, the device back key or UI_GenericSetup::PressButton.
    void ButtonPressed();
    void AddText();
    void AddInfo();
    void SendPlayFabEvent();
    void GeneratePopupScene(const std::string& sceneName);
    void SwitchScene(const std::string& sceneName);
    void GeneratePopupPrefab(const eng::Prefab& popupPrefab);

    // Sends the telemetry event of a special button press with the button id; set by the backend
    // layer. Unset, nothing is sent.
    static std::function<void(const std::string& buttonId)> specialButtonPressedHook;
};
