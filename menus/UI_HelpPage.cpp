#include "menus/UI_HelpPage.h"

void UI_HelpPage::Awake() {
    if (auto* cam = pageCamera.Get()) {
        cam->clearFlags = eng::CameraClearFlags::SolidColor;
        cam->backgroundColor = eng::Color{0, 0, 0, 0};
        cam->SetEnabled(false);
    }
}

void UI_HelpPage::OnDestroy() {
    if (!rt) return;
    if (auto* cam = pageCamera.Get(); cam && cam->targetTexture == rt) cam->targetTexture.reset();
    rt->Release();
    rt.reset();
}

void UI_HelpPage::RenderIt(const std::shared_ptr<eng::RenderTexture>& renderTexture) {
    eng::Camera* cam = pageCamera.Get();
    if (!cam) return;
    cam->SetEnabled(true);
    cam->targetTexture = renderTexture;
    cam->Render();
    cam->SetEnabled(false);
}
