#pragma once

// The fun fair's screens: the hub, the shared background, the balloon cannon and the wheel of
// fortune, with their templates.
namespace FunfairContent {
void RegisterScenes();
}  // namespace FunfairContent
