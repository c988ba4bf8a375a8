#pragma once
#include "platform/engine/GameObject.h"

// The tap feedback object; the feedback is the template's own authored effect.
class BingoCardClicked : public eng::Behaviour {
public:
    void InitFromController() {}
};
