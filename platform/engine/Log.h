#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The game's log. Every line also raises the message event that the log collector listens to.
class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Write(LogType type, const std::string& message, const std::string& stackTrace = "");

    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Recent lines, newest last, for tests and the log panel; bounded.
    struct Line {
        LogType type;
        std::string message;
    };
    static const std::vector<Line>& Recent();
    static void ClearRecent();
    static bool Contains(const std::string& fragment);
    static int Count(const std::string& fragment);

    // Echo to stderr (off by default so tests stay quiet; TOLLYMERE_LOG=1 turns it on).
    static void SetEcho(bool echo);
};

}  // namespace eng
