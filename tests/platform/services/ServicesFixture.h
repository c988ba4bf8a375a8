#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/services/LocalServices.h"
#include "platform/services/backend/Client.h"
#include "tests/support/TestWorld.h"

// A test world with fresh local stand-ins of every service, wired to its local backend.
class ServicesTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        svc::LocalServicesOptions options;
        options.dataFolder = dataDir;
        options.storeSigningKey = "store-signing-key-of-the-test";
        options.backend = backend;
        services = svc::InstallLocalServices(options);
    }
    void TearDown() override {
        services = {};
        svc::ResetServices();
        TestWorld::TearDown();
    }

    // Runs frames until the slot holds a value; false when none came in `frames` frames.
    template <class T>
    bool Await(const std::shared_ptr<std::optional<T>>& slot, int frames = 10) {
        return RunUntil([&] { return slot->has_value(); }, frames);
    }

    svc::LocalServices services;
};
