/*
 * Checks that a log listener receives messages of different levels in order, and nothing more once
 * its id is removed.
 */
#include <gtest/gtest.h>
#include "platform/engine/Log.h"

TEST(Log, ListenersSeeEveryLine) {
    std::vector<std::string> seen;
    int id = eng::Log::AddListener([&](const std::string& m, const std::string&, eng::LogType) { seen.push_back(m); });
    eng::Log::Info("one");
    eng::Log::Error("two");
    eng::Log::RemoveListener(id);
    eng::Log::Info("three");
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}
