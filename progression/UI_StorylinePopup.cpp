/*
 * Shows a story node in a popup and reports the player's OK in one of two ways. The callback form
 * binds OK to CloseIt, which runs the closing action and destroys the popup. The awaited form
 * binds it to SingnalClosed, which raises hasBeenClosed for the polling ShowStoryline routine, and
 * that routine then calls CloseIt. Both forms store the node before Setup and the overlay and
 * delay steps, because those read it.
 */
#include "progression/UI_StorylinePopup.h"

#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "progression/Storyline_FeatureOverlay.h"

void UI_StorylinePopup::InitFromController(UI_GenericSetup* setup, const StorylineNode& shown,
                                           std::function<void()> actionCB) {
    // Hides the body before Setup assigns it; otherwise the full text could show during the half
    // second before DisplayTextCR starts typing.
    if (textInfo) textInfo->maxVisibleCharacters = 0;
    parent = setup;
    node = shown;
    closedCB = std::move(actionCB);
    Setup();
    BindOK(&UI_StorylinePopup::CloseIt);
    if (rawImage) rawImage->SetEnabled(false);
    AddFeatureOverlay();
    StartCoroutine(AddBookPopupCR());
}

void UI_StorylinePopup::InitFromControllerCR(UI_GenericSetup* setup, const StorylineNode& shown) {
    if (textInfo) textInfo->maxVisibleCharacters = 0;
    node = shown;
    closedCB = nullptr;
    parent = setup;
    Setup();
    hasBeenClosed = false;
    BindOK(&UI_StorylinePopup::SingnalClosed);
    if (rawImage) rawImage->SetEnabled(false);
    if (node.standardButtonToHighlight != StandardButtonType::None)
        if (auto* p = parent.Get()) p->AddHighlightedButtonOverlay(node.standardButtonToHighlight);
    AddFeatureOverlay();
    StartCoroutine(AddBookPopupCR());
}

void UI_StorylinePopup::Setup() {
    if (textTitle) textTitle->text = node.titleText;
    if (textInfo) textInfo->text = node.BodyText();
    AddBackground();
    CoroutineManager::Inst()->StartCoroutine(DisplayTextCR(eng::Ref<UI_StorylinePopup>(this)));
}

eng::Routine UI_StorylinePopup::DisplayTextCR(eng::Ref<UI_StorylinePopup> popup) {
    co_await eng::WaitForSeconds(0.5f);
    if (!popup || !popup->textInfo) co_return;
    // Counts UTF-16 units rather than bytes, so an accented letter stored in two bytes takes one
    // step. A body of 200 units asks for 200 waits of 0.005 s, about a second at the least.
    const int length = static_cast<int>(KXUtils::ToUtf16(popup->textInfo->text).size());
    // The body ends with a line break, so the last step already shows every visible character.
    for (int i = 0; i < length; ++i) {
        if (!popup || !popup->textInfo) co_return;
        popup->textInfo->maxVisibleCharacters = i;
        co_await eng::WaitForSeconds(0.005f);
    }
}

void UI_StorylinePopup::BindOK(void (UI_StorylinePopup::*handler)()) {
    auto* b = buttonOK.Get();
    if (!b) return;
    // The callback holds a ref instead of a bare this, so a click arriving after the popup is
    // destroyed does nothing.
    eng::Ref<UI_StorylinePopup> self(this);
    b->clickedCallback = [self, handler] {
        if (auto* p = self.Get()) (p->*handler)();
    };
}

void UI_StorylinePopup::AddFeatureOverlay() {
    if (node.featureOverlayPrefab.empty()) return;
    if (blockerGO) blockerGO->SetActive(false);
    eng::GameObject* panel = eng::Instantiate(PrefabDB::Resolve(node.featureOverlayPrefab));
    if (!panel) return;
    KXUtils::SetTransformParentAndReset(panel->transform(), transform(), 1);
    panel->transform()->SetAsFirstSibling();
    if (auto* overlay = panel->GetComponent<Storyline_FeatureOverlay>()) overlay->InitFromController();
    if (auto* sound = DefLibrary<AudioPlayerDef>::Find(node.featureOverlaySound)) sound->Play();
}

eng::Routine UI_StorylinePopup::AddBookPopupCR() {
    // Typing is not held back by this delay: DisplayTextCR runs on its own timer from Setup.
    if (innerGO) innerGO->SetActive(false);
    co_await eng::WaitForSeconds(node.popupDelaySeconds);
    if (innerGO) innerGO->SetActive(true);
    if (auto* sound = DefLibrary<AudioPlayerDef>::Find(node.popupSound)) sound->Play();
}

void UI_StorylinePopup::SetTexture(const std::string& texture) {
    auto* image = rawImage.Get();
    if (!image) return;
    image->texture = texture;
    // Both init forms switch the image off, so SetTexture has to come after them for a picture to
    // show.
    image->SetEnabled(!texture.empty());
}

void UI_StorylinePopup::CloseIt() {
    // Working from a copy lets the member be cleared before the call, so an action that itself
    // calls CloseIt does not run twice.
    if (auto cb = closedCB) {
        closedCB = nullptr;  // a second OK before the popup is gone runs it only once
        cb();
    }
    eng::Destroy(gameObject());
}

void UI_StorylinePopup::SingnalClosed() {
    hasBeenClosed = true;
    if (auto* b = buttonOK.Get()) {
        b->isInteractable = false;
        b->SetGrey();
    }
}

// Raised through the screen's generic UI; kept beside the popup so that foundation needs no progression type.
void UI_GenericSetup::ShowStoryline(const StorylineNode& node, Action closingAction, const std::string& picture) {
    eng::GameObject* go = PlacePopup(node.popupPrefab);
    if (!go) return;
    if (auto* p = go->GetComponent<UI_StorylinePopup>()) {
        p->InitFromController(this, node, std::move(closingAction));
        p->SetTexture(picture);
    }
}

// Takes node and picture by value because the routine may still need them after the caller's own
// are gone. The wait ends on OK or when the popup is destroyed some other way; with no popup
// placed, it finishes at once.
eng::Routine UI_GenericSetup::ShowStoryline(StorylineNode node, std::string picture) {
    eng::Ref<UI_StorylinePopup> popup;
    if (eng::GameObject* go = PlacePopup(node.popupPrefab)) {
        popup = go->GetComponent<UI_StorylinePopup>();
        if (auto* p = popup.Get()) {
            p->InitFromControllerCR(this, node);
            p->SetTexture(picture);
        }
    }
    while (popup && !popup->hasBeenClosed) co_await eng::EndOfFrame();
    if (popup) popup->CloseIt();
}
