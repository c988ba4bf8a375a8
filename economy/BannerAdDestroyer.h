#pragma once
#include "platform/engine/GameObject.h"

// Placed in screens that must not show the banner: hides it when the screen is built.
class BannerAdDestroyer : public eng::Behaviour {
public:
    void Awake() override;
};
