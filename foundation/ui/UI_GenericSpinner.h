#pragma once
#include "platform/engine/Object.h"

// Marks the busy spinner.
class UI_GenericSpinner : public eng::Behaviour {};
