#pragma once
#include <string>

namespace eng {

// Escapes text for a URL query value, byte by byte over its UTF-8: letters, digits and "-_.~"
// stay, a space becomes "+", every other byte "%XX" with upper-case hex digits. So no escaped
// value can add a query key or end the address.
std::string EscapeURL(const std::string& text);

}  // namespace eng
