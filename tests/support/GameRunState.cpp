#include "tests/support/GameRunState.h"

#include "backend/PlayFabHelper.h"
#include "backend/PlayFabWriter.h"
#include "economy/CatalogSys.h"
#include "economy/IAP.h"
#include "economy/CurrencyDB.h"
#include "economy/ConsumableItemDef.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/ui/Canvas.h"
#include "economy/InventoryItemDB.h"
#include "economy/InventorySys.h"
#include "economy/ItemCollator.h"
#include "economy/LootBoxDB.h"
#include "economy/PowerupSys.h"
#include "economy/ShopItemDB.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/AutoSaver.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "platform/services/LocalServices.h"
#include "progression/UnlocksDB.h"

void ResetGameRunState() {
    GameVars::ResetRunState();
    AutoSaver::ResetRunState();
    RemoteSettings::Reset();
    UnlocksDB::Unload();
    GlobalDatabase::Unload();
    LootBoxDB::Unload();
    CurrencyDB::Unload();
    PlayFabHelper::ResetRunState();
    PlayFabWriter::ResetRunState();
    InventorySys::inventoryCache.reset();
    CatalogSys::ClearCatalog();
    IAP::ResetRunState();
    InventoryItemDB::Unload();
    ShopItemDB::Unload();
    DefLibrary<ConsumableItemDef>::Reset();
    PowerupSys::ClearRandPowerupCache();
    ItemCollator::sources = {};
    svc::ResetServices();
    eng::Application::screenWidth = 1080;
    eng::Application::screenHeight = 1920;
    eng::Application::targetFrameRate = 60;
    eng::Application::sleepTimeout = -1;
    eng::Application::multiTouchEnabled = true;
}

RemoteSettingsData2& PublishedTuning() {
    if (!RemoteSettings::titleDataRemoteSettings) {
        auto published = std::make_unique<RemoteSettingsDataContainer>();
        published->remoteSettingsA = published->remoteSettingsB = RemoteSettings::Settings();
        RemoteSettings::titleDataRemoteSettings = std::move(published);
    }
    return GameVars::saveState.systemInfo.abTestValue == 1 ? RemoteSettings::titleDataRemoteSettings->remoteSettingsA
                                                           : RemoteSettings::titleDataRemoteSettings->remoteSettingsB;
}

void GameTestWorld::SetUp() {
    TestWorld::SetUp();
    ResetGameRunState();
    eng::Time::SetTimeScale(1);
}

void GameTestWorld::TearDown() {
    ResetGameRunState();
    TestWorld::TearDown();
}

std::string GameTestWorld::LogIn(const std::string& customId, bool createAccount) {
    auto& service = GameVars::loginService;
    std::string id;
    bool answered = false;
    service.OnLoginSuccess = [&](const svc::backend::LoginResult& result) {
        id = result.PlayFabId;
        PlayFabHelper::currentLoggedInPlayFabID = result.PlayFabId;
        answered = true;
    };
    service.OnPlayFabError = [&](const svc::backend::Error&) { answered = true; };
    service.LogInCustomID(customId, createAccount);
    RunUntil([&] { return answered; }, 30);
    service.OnLoginSuccess = nullptr;
    service.OnPlayFabError = nullptr;
    return id;
}

UI_GenericSetup* AddPlainScreenSetup(bool popupContainer) {
    auto* root = eng::GameObject::Create("Screen");
    root->AddComponent<eng::Canvas>();
    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    setup->usePopupContainer = popupContainer;
    return setup;
}
