/*
 * Picks the tuning record in a fixed order: an accepted RS1 container first, then a copy of the
 * built-in one made on demand, then code defaults. GetABData chooses the record inside a container
 * at each call. A downloaded container has to parse, pass the gameplay checks and be dated after
 * the build; a refusal at any step leaves the container in use untouched.
 */
#include "foundation/state/RemoteSettings.h"

#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettingsDB.h"
#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"
#include "platform/io/Json.h"

std::unique_ptr<RemoteSettingsDataContainer> RemoteSettings::settingsInstance;
bool RemoteSettings::firstTime = true;
std::unique_ptr<RemoteSettingsDataContainer> RemoteSettings::titleDataRemoteSettings;

namespace {
bool missingAssetLogged = false;
// Reset() alone does not clear the log flag, so the registered entry does both.
const ResetRegistry::Entry resets{"RemoteSettings", [] {
                                      RemoteSettings::Reset();
                                      missingAssetLogged = false;
                                  }};
}  // namespace

const RemoteSettingsData2& RemoteSettings::Settings() {
    // An accepted container replaces the built-in one whole; the two are never merged field by
    // field.
    if (titleDataRemoteSettings) return titleDataRemoteSettings->GetABData();
    // If the database is not there yet, firstTime stays true and the next call tries again.
    if (firstTime || !settingsInstance) {
        if (const RemoteSettingsDB* db = RemoteSettingsDB::Get()) {
            settingsInstance = std::make_unique<RemoteSettingsDataContainer>(db->defaults.Clone());
            firstTime = false;
            // The built-in values can't be refused; the game holds them in range as it plays.
            for (const auto* half : {&settingsInstance->remoteSettingsA, &settingsInstance->remoteSettingsB})
                for (const auto& problem : half->FindGameplayProblems())
                    eng::Log::Error("RemoteSettings: built-in tuning: " + problem);
        }
    }
    if (!settingsInstance) {
        // Every build ships the asset; without it the game runs on code defaults rather than crash.
        static const RemoteSettingsData2 kCodeDefaults;
        if (!missingAssetLogged)
            eng::Log::Error("RemoteSettings: no RemoteSettingsDB asset; using all-zero tuning values");
        missingAssetLogged = true;
        return kCodeDefaults;
    }
    return settingsInstance->GetABData();
}

bool RemoteSettings::AcceptTitleDataContainer(std::string_view text) {
    RemoteSettingsDataContainer probe;
    if (!eng::json::FromJson(probe, text)) {
        eng::Log::Warning("RemoteSettings: the RS1 container is malformed; the tuning values stay as they are");
        return false;
    }
    // Both halves must pass, not just the one in use, because a new A/B value can switch halves
    // later.
    for (const auto* half : {&probe.remoteSettingsA, &probe.remoteSettingsB}) {
        const auto problems = half->FindGameplayProblems();
        if (problems.empty()) continue;
        eng::Log::Warning("RemoteSettings: the RS1 container is refused: " + problems.front());
        return false;
    }
    const eng::DateTime published = eng::DateTime::FromBinary(probe.timeStamp);
    // An equal time stamp is refused as well, so a build keeps its own values against a container
    // of the same moment.
    if (published <= GameVars::GetBuildDateTime()) {
        eng::Log::Info("RemoteSettings: RS1 " + published.ToString() + " is not newer than this build; not used");
        return false;
    }
    // Read afresh into a new container, so fields missing from the text take code defaults.
    auto accepted = std::make_unique<RemoteSettingsDataContainer>();
    eng::json::FromJson(*accepted, text);
    // This destroys the container accepted before, so don't hold a reference from Settings()
    // across this call.
    titleDataRemoteSettings = std::move(accepted);
    eng::Log::Info("RemoteSettings: using RS1 of " + published.ToString());
    return true;
}

void RemoteSettings::Reset() {
    // References obtained from Settings() into either container end here.
    settingsInstance.reset();
    firstTime = true;
    titleDataRemoteSettings.reset();
}
