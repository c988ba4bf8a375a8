#pragma once
#include "platform/engine/GameObject.h"

// Marks the busy spinner.
class UI_GenericSpinner : public eng::Behaviour {};
