/*
 * Appends log lines to a text while enabled. Start sets only the visibility of innerGO; the
 * listener is tied to OnEnable and OnDisable.
 */
#include "foundation/ui/UI_LogPanel.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"

void UI_LogPanel::Start() {
    if (innerGO) innerGO->SetActive(GameVars::saveState.debugSettings.showDebugBox);
}

void UI_LogPanel::OnEnable() {
    eng::Ref<UI_LogPanel> self(this);
    listener_ = eng::Log::AddListener([self](const std::string& message, const std::string&, eng::LogType type) {
        UI_LogPanel* p = self.Get();
        if (!p || !p->textInfo) return;
        // Warnings and other kinds are left out; only plain messages and errors pass.
        if (type != eng::LogType::Log && type != eng::LogType::Error) return;
        if (message.find("There are no audio") != std::string::npos) return;
        p->textInfo->text += message + "\n";
    });
}

void UI_LogPanel::OnDisable() {
    if (listener_) eng::Log::RemoveListener(listener_);
    // Zero stands for no listener, so a repeated disable removes nothing.
    listener_ = 0;
}
