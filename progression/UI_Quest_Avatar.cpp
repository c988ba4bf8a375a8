#include "progression/UI_Quest_Avatar.h"

#include "foundation/anim/MapSceneEffects.h"

// The map ambience gathers around the avatar; it finds it through this.
eng::Behaviour* MapSceneEffects::FindAvatar() { return eng::FindObjectOfType<UI_Quest_Avatar>(); }
