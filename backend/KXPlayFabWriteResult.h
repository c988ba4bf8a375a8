#pragma once
#include <string>

// What a retried backend write reports to its caller, once, on success.
struct KXPlayFabWriteResult {
    bool success = false;
    int numAttempts = 0;  // 1 + the failed sends that scheduled an automatic retry
    // "Success:True attempts:1"
    std::string ToString() const {
        return std::string("Success:") + (success ? "True" : "False") + " attempts:" + std::to_string(numAttempts);
    }
};
