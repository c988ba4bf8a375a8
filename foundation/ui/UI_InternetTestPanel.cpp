/*
 * Polls the backend writers' error state each frame and shows or hides innerGO to match. The
 * writers are reached only through the functions in writerState, each tested before it is called,
 * so the panel also works when none is set. Start wires the three buttons to their handlers.
 */
#include "foundation/ui/UI_InternetTestPanel.h"

#include "foundation/core/ResetRegistry.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"

UI_InternetTestPanel::WriterState UI_InternetTestPanel::writerState;

namespace {
// Registers the shared hooks with ResetRegistry as state to keep.
const ResetRegistry::Keep kept{"UI_InternetTestPanel", UI_InternetTestPanel::writerState};

// Wires a button to a member function; a missing button is skipped, and a press after the panel is
// gone does nothing.
template <class Fn>
void Bind(const eng::Ref<Buttoner>& button, eng::Ref<UI_InternetTestPanel> panel, Fn fn) {
    if (auto* b = button.Get())
        b->clickedCallback = [panel, fn] {
            if (auto* p = panel.Get()) (p->*fn)();
        };
}
}  // namespace

void UI_InternetTestPanel::Start() {
    if (innerGO) innerGO->SetActive(false);
    if (textInfo) textInfo->gameObject()->SetActive(false);
    eng::Ref<UI_InternetTestPanel> self(this);
    Bind(buttonerRetry, self, &UI_InternetTestPanel::RetryPressed);
    Bind(buttonerShowInfo, self, &UI_InternetTestPanel::ShowInfoPressed);
    Bind(buttonerQuit, self, &UI_InternetTestPanel::QuitPressed);
}

void UI_InternetTestPanel::Update() {
    const bool inError = writerState.isInError && writerState.isInError();
    if (inError) {
        if (innerGO) innerGO->SetActive(true);
        // The text is refreshed every frame during an error, even while hidden, so Show info
        // reveals the latest one.
        if (textInfo && writerState.lastErrorString) textInfo->text = writerState.lastErrorString();
    } else if (innerGO) {
        // Only innerGO is switched; textInfo keeps its own toggled state for the next error.
        innerGO->SetActive(false);
    }
}

void UI_InternetTestPanel::RetryPressed() {
    if (writerState.forceRetryAll) writerState.forceRetryAll();
}

void UI_InternetTestPanel::ShowInfoPressed() {
    if (textInfo) textInfo->gameObject()->SetActive(!textInfo->gameObject()->activeSelf());
}

void UI_InternetTestPanel::QuitPressed() {
    // A screen's own quit action replaces the whole trip to the hub, including the load check
    // below.
    if (quitAction) {
        quitAction();
        return;
    }
    // Like the home button: during a screen load the switch would be dropped after the reset.
    if (!GlobalUIController::canPressButton) return;
    ScreenTransfer::Clear();
    // Set after Clear, so that clearing cannot undo it.
    ScreenTransfer::hasComeFromUI = true;
    GlobalUIController::ResetStack(GlobalUIController::titleScreenName);
    GlobalUIController::StartScreen(GlobalUIController::mainHubName, false);
}
