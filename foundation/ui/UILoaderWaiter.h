#pragma once
#include "platform/engine/GameObject.h"

// A screen element that can hold the loading curtain up until it has finished.
class UILoaderWaiter : public eng::Behaviour {
public:
    virtual bool LoaderWaiterHasFinished() { return true; }
};
