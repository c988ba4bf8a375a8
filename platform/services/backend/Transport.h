#pragma once
#include <functional>
#include <string>

namespace svc::backend {

// What came back for one call.
struct Reply {
    bool reached = true;  // false: no answer at all (connection lost, time-out)
    int httpCode = 200;
    std::string body;     // the answer's JSON envelope
    std::string failure;  // why there was no answer, when !reached
};

using ReplyHandler = std::function<void(Reply)>;

// The way to a backend. A call is named by its API ("LoginWithCustomID", "ExecuteCloudScript") and
// carries its request as JSON text and the session ticket of the caller (empty before a login).
// `reply` runs at most once, on the frame-loop thread; it may run inside Call. The client hands
// every answer on to a later frame itself.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void Call(const std::string& api, const std::string& body, const std::string& sessionTicket,
                      ReplyHandler reply) = 0;
};

}  // namespace svc::backend
