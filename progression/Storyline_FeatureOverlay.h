#pragma once
#include "platform/engine/GameObject.h"

// A full-size panel behind a story popup, from the node's feature template.
class Storyline_FeatureOverlay : public eng::Behaviour {
public:
    // Fills the popup.
    void InitFromController();
};
