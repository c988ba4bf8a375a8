#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/backend/Records.h"

// The backend store catalog as last downloaded, and which of its items the tuning puts on sale.
class CatalogSys {
public:
    static std::vector<svc::backend::CatalogItem> catalogItems;

    static const svc::backend::CatalogItem* GetCatalogItem(const std::string& id);
    static bool CatalogItemExists(const std::string& id) { return GetCatalogItem(id) != nullptr; }
    static bool IsCatalogAvailable() { return !catalogItems.empty(); }
    // Calls back at once when the catalog is there, else after a download (which may fail).
    static void DownloadCatalogIfNeeded(std::function<void()> doneCallback);
    static void ClearCatalog() { catalogItems.clear(); }
    static bool IsInActiveCatalog(const std::string& id);
    static std::string GetActiveSpecialOfferID();
};
