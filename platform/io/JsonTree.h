#pragma once
#include <nlohmann/json.hpp>

namespace eng::json {
// The sorted JSON tree that the backend's requests and function results carry; records are
// written with Value (Json.h), in declaration order.
using Tree = nlohmann::json;
}  // namespace eng::json
