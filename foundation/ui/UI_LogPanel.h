#pragma once
#include "platform/ui/Graphic.h"

// The debug log panel: while enabled it collects the log's messages and errors (shown only when
// the saved debug setting asks for it).
class UI_LogPanel : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<eng::Text> textInfo;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};
