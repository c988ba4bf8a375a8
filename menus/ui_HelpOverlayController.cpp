/*
 * Shows help pages one at a time by rendering each into a single shared texture, with buttons to
 * step back and forward. Start waits for the login, then StartPostPlayfab creates the texture,
 * picks the first page and connects the buttons. Every page change goes through SetPages, which
 * stores the index, draws the page and updates the buttons. SetPages doesn't check the index, so
 * its callers keep it in range.
 */
#include "menus/ui_HelpOverlayController.h"

#include <algorithm>
#include <string>

#include "foundation/core/KXUtils.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Log.h"

void ui_HelpOverlayController::Start() {
    // The login can finish after this object is gone, so the callback holds a Ref and does nothing
    // if the lookup fails.
    eng::Ref<ui_HelpOverlayController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void ui_HelpOverlayController::StartPostPlayfab() {
    GenerateOverlayLoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    renderTexture = std::make_shared<eng::RenderTexture>(renderSize, renderSize, 24,
                                                         KXUtils::GetSmallestSupportedRenderTextureFormat());
    renderTexture->name = "HelpPage";
    renderTexture->Create();
    // Has to come after the texture is created, because showing a page renders into it at once.
    SetPages(FirstPage());
    eng::Ref<ui_HelpOverlayController> self(this);
    if (auto* b = buttonPrev.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->PrevPressed();
        });
    if (auto* b = buttonNext.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->NextPressed();
        });
}

int ui_HelpOverlayController::FirstPage() const {
    // When the overlay wasn't opened from the UI, it starts on the second page if there is one: 5
    // pages give index 1, while 1 page or none gives 0.
    if (!ScreenTransfer::hasComeFromUI) return std::min(1, std::max(PageCount() - 1, 0));
    int page = 0;
    // The loop doesn't stop at a match, so the last page of the wanted type wins. Without a match
    // the result stays 0.
    for (int i = 0; i < PageCount(); ++i)
        if (UI_HelpPage* p = Page(i); p && p->helpPageType == ScreenTransfer::helpPage) {
            page = i;
            eng::Log::Info("start page " + std::to_string(i));
        }
    return page;
}

UI_HelpPage* ui_HelpOverlayController::Page(int index) const {
    // Any index outside the list gives null, which lets SetButtons ask for the neighbours of the
    // first and last page without checks of its own.
    return index >= 0 && index < PageCount() ? originalPages[static_cast<size_t>(index)].Get() : nullptr;
}

void ui_HelpOverlayController::ShowUIPage(int pageIndex) {
    eng::RawImage* image = uiPage.Get();
    UI_HelpPage* page = Page(pageIndex);
    // If the page or the image is missing, the picture and words shown before stay as they are.
    if (!image || !page) return;
    image->gameObject()->SetActive(true);
    page->RenderIt(renderTexture);
    image->texture = renderTexture ? renderTexture->name : "";
    image->label = page->helpPageTitle;
    if (auto* words = pageWords.Get()) words->text = page->helpPageTitle + "\n\n" + page->pageText;
}

void ui_HelpOverlayController::SetPages(int pageIndex) {
    currentPage = pageIndex;
    ShowUIPage(pageIndex);
    SetButtons();
}

void ui_HelpOverlayController::SetButtons() {
    Buttoner* prev = buttonPrev.Get();
    Buttoner* next = buttonNext.Get();
    if (prev) prev->gameObject()->SetActive(currentPage > 0);
    if (next) next->gameObject()->SetActive(currentPage < PageCount() - 1);
    // At either end there is no neighbour and the old title stays on the button, which the lines
    // above have just hidden.
    if (UI_HelpPage* p = Page(currentPage - 1))
        if (auto* t = buttonTextPrev.Get()) t->text = p->helpPageTitle;
    if (UI_HelpPage* p = Page(currentPage + 1))
        if (auto* t = buttonTextNext.Get()) t->text = p->helpPageTitle;
}

void ui_HelpOverlayController::PrevPressed() {
    if (currentPage > 0) SetPages(currentPage - 1);
}

void ui_HelpOverlayController::NextPressed() {
    if (currentPage < PageCount() - 1) SetPages(currentPage + 1);
}

void ui_HelpOverlayController::OnDestroy() {
    // The texture exists only once the login has finished, so an overlay closed earlier has
    // nothing to release.
    if (!renderTexture) return;
    renderTexture->Release();
    renderTexture.reset();
}
