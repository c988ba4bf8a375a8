#include "foundation/core/ResetRegistry.h"

namespace {
struct Registration {
    int id;
    std::string owner;
    std::function<void()> reset;
};

// Filled during static initialisation from every file, so it must exist before its first use; never
// destroyed, since statics that unregister may be destroyed after it.
std::vector<Registration>& Registrations() {
    static auto* all = new std::vector<Registration>();
    return *all;
}
int g_lastId = 0;
}  // namespace

int ResetRegistry::Add(std::string owner, std::function<void()> reset) {
    Registrations().push_back({++g_lastId, std::move(owner), std::move(reset)});
    return g_lastId;
}

void ResetRegistry::Remove(int id) {
    std::erase_if(Registrations(), [id](const Registration& r) { return r.id == id; });
}

void ResetRegistry::ResetAll() {
    // By index: a reset may touch a definition slot for the first time, which registers it here.
    auto& all = Registrations();
    for (size_t i = 0; i < all.size(); ++i) {
        auto reset = all[i].reset;
        reset();
    }
}

std::vector<std::string> ResetRegistry::Owners() {
    std::vector<std::string> owners;
    for (const auto& r : Registrations()) owners.push_back(r.owner);
    return owners;
}
