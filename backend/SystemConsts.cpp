/*
 * Holds the run-time settings, which start empty, and fills three of the addresses from
 * environment variables. ReadSettingsFromEnvironment passes each value through IsOpenableAddress,
 * so a missing or refused variable leaves the address as it was.
 */
#include "backend/SystemConsts.h"

#include <cstdlib>

#include "foundation/core/ResetRegistry.h"
#include "platform/engine/Log.h"

// These strings are defined above the registration below because initialisation within one source
// file runs top to bottom, and the registration takes them as arguments.
std::string SystemConsts::titleID;
std::string SystemConsts::url_privacyPolicy;
std::string SystemConsts::url_support;
std::string SystemConsts::url_facebookPlayersGroup;
std::string SystemConsts::url_facebookLike;
std::string SystemConsts::url_storeAndroid;
std::string SystemConsts::url_storeIos;

namespace {
// A setting added to the class belongs in this list too, next to the others that are registered
// under the same name.
const ResetRegistry::Keep kept{"SystemConsts",
                               SystemConsts::titleID,
                               SystemConsts::url_privacyPolicy,
                               SystemConsts::url_support,
                               SystemConsts::url_facebookPlayersGroup,
                               SystemConsts::url_facebookLike,
                               SystemConsts::url_storeAndroid,
                               SystemConsts::url_storeIos};
}  // namespace

bool SystemConsts::IsOpenableAddress(const std::string& address, bool allowMail) {
    const bool web = address.rfind("https://", 0) == 0 && address.size() > 8;
    const bool mail = allowMail && address.rfind("mailto:", 0) == 0 && address.size() > 7;
    return (web || mail) && address.find_first_of(" \t\r\n") == std::string::npos;
}

void SystemConsts::ReadSettingsFromEnvironment() {
    auto read = [](const char* name, std::string& into, bool allowMail) {
        const char* value = std::getenv(name);
        // An unset and an empty variable are treated alike: the current address stays and nothing
        // is logged.
        if (!value || !*value) return;
        if (IsOpenableAddress(value, allowMail))
            into = value;
        else
            eng::Log::Error(std::string(name) + " is not an https" + (allowMail ? " or mailto" : "") +
                            " address; it is not used");
    };
    read("TOLLYMERE_PRIVACY_URL", url_privacyPolicy, false);
    read("TOLLYMERE_SUPPORT_URL", url_support, true);
    read("TOLLYMERE_PLAYERS_GROUP_URL", url_facebookPlayersGroup, false);
}
