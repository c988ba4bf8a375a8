#pragma once
#include <optional>

#include "economy/LootBoxTypeDefInner.h"
#include "platform/io/Json.h"

// A prize table: its built-in contents and, for the run, the backend's replacement.
struct LootBoxTypeDef {
    LootBoxTypeDefInner inner;
    std::optional<LootBoxTypeDefInner> innerFromServer;  // never saved
    RECORD(LootBoxTypeDef, inner)

    // The contents every read goes through.
    const LootBoxTypeDefInner& Data() const { return innerFromServer ? *innerFromServer : inner; }
    const std::vector<LootBoxItemDef>& GetItems() const { return Data().items; }
};
