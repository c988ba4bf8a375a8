#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

// Puts a badge counting the named categories on any element.
class StandardInfoOverlayHolder : public eng::Behaviour {
public:
    std::vector<std::string> itemsToCheck;
    void Start() override;
};
