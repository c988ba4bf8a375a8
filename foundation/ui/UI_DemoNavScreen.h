#pragma once
#include <string>

#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"

// Two small screens that exercise navigation, standard buttons and a yes/no popup end to end;
// the front-end checks drive them through `tollymere run --script`.
class UI_DemoNavScreen : public UI_Screen_Base {
public:
    static constexpr const char* kHomeScene = "scene_demo_nav_home";
    static constexpr const char* kAskScene = "scene_demo_nav_ask";

    eng::Ref<UI_GenericSetup> genericUI;
    bool isAskScreen = false;

    void Start() override;
    void StartPostPlayfab();
    void PlayPressed();
};
