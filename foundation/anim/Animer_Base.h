#pragma once
#include "platform/engine/GameObject.h"

// The base of every component that an animation instance animates: the instance animates the
// object that carries it.
class Animer_Base : public eng::Behaviour {};
