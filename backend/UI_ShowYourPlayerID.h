#pragma once
#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// The player's own backend id, with a button that copies it to the clipboard.
class UI_ShowYourPlayerID : public eng::Behaviour {
public:
    eng::Ref<eng::Text> textID;
    eng::Ref<Buttoner> buttonCopyToClipboard;

    void Start() override;
    void Update() override;
    void CopyPressed();
};
