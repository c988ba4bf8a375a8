#include "app/LocalBackend.h"

#include <cstdlib>
#include <filesystem>

#include "backend/PlayFabLoginService.h"
#include "backend/SystemConsts.h"
#include "backend/UI_Social_SendCodes.h"
#include "economy/AppsFlyerController.h"
#include "economy/MaxSDKHandler.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/media/ImageCache.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/services/LocalServices.h"
#include "platform/services/backend/Client.h"
#include "platform/services/device/LocalDevice.h"

namespace {
std::shared_ptr<svc::backend::LocalServer>& Current() {
    static std::shared_ptr<svc::backend::LocalServer> server;
    return server;
}
std::string& CurrentProblem() {
    static std::string problem;
    return problem;
}
// Only the handle and its problem: the client's transport and the services belong to whoever
// installed them.
const ResetRegistry::Entry resets{"LocalBackend", [] {
                                      Current().reset();
                                      CurrentProblem().clear();
                                  }};
}  // namespace

bool LocalBackend::Open(const std::string& dataDir) {
    // Two data folders on one backend folder are two devices of one backend.
    const char* shared = std::getenv("TOLLYMERE_BACKEND_DIR");
    const std::filesystem::path folder =
        shared && *shared ? std::filesystem::path(shared) : std::filesystem::path(dataDir) / "local-backend";
    eng::Files::CreateDirectories(folder);
    svc::backend::LocalServer::Options options;
    options.databasePath = (folder / "backend.db").string();
    options.seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    // The seed names no content store: the game events' pictures are served from the content folder.
    if (!options.seed.contains("contentBaseUrl")) {
        const std::string files =
            std::filesystem::absolute(eng::Application::contentPath() + "/backend/files/").lexically_normal().string();
        options.contentBaseUrl = "file://" + files;
        // The image cache fetches file addresses from this folder only.
        ImageCache::localContentFolder = files;
    }

    if (const char* forced = std::getenv("TOLLYMERE_TITLE_ID"); forced && *forced) {
        SystemConsts::titleID = forced;
    } else if (auto it = options.seed.find("titleId"); it != options.seed.end() && it->is_string()) {
        SystemConsts::titleID = it->get<std::string>();
    }

    SystemConsts::ReadSettingsFromEnvironment();
    MaxSDKHandler::ReadSettingsFromEnvironment();
    // The addresses the referral code is shared with, chosen by whoever operates the game.
    if (const char* store = std::getenv("TOLLYMERE_STORE_PAGE_URL"); store && *store)
        GameVars::storePageAddress = store;
    if (const char* tweet = std::getenv("TOLLYMERE_TWEET_INTENT_URL"); tweet && *tweet)
        UI_Social_SendCodes::tweetIntentAddress = tweet;
    AppsFlyerController::ReadSettingsFromEnvironment();

    auto server = std::make_shared<svc::backend::LocalServer>(std::move(options));
    Current() = server;
    svc::backend::Client::Default().SetTransport(server);
    // Playing on would make a new account over the player's: stop here, with nothing written.
    CurrentProblem() = server->StoreProblem();
    if (CurrentProblem().empty())
        CurrentProblem() = svc::device::LocalDevice::KeptIdProblem(std::filesystem::path(dataDir) / "local-device");
    if (!CurrentProblem().empty()) {
        eng::Log::Error("LocalBackend: " + CurrentProblem() + "; the store could not be opened for this player");
        return false;
    }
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
        eng::Log::Error("LocalBackend: " + folder.string() +
                        "/backend.db could not be opened; this run's account is not kept");
        return false;
    }
    return true;
}

std::shared_ptr<svc::backend::LocalServer> LocalBackend::Server() { return Current(); }

const std::string& LocalBackend::Problem() { return CurrentProblem(); }

void LocalBackend::Close() {
    svc::backend::Client::Default().SetTransport(nullptr);
    svc::ResetServices();
    Current().reset();
    CurrentProblem().clear();
    ImageCache::localContentFolder.clear();
}
