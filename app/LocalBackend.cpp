#include "app/LocalBackend.h"

#include <cstdlib>
#include <filesystem>

#include "backend/PlayFabLoginService.h"
#include "backend/SystemConsts.h"
#include "economy/AppsFlyerController.h"
#include "economy/MaxSDKHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/services/LocalServices.h"
#include "platform/services/backend/Client.h"

namespace {
std::shared_ptr<svc::backend::LocalServer>& Current() {
    static std::shared_ptr<svc::backend::LocalServer> server;
    return server;
}
}  // namespace

bool LocalBackend::Open(const std::string& dataDir) {
    const std::filesystem::path folder = std::filesystem::path(dataDir) / "local-backend";
    eng::Files::CreateDirectories(folder);
    svc::backend::LocalServer::Options options;
    options.databasePath = (folder / "backend.db").string();
    options.seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");

    if (const char* forced = std::getenv("TOLLYMERE_TITLE_ID"); forced && *forced) {
        SystemConsts::titleID = forced;
    } else if (auto it = options.seed.find("titleId"); it != options.seed.end() && it->is_string()) {
        SystemConsts::titleID = it->get<std::string>();
    }

    MaxSDKHandler::ReadSettingsFromEnvironment();
    AppsFlyerController::ReadSettingsFromEnvironment();

    auto server = std::make_shared<svc::backend::LocalServer>(std::move(options));
    Current() = server;
    svc::backend::Client::Default().SetTransport(server);
    // The other services' stand-ins, joined to this backend: it checks the store's receipts and
    // takes the social network's logins.
    svc::LocalServicesOptions services;
    services.dataFolder = dataDir;
    if (const char* key = std::getenv("TOLLYMERE_STORE_SIGNING_KEY"); key && *key) services.storeSigningKey = key;
    services.backend = server;
    svc::LocalServices installed = svc::InstallLocalServices(std::move(services));
    // The store sells what the title's catalog prices in real money, as its console would list it.
    installed.store->ListCatalog(server->Catalog());
    // A screen entered without the title screen logs in with what the client already holds.
    PlayFabLoginService::InitPlayfab();
    if (!server->IsPersistent()) {
        eng::Log::Error("LocalBackend: " + folder.string() + "/backend.db could not be opened; this run's account is not kept");
        return false;
    }
    return true;
}

std::shared_ptr<svc::backend::LocalServer> LocalBackend::Server() { return Current(); }

void LocalBackend::Close() {
    svc::backend::Client::Default().SetTransport(nullptr);
    svc::ResetServices();
    Current().reset();
}
