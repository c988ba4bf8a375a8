#pragma once
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/backend/BackendData.h"
#include "platform/services/backend/Records.h"

namespace svc::backend {

// A function's refusal: answered as a result whose "error" says why; its changes are rolled back.
class FunctionRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FunctionContext {
    BackendData& data;
    const std::string& player;  // the caller, from the session
    UtcTime now;
    std::mt19937_64& random;
    std::vector<LogStatement>& logs;
};

// The title's server-side functions, run by name with the server's own checks. Each answers a
// JSON object; those with an "error" field answer it empty on success.
class ServerFunctions {
public:
    static bool Has(const std::string& name);
    // Throws FunctionRefused (and ApiError from the store) on a refusal.
    static nlohmann::json Run(const std::string& name, const nlohmann::json& parameter, FunctionContext& ctx);

    // A referral code for a player id: 13 base-32 characters and a check character. Empty for a
    // text that is not a player id.
    static std::string EncodeVoucher(const std::string& playerId);
    // The player id of a code; dashes, spaces and letter case don't matter. None for a bad code.
    static std::optional<std::string> DecodeVoucher(const std::string& code);
};

}  // namespace svc::backend
