#pragma once
#include "platform/services/backend/Records.h"

// A catalog item picked by the store's filter, with its position among the picked ones.
struct CatalogItemHolder {
    svc::backend::CatalogItem item;
    int index = 0;
};
