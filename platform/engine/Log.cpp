/*
 * Keeps recent messages in memory and passes new ones to registered listeners, with an optional
 * echo to stderr. Info, Warning and Error all end in Write, which records first, then echoes, then
 * notifies. The state they share sits in one LogState reached through S().
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace eng {
namespace {
struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    std::vector<Log::Line> recent;
    bool echo = std::getenv("TOLLYMERE_LOG") != nullptr;
    bool inWrite = false;
};
// Built on first use, so code that logs during static initialisation finds it ready.
LogState& S() {
    static LogState s;
    return s;
}
constexpr size_t kMaxRecent = 4000;
const char* TypeName(LogType t) {
    switch (t) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Exception: return "exception";
        default: return "info";
    }
}
}  // namespace

void Log::Info(const std::string& message) { Write(LogType::Log, message); }
void Log::Warning(const std::string& message) { Write(LogType::Warning, message); }
void Log::Error(const std::string& message) { Write(LogType::Error, message); }

void Log::Write(LogType type, const std::string& message, const std::string& stackTrace) {
    auto& s = S();
    // Drops the older half in one go, so few writes pay for the shift: a write at 4000 lines
    // erases 2000 and leaves 2001.
    if (s.recent.size() >= kMaxRecent) s.recent.erase(s.recent.begin(), s.recent.begin() + kMaxRecent / 2);
    s.recent.push_back({type, message});
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", TypeName(type), message.c_str());
    if (s.inWrite) return;  // a listener that logs must not recurse forever
    s.inWrite = true;
    // Walks a copy, since a listener may add or remove listeners; such a change counts from the
    // next message.
    auto copy = s.listeners;
    for (auto& [id, fn] : copy) {
        if (fn) fn(message, stackTrace, type);
    }
    s.inWrite = false;
}

int Log::AddListener(Listener listener) {
    auto& s = S();
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}
void Log::RemoveListener(int id) { S().listeners.erase(id); }
const std::vector<Log::Line>& Log::Recent() { return S().recent; }
void Log::ClearRecent() { S().recent.clear(); }
bool Log::Contains(const std::string& fragment) { return Count(fragment) > 0; }
int Log::Count(const std::string& fragment) {
    int n = 0;
    for (auto& l : S().recent)
        if (l.message.find(fragment) != std::string::npos) ++n;
    return n;
}
void Log::SetEcho(bool echo) { S().echo = echo; }

}  // namespace eng
