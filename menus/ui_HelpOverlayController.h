#pragma once
#include <memory>
#include <vector>

#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "menus/UI_HelpPage.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"

class Buttoner;

// The help overlay ("scene_help_overlay"): pages through the help pages, opening on the page of
// the screen it was called from.
class ui_HelpOverlayController : public UI_Overlay_Base {
public:
    int renderSize = 512;
    eng::Ref<Buttoner> buttonPrev;
    eng::Ref<Buttoner> buttonNext;
    eng::Ref<eng::Text> buttonTextPrev;
    eng::Ref<eng::Text> buttonTextNext;
    eng::Ref<eng::RawImage> uiPage;
    // The shown page's title and text in words, over its picture (read where pictures are not drawn).
    eng::Ref<eng::Text> pageWords;
    std::vector<eng::Ref<UI_HelpPage>> originalPages;
    std::shared_ptr<eng::RenderTexture> renderTexture;
    int currentPage = 0;
    eng::Ref<UI_GenericSetup> genericUI;

    void Start() override;
    void StartPostPlayfab();
    // The page it opens on: through navigation the last page of the caller's help type, else 0;
    // without navigation page 1.
    int FirstPage() const;
    void ShowUIPage(int pageIndex);
    void SetPages(int pageIndex);
    void SetButtons();
    void PrevPressed();
    void NextPressed();
    void OnDestroy() override;

private:
    UI_HelpPage* Page(int index) const;
    int PageCount() const { return static_cast<int>(originalPages.size()); }
};
