#include "foundation/ui/UI_StandardButton.h"

#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/ButtonsDB.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Generic_BackButton_Base.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "foundation/ui/UI_StandardButtonInfoOverlay.h"
#include "foundation/ui/UI_StandardButton_TextOverlay.h"
#include "foundation/ui/UI_StandardPopup.h"
#include "foundation/ui/UI_StandardPopupContainer.h"
#include "foundation/ui/UIPlacement.h"
#include "platform/engine/Log.h"

std::function<void(const std::string&)> UI_StandardButton::specialButtonPressedHook;

namespace {
const ResetRegistry::Keep kept{"UI_StandardButton", UI_StandardButton::specialButtonPressedHook};
}  // namespace

void UI_StandardButton::InitFromController(UI_GenericSetup* setup, StandardButtonType type) {
    genericSetup = setup;
    standardButtonType = type;
    if (auto* b = GetComponent<Buttoner>()) {
        eng::Ref<UI_StandardButton> self(this);
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->ButtonPressed();
        };
    }
    const StandardButtonDef* def = ButtonsDB::GetStandardButtonDef(type);
    buttonDef = def ? std::optional<StandardButtonDef>(*def) : std::nullopt;
    if (GameVars::ShowButtonText()) AddText();
    AddInfo();
}

void UI_StandardButton::AddText() {
    PrefabDB* db = PrefabDB::Get();
    if (!db) return;
    eng::GameObject* go = InstantiateAsChild(PrefabDB::Resolve(db->standardButtonTextOverlay), transform());
    if (!go) return;
    auto* overlay = go->GetComponent<UI_StandardButton_TextOverlay>();
    if (overlay && overlay->titleText && buttonDef) overlay->titleText->text = buttonDef->displayName;
}

void UI_StandardButton::AddInfo() {
    PrefabDB* db = PrefabDB::Get();
    if (!db) return;
    eng::GameObject* go = InstantiateAsChild(PrefabDB::Resolve(db->standardButtonInfoOverlay), transform());
    if (!go) return;
    if (auto* badge = go->GetComponent<UI_StandardButtonInfoOverlay>()) badge->InitFromController(standardButtonType);
}

void UI_StandardButton::ButtonPressed() {
    UI_GenericSetup* setup = genericSetup.Get();
    if (setup && setup->helpPageType != HelpPageType::None) ScreenTransfer::helpPage = setup->helpPageType;
    if (setup) {
        if (auto action = setup->GetButtonOverride(standardButtonType)) {
            action();
            return;
        }
    }
    // A press from code reaches a hidden button's back behaviour too (a screen that hid its bar
    // before pressing one of its buttons).
    if (auto* back = GetComponentInChildren<UI_Generic_BackButton_Base>(true)) {
        back->PressButton();
        return;
    }
    if (buttonDef) {
        const StandardButtonDef def = *buttonDef;
        if (def.sendPlayFabEvent) SendPlayFabEvent();
        if (!def.popupSceneName.empty()) {
            GeneratePopupScene(def.popupSceneName);
            return;
        }
        if (!def.switchSceneName.empty()) {
            SwitchScene(def.switchSceneName);
            return;
        }
        if (!def.popupPrefab.empty()) {
            GeneratePopupPrefab(PrefabDB::Resolve(def.popupPrefab));
            return;
        }
    }
    if (setup) setup->ButtonPressedAndNotHandled(this);
}

void UI_StandardButton::SendPlayFabEvent() {
    if (specialButtonPressedHook) specialButtonPressedHook(ToString(standardButtonType));
}

void UI_StandardButton::GeneratePopupScene(const std::string& sceneName) {
    auto* base = GetComponentInParent<UI_Screen_Base>();
    if (!base) {
        eng::Log::Info("GeneratePopupScene cant find base");
        return;
    }
    base->StartOverlay(sceneName);
}

void UI_StandardButton::SwitchScene(const std::string& sceneName) { GlobalUIController::StartScreen(sceneName, true); }

void UI_StandardButton::GeneratePopupPrefab(const eng::Prefab& popupPrefab) {
    auto* container = eng::FindObjectOfType<UI_StandardPopupContainer>();
    if (!container) {
        eng::Log::Error("No Popup Container Found");
        return;
    }
    eng::GameObject* go = eng::Instantiate(popupPrefab);
    if (!go) return;
    KXUtils::SetTransformParentAndReset(go->transform(), container->transform());
    if (auto* popup = go->GetComponent<UI_StandardPopup>()) popup->InitFromController();
}
