#pragma once
#include <source_location>
#include <string>
#include <vector>

namespace eng {

// Every scene and template name is registered once. A second registration of a name is refused
// (the first builder stays) and remembered with both places, so start-up can stop and name them
// instead of letting the order of the calls decide which builder wins.
std::vector<std::string> DuplicateRegistrations();

namespace detail {
// Notes kind ("scene", "template") and name as registered at where; false, with one log line
// naming both places, when the name is registered already.
bool NoteRegistration(const char* kind, const std::string& name, const std::source_location& where);
void ForgetRegistrations(const char* kind);
}  // namespace detail

}  // namespace eng
