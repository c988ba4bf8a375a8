#pragma once
#include <string>
#include <vector>

#include "economy/CatalogSys.h"
#include "economy/CurrencySys.h"
#include "menus/UI_Shop.h"
#include "platform/services/LocalServices.h"
#include "tests/menus/MenusTestWorld.h"

// The menus' world with the store stand-in joined to the backend, the catalog downloaded and listed.
class ShopTestWorld : public MenusTestWorld {
protected:
    void SetUp() override;

    UI_Shop* Shop() { return eng::FindObjectOfType<UI_Shop>(); }
    // Opens the shop and runs until its tab is shown (the store has up to 1000 frames to get ready).
    void OpenShop();
    // The list as it reads: "title:Premium", then each row's item ids.
    std::vector<std::string> Listing();
    UI_ShopItem* Item(const std::string& id);
    // Presses the item through the hit test.
    bool Press(const std::string& id);
    // The clips of sounds playing now.
    static std::vector<std::string> Sounding();
    // The balance on the server and in the save state.
    void SetBalance(CurrencyType type, int amount);

    svc::LocalServices services;
};
