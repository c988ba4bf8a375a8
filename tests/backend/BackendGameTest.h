#pragma once
#include <memory>
#include <optional>
#include <string>

#include "backend/KXPlayFabWriteResult.h"
#include "backend/PlayFabHelper.h"
#include "backend/PlayFabWriter.h"
#include "foundation/state/GameVars.h"
#include "platform/services/backend/LocalServer.h"
#include "platform/services/device/Device.h"
#include "tests/support/GameRunState.h"

// The game against the in-memory local backend, with helpers for the backend side of a test.
class BackendGameTest : public GameTestWorld {
protected:
    using Fault = svc::backend::Fault;
    static constexpr int kAlways = svc::backend::LocalServer::kAlways;

    // Runs the combined download and the frames until it reports; none when it never did.
    // The result lives on the heap: a download that reports after this returns (a retry) must not
    // write into a finished stack frame.
    std::optional<KXPlayFabWriteResult> DownloadCombined(bool getSaveState, int maxFrames = 30) {
        auto got = std::make_shared<std::optional<KXPlayFabWriteResult>>();
        PlayFabHelper::StartDownloadCombinedInfo_Timed(getSaveState,
                                                       [got](const KXPlayFabWriteResult& r) { *got = r; });
        RunUntil([&] { return got->has_value(); }, maxFrames);
        return *got;
    }
    // Runs frames until the client has no call in flight.
    void Settle(int maxFrames = 30) {
        RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, maxFrames);
        RunFrames(1);
    }
    // This device's account, created beforehand through another client (which stays logged in to
    // it for further calls); answers the account's id.
    std::string CreateThisDevicesAccount(svc::backend::Client& other) {
        other.SetTransport(backend);
        other.SetTitleId(PlayFabHelper::Client().TitleId());
        svc::backend::LoginWithAndroidDeviceIDRequest r;
        r.AndroidDeviceId = svc::device::Device::Current().DeviceId();
        r.CreateAccount = true;
        std::string id;
        other.LoginWithAndroidDeviceID(
            r, [&id](const svc::backend::LoginResult& res) { id = res.PlayFabId; }, nullptr);
        Settle();
        return id;
    }
    void SetSaveStateOnBackend(const std::string& playFabId, const std::string& text) {
        backend->SetPlayerData(playFabId, "SaveState", text, svc::backend::UserDataPermission::Public);
    }
    // A 64-bit date value this many ticks after this build's date.
    static int64_t BuildDatePlus(int64_t ticks) {
        const eng::DateTime build = GameVars::GetBuildDateTime();
        return eng::DateTime(build.Ticks() + ticks, eng::DateTimeKind::Utc).ToBinary();
    }
};

#include "platform/io/DateTime.h"
#include "platform/services/LocalServices.h"

// The same, with the social network's stand-in joined to the backend and logged in when asked.
class SocialBackendGameTest : public BackendGameTest {
protected:
    void SetUp() override {
        BackendGameTest::SetUp();
        svc::LocalServicesOptions options;
        options.dataFolder = dataDir;
        options.backend = backend;
        services = svc::InstallLocalServices(options);
    }
    void SocialInit() {
        bool ready = false;
        services.social->Init([&ready] { ready = true; });
        RunUntil([&ready] { return ready; }, 10);
    }
    // Initialises the social client and logs the player in to it; answers the token text.
    std::string SocialLogIn() {
        auto& social = *services.social;
        SocialInit();
        bool loggedIn = false;
        social.LogInWithReadPermissions(PlayFabHelper::GetFacebookLoginStrings(),
                                        [&loggedIn](const svc::social::LoginResult&) { loggedIn = true; });
        RunUntil([&loggedIn] { return loggedIn; }, 10);
        auto token = social.CurrentAccessToken();
        return token ? token->tokenString : std::string();
    }
    svc::LocalServices services;
};
