#include "platform/services/MaskSecret.h"

namespace svc {

std::string MaskSecret(const std::string& secret) {
    if (secret.empty()) return "(none)";
    // Short secrets show nothing of themselves: four characters of an eight-character token say too much.
    std::string shown = secret.size() >= 16 ? secret.substr(0, 4) : std::string();
    return shown + "***(" + std::to_string(secret.size()) + " chars)";
}

}  // namespace svc
