#pragma once
#include <memory>
#include <string>

#include "foundation/core/HelpPageType.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

// One page of the help overlay: a camera that renders the page once per showing.
class UI_HelpPage : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> pageCamera;
    std::string helpPageTitle;
    HelpPageType helpPageType = HelpPageType::None;
    // What the page says, for a screen that shows no pictures (the terminal).
    std::string pageText;
    std::shared_ptr<eng::RenderTexture> rt;

    void Awake() override;
    void OnDestroy() override;
    void RenderIt(const std::shared_ptr<eng::RenderTexture>& renderTexture);
};
