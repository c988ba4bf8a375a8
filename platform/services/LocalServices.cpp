/*
 * Builds the local services and installs them as the current ones. Everything is constructed and
 * linked to the optional backend first and installed afterwards, and the returned struct shares
 * ownership of the same objects.
 */
#include "platform/services/LocalServices.h"

#include "platform/engine/Engine.h"
#include "platform/services/backend/LocalServer.h"

namespace svc {

LocalServices InstallLocalServices(LocalServicesOptions options) {
    // Two of the services are given their own subfolder of this one, local-store and local-device.
    std::filesystem::path data =
        options.dataFolder.empty() ? std::filesystem::path(eng::Application::persistentDataPath()) : options.dataFolder;
    LocalServices s;
    store::LocalStore::Options storeOptions;
    storeOptions.folder = data / "local-store";
    storeOptions.signingKey = options.storeSigningKey;
    s.store = std::make_shared<store::LocalStore>(std::move(storeOptions));
    s.ads = std::make_shared<ads::LocalAdNetwork>();
    s.attribution = std::make_shared<attribution::LocalAttribution>();
    s.social = std::make_shared<social::LocalSocialNetwork>();
    s.push = std::make_shared<push::LocalPushMessaging>();
    s.device = std::make_shared<device::LocalDevice>(device::LocalDevice::Options{data / "local-device"});
    // Without a backend this wiring is skipped; the store must exist by now because it supplies
    // the verifier.
    if (options.backend) {
        options.backend->SetReceiptVerifier(s.store->ReceiptVerifier());
        s.social->RegisterTokensWith(options.backend);
    }
    store::Store::Install(s.store);
    ads::AdNetwork::Install(s.ads);
    attribution::Attribution::Install(s.attribution);
    social::SocialNetwork::Install(s.social);
    push::PushMessaging::Install(s.push);
    device::Device::Install(s.device);
    return s;
}

// Clears the six current services; objects still held through a LocalServices struct stay alive.
void ResetServices() {
    store::Store::Install(nullptr);
    ads::AdNetwork::Install(nullptr);
    attribution::Attribution::Install(nullptr);
    social::SocialNetwork::Install(nullptr);
    push::PushMessaging::Install(nullptr);
    device::Device::Install(nullptr);
}

}  // namespace svc
