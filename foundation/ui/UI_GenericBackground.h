#pragma once
#include "platform/engine/GameObject.h"

// Marks the full-screen background the generic setup places behind a screen.
class UI_GenericBackground : public eng::Behaviour {};
