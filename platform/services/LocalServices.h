#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/ads/LocalAdNetwork.h"
#include "platform/services/attribution/LocalAttribution.h"
#include "platform/services/device/LocalDevice.h"
#include "platform/services/push/LocalPushMessaging.h"
#include "platform/services/social/LocalSocialNetwork.h"
#include "platform/services/store/LocalStore.h"

namespace svc::backend {
class LocalServer;
}

namespace svc {

// The local stand-ins of every outside service, as installed.
struct LocalServices {
    std::shared_ptr<store::LocalStore> store;
    std::shared_ptr<ads::LocalAdNetwork> ads;
    std::shared_ptr<attribution::LocalAttribution> attribution;
    std::shared_ptr<social::LocalSocialNetwork> social;
    std::shared_ptr<push::LocalPushMessaging> push;
    std::shared_ptr<device::LocalDevice> device;
};

struct LocalServicesOptions {
    // The player's data folder; empty: the application's.
    std::filesystem::path dataFolder;
    // The store's receipt signing key (a setting); empty: a random key for this run.
    std::string storeSigningKey;
    // When given, it checks the store's receipts and takes the social network's tokens.
    std::shared_ptr<backend::LocalServer> backend;
};

// Installs a fresh stand-in of each service as the current one (a new run, or a new test).
LocalServices InstallLocalServices(LocalServicesOptions options = {});
// Drops every installed service; each is made afresh (a local stand-in) when next used.
void ResetServices();

}  // namespace svc
