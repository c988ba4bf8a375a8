#pragma once
#include <string>
#include <vector>

#include "platform/services/backend/Records.h"

// The backend store catalog, as last downloaded: everything the backend can grant or sell.
class CatalogSys {
public:
    static std::vector<svc::backend::CatalogItem> catalogItems;

    static void ClearCatalog() { catalogItems.clear(); }
    static bool IsCatalogAvailable() { return !catalogItems.empty(); }
    // The first item with exactly that id; none when there is none.
    static const svc::backend::CatalogItem* GetCatalogItem(const std::string& id);
    static bool CatalogItemExists(const std::string& id) { return GetCatalogItem(id) != nullptr; }
};
