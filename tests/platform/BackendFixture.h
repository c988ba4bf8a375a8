/*
 * Turns the backend client's callback calls into plain return values for tests. Each helper fills
 * a request and hands Await a function that starts the call; Await runs frames until one of the
 * two callbacks has filled an Answer. NewPlayer and Run go one step further and unwrap the result,
 * recording a test failure if an error came instead.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/services/backend/Client.h"
#include "platform/services/backend/LocalServer.h"
#include "tests/support/TestWorld.h"

// What came back for one backend call.
template <class T>
struct Answer {
    // Both are empty until a callback runs. Afterwards the one that is set tells success from
    // failure, so check it before reading.
    std::optional<T> result;
    std::optional<svc::backend::Error> error;
    bool arrived() const { return result.has_value() || error.has_value(); }
};

// T must be named by the caller of Await, since it cannot be deduced from the start function.
class BackendTest : public TestWorld {
protected:
    using Client = svc::backend::Client;
    using Error = svc::backend::Error;
    using ErrorCode = svc::backend::ErrorCode;
    using Fault = svc::backend::Fault;

    Client& client() { return Client::Default(); }

    // Starts a call through `start(onResult, onError)`, checks that nothing arrives inside the
    // call, and runs frames until the answer is there.
    template <class T, class Start>
    Answer<T> Await(Start start) {
        // Shared with both callbacks, so an answer that comes after Await has given up still
        // writes to live memory.
        auto answer = std::make_shared<Answer<T>>();
        start([answer](const T& r) { answer->result = r; }, [answer](const Error& e) { answer->error = e; });
        // Guards the rule that callbacks come on a later frame. A caller may thus finish its own
        // setup before the answer arrives.
        EXPECT_FALSE(answer->arrived()) << "answered inside the call";
        RunUntil([&] { return answer->arrived(); }, 10);
        EXPECT_TRUE(answer->arrived()) << "no answer";
        // After a timeout this copy has neither field set, and the test goes on with the failure
        // recorded.
        return *answer;
    }

    // Pass `on` to log in through a second client; null means the default one. With `create`
    // false, an id without an account is not asked to be created.
    Answer<svc::backend::LoginResult> LoginCustom(const std::string& id, bool create = true, Client* on = nullptr) {
        Client& c = on ? *on : client();
        svc::backend::LoginWithCustomIDRequest r;
        r.CustomId = id;
        r.CreateAccount = create;
        // Capturing by reference is fine here, because r and c live until Await has returned.
        return Await<svc::backend::LoginResult>([&](auto ok, auto err) { c.LoginWithCustomID(r, ok, err); });
    }

    // Logs in (creating the account) and answers the player id.
    std::string NewPlayer(const std::string& id, Client* on = nullptr) {
        auto a = LoginCustom(id, true, on);
        EXPECT_TRUE(a.result) << (a.error ? a.error->Report() : "");
        // A failed login gives an empty id and does not stop the test, as EXPECT is not fatal.
        return a.result ? a.result->PlayFabId : std::string();
    }

    // Uses the default client, so log in there first if the function needs a player.
    Answer<svc::backend::ExecuteCloudScriptResult> Execute(const std::string& function,
                                                           nlohmann::json parameter = nullptr) {
        svc::backend::ExecuteCloudScriptRequest r;
        r.FunctionName = function;
        r.FunctionParameter = std::move(parameter);
        r.GeneratePlayStreamEvent = true;
        return Await<svc::backend::ExecuteCloudScriptResult>(
            [&](auto ok, auto err) { client().ExecuteCloudScript(r, ok, err); });
    }

    // The function result of a call that must arrive as a result.
    nlohmann::json Run(const std::string& function, nlohmann::json parameter = nullptr) {
        auto a = Execute(function, std::move(parameter));
        EXPECT_TRUE(a.result) << (a.error ? a.error->Report() : "");
        // An error yields a null JSON value, the same as a function that returned null; the
        // recorded failure tells them apart.
        return a.result ? a.result->FunctionResult : nlohmann::json();
    }
};
