#pragma once
#include <string>

#include "app/GameContent.h"
#include "economy/CatalogSys.h"
#include "economy/IAP.h"
#include "economy/scenes/PurchasingContent.h"
#include "tests/backend/BackendGameTest.h"
#include "tests/support/GameRunState.h"

// A logged-in player with the seed's catalog downloaded and listed with the store stand-in.
class StoreBackendTest : public SocialBackendGameTest {
protected:
    using Outcome = svc::store::LocalStore::PurchaseOutcome;

    void SetUp() override {
        SocialBackendGameTest::SetUp();
        RegisterContent();
        player = LogIn("store-device");
        bool got = false;
        PlayFabHelper::DownloadCatalog_Timed([&got] { got = true; });
        RunUntil([&got] { return got; });
        services.store->ListCatalog(CatalogSys::catalogItems);
    }
    bool InitStore() {
        IAP::Inst()->NotifyBeenLoggedIn();
        return RunUntil([] { return IAP::IsInitialized(); }, 30);
    }
    // Registers what the tests open, before the player logs in.
    virtual void RegisterContent() {}
    std::string player;
};

// The same, with the store's screens and templates registered.
class StoreTestWorld : public StoreBackendTest {
protected:
    void RegisterContent() override {
        tollymere::RegisterSharedTemplates();
        PurchasingContent::RegisterScene();
    }
};
