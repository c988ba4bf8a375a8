#pragma once
#include "platform/engine/GameObject.h"

// Marks the screen's popup container; it moves in front of the screen's other parts when it starts.
class UI_StandardPopupContainer : public eng::Behaviour {
public:
    void Start() override { transform()->SetAsLastSibling(); }
};
