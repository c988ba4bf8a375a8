/*
 * Wires the HUD's buttons to the game and switches its notice panels on and off.
 * InitFromController sets the click callbacks and hides the panels; the Show methods later fill
 * one in and reveal it. Daub, fast-call and continue requests are handed on to objects looked up
 * through singletons.
 */
#include "bingo/IngameHud.h"

#include "bingo/BingoController.h"
#include "bingo/BingoLineDef.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoRackController.h"
#include "bingo/InGameLevelOver.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/Overlayer.h"
#include "progression/UI_IngotQuestPattern.h"

namespace {
// An unset reference is skipped, so a HUD lacking some parts still runs the rest.
void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void IngameHud::InitFromController() {
    // The overlay callbacks capture this reference and test it, and the overlay, at click time.
    eng::Ref<IngameHud> self(this);
    if (debugButton)
        debugButton->clickedCallback = [self] {
            if (self && self->optionsOverlay) self->optionsOverlay->Show(true, false, nullptr);
        };
    if (optionsCloseButton)
        optionsCloseButton->clickedCallback = [self] {
            if (self && self->optionsOverlay) self->optionsOverlay->Show(false, false, nullptr);
        };
    if (buttonDaubAll)
        buttonDaubAll->clickedCallback = [] {
            // The controller is looked up on the click, so none needs to exist while the HUD is
            // being set up.
            if (BingoController* c = BingoController::Inst()) c->DaubAll();
        };
    if (buttonFastCall)
        buttonFastCall->clickedCallback = [] {
            BingoLinks* links = BingoLinks::Inst();
            if (links && links->rackController) links->rackController->Debug_SetFastCall();
        };
    if (optionsOverlay) {
        optionsOverlay->gameObject()->SetActive(true);
        optionsOverlay->InitFromController(false, true);
    }
    // Whatever state the panels were saved in, they start hidden.
    SetActive(gameEventGO, false);
    SetActive(patternsGO, false);
    SetActive(noInternetGO, false);
}

void IngameHud::ShowGameEvent(const std::string& title, const std::string& info) {
    SetActive(gameEventGO, true);
    SetText(gameEventTextTitle, title);
    SetText(gameEventTextInfo, info);
}

void IngameHud::ShowPatternInfo(const std::string& title, const std::string& info, const BingoLineDef* pattern) {
    SetActive(patternsGO, true);
    SetText(patternsTextTitle, title);
    SetText(patternsTextInfo, info);
    // The texts are set even when there is no picture widget.
    if (auto* picture = patternsImage.Get()) picture->InitFromController(pattern);
}

void IngameHud::ShowNoInternet() { SetActive(noInternetGO, true); }

// Passes the choice to the level over; the panel itself stays as it is.
void IngameHud::NoInternet_Continue() {
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->levelOver) links->levelOver->InternetNotAvailable_Continue();
}

void IngameHud::StartEndSequence() {
    if (debugButton) debugButton->gameObject()->SetActive(false);
}
