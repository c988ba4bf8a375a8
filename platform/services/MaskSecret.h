#pragma once
#include <string>

namespace svc {

// The short form of a secret (session ticket, push token, access token) that may go into a log:
// its first four characters and its length, never the whole text.
std::string MaskSecret(const std::string& secret);

}  // namespace svc
