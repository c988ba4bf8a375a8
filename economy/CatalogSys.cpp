#include "economy/CatalogSys.h"

std::vector<svc::backend::CatalogItem> CatalogSys::catalogItems;

const svc::backend::CatalogItem* CatalogSys::GetCatalogItem(const std::string& id) {
    for (const auto& item : catalogItems)
        if (item.ItemId == id) return &item;
    return nullptr;
}
