/*
 * Looks up items in the downloaded catalog and asks RemoteSettings which are on sale. The two
 * sources are independent, so an id can be active without being in the catalog.
 */
#include "economy/CatalogSys.h"

#include "backend/PlayFabHelper.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/RemoteSettings.h"
#include "platform/engine/Log.h"

std::vector<svc::backend::CatalogItem> CatalogSys::catalogItems;

namespace {
const ResetRegistry::Keep kept{"CatalogSys", CatalogSys::catalogItems};
}  // namespace

const svc::backend::CatalogItem* CatalogSys::GetCatalogItem(const std::string& id) {
    // The returned pointer aims into catalogItems and is lost once that list is cleared or
    // refilled.
    for (const auto& item : catalogItems)
        if (item.ItemId == id) return &item;
    return nullptr;
}

void CatalogSys::DownloadCatalogIfNeeded(std::function<void()> doneCallback) {
    // An empty catalog counts as not downloaded, so the next call tries again.
    if (IsCatalogAvailable()) {
        if (doneCallback) doneCallback();
        return;
    }
    PlayFabHelper::DownloadCatalog_Timed(std::move(doneCallback));
}

bool CatalogSys::IsInActiveCatalog(const std::string& id) {
    return RemoteSettings::Settings().activeCatalog.IsItemActive(id);
}

std::string CatalogSys::GetActiveSpecialOfferID() {
    return RemoteSettings::Settings().activeCatalog.activeSpecialOfferItemID;
}
