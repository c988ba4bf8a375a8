#pragma once
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/ui/Graphic.h"

// The title screen's controller: version text and the privacy link. The login flow is its
// neighbour, UI_TitleScreenLogin.
class UI_TitleScreen : public UI_Screen_Base {
public:
    eng::Ref<Buttoner> buttoner_PrivacyPolicy;
    eng::Ref<eng::Text> versionText;

    void Start() override;
    void PrivacyPressed();
};
