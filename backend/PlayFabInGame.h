#pragma once
#include "platform/engine/GameObject.h"

// A marker component of the authored scenes; it has no fields and does nothing.
class PlayFabInGame : public eng::Behaviour {};
