#pragma once
#include "platform/engine/Math.h"
#include "platform/io/Json.h"

// JSON forms of the engine's small value types, as authored data writes them: {"r":..,"g":..} etc.
namespace eng {
RECORD(Vector2, x, y)
RECORD(Vector2Int, x, y)
RECORD(Vector3, x, y, z)
RECORD(Color, r, g, b, a)
}  // namespace eng
