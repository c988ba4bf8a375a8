/*
 * Remembers where each (kind, name) pair was first registered and collects a message for each
 * refused repeat. NoteRegistration fills both tables, DuplicateRegistrations reads the messages,
 * and ForgetRegistrations empties both for one kind.
 */
#include "platform/engine/Registration.h"

#include <map>
#include <utility>

#include "platform/engine/Log.h"

namespace eng {
namespace {
struct Registrations {
    std::map<std::pair<std::string, std::string>, std::string> places;  // (kind, name) -> place
    std::vector<std::pair<std::string, std::string>> duplicates;        // (kind, message)
};
// Built on first call, so it is ready even for registrations made while other files' globals are
// being initialised.
Registrations& R() {
    static Registrations r;
    return r;
}

// file:line, the file relative to the source tree.
std::string Place(const std::source_location& where) {
    std::string file = where.file_name();
#ifdef TOLLYMERE_SOURCE_DIR
    const std::string root = std::string(TOLLYMERE_SOURCE_DIR) + "/";
    if (file.rfind(root, 0) == 0) file.erase(0, root.size());
#endif
    // Ninja names sources relative to the build folder inside the tree ("../../bingo/...").
    while (file.rfind("../", 0) == 0) file.erase(0, 3);
    return file + ":" + std::to_string(where.line());
}
}  // namespace

std::vector<std::string> DuplicateRegistrations() {
    std::vector<std::string> out;
    for (const auto& [kind, message] : R().duplicates) out.push_back(message);
    return out;
}

namespace detail {
bool NoteRegistration(const char* kind, const std::string& name, const std::source_location& where) {
    const std::string place = Place(where);
    // emplace leaves an existing entry as it is, so on a clash it->second is still the first
    // place.
    auto [it, added] = R().places.emplace(std::make_pair(std::string(kind), name), place);
    if (added) return true;
    std::string message =
        std::string("The ") + kind + " '" + name + "' is registered twice: at " + it->second + " and at " + place;
    Log::Error(message);
    R().duplicates.emplace_back(kind, std::move(message));
    return false;
}

void ForgetRegistrations(const char* kind) {
    auto& r = R();
    // erase returns the following iterator, which keeps the walk valid after a removal.
    for (auto it = r.places.begin(); it != r.places.end();)
        it = it->first.first == kind ? r.places.erase(it) : std::next(it);
    std::erase_if(r.duplicates, [kind](const auto& d) { return d.first == kind; });
}
}  // namespace detail

}  // namespace eng
