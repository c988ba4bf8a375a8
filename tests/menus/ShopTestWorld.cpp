/*
 * Drives the shop screen against local services that share the test backend, so a purchase, a
 * balance and the shown list can all be checked from one test. Set-up installs the services and
 * waits for the catalog. After that OpenShop has to run before Listing, Item or Press, because
 * these read the live shop object.
 */
#include "tests/menus/ShopTestWorld.h"

#include "backend/PlayFabHelper.h"
#include "bingo/scenes/BingoGameplayContent.h"
#include "economy/CurrencyDB.h"
#include "foundation/audio/AudioSys.h"
#include "menus/UI_ShopHorizontalGroup.h"
#include "platform/ui/EventSystem.h"

void ShopTestWorld::SetUp() {
    MenusTestWorld::SetUp();
    BingoGameplayContent::RegisterTemplates();  // the dauber models and bingo popups
    svc::LocalServicesOptions options;
    options.dataFolder = dataDir;
    options.backend = backend;
    services = svc::InstallLocalServices(options);
    // The download answers through a callback, so frames are run until it has fired; the store is
    // handed CatalogSys::catalogItems after that.
    bool got = false;
    PlayFabHelper::DownloadCatalog_Timed([&got] { got = true; });
    ASSERT_TRUE(RunUntil([&got] { return got; }));
    services.store->ListCatalog(CatalogSys::catalogItems);
}

void ShopTestWorld::OpenShop() {
    Open(SystemConsts::scene_shop);
    // The shop object can exist before a tab is chosen, so a non-negative currentTab is awaited
    // too.
    ASSERT_TRUE(RunUntil([&] { return Shop() && Shop()->currentTab >= 0; }, 1100));
    Settle();
    RunFrames(2);
}

std::vector<std::string> ShopTestWorld::Listing() {
    std::vector<std::string> rows;
    for (eng::Transform* child : Shop()->itemsParentTransform->children()) {
        eng::GameObject* go = child->gameObject();
        if (auto* title = go->GetComponent<UI_ShopScrollerTitle>()) {
            rows.push_back("title:" + title->titleText->text);
            continue;
        }
        std::string row;
        // Ids are joined with commas, so a row with items a and b reads "a,b". A child without
        // items still adds an empty row.
        for (eng::Transform* itemT : child->children())
            if (auto* item = itemT->gameObject()->GetComponent<UI_ShopItem>())
                row += (row.empty() ? "" : ",") + item->def->uniqueIDString;
        rows.push_back(row);
    }
    return rows;
}

UI_ShopItem* ShopTestWorld::Item(const std::string& id) {
    for (auto& ref : Shop()->allShopItems)
        if (auto* item = ref.Get(); item && item->def && item->def->uniqueIDString == id) return item;
    return nullptr;
}

bool ShopTestWorld::Press(const std::string& id) {
    UI_ShopItem* item = Item(id);
    if (!item) return false;
    // The item's own texts lie over its middle; its title is part of the press.
    eng::GameObject* hit = eng::ui::Click(item->titleText->gameObject());
    const bool reached = hit && hit->transform()->IsChildOf(item->transform());
    RunFrames(1);
    return reached;
}

std::vector<std::string> ShopTestWorld::Sounding() {
    std::vector<std::string> clips;
    AudioSys* audio = AudioSys::instance();
    if (!audio) return clips;
    for (eng::AudioSource* source : audio->oneShot_audioSources)
        if (source && source->isPlaying() && source->playingClip()) clips.push_back(source->playingClip()->name);
    return clips;
}

void ShopTestWorld::SetBalance(CurrencyType type, int amount) {
    // The backend knows a currency by the code in its def, the local state by the enum value.
    const CurrencyDef* def = CurrencyDB::Get()->GetCurrencyDef(type);
    backend->SetBalance(player, def->playfabCurrencyCode, amount);
    CurrencySys::SetCurrencyLocal(type, amount);
}
