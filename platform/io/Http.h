#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace eng {

// One GET request. It completes on a later frame (never inside Get); failed() and error() tell a
// network, HTTP or file error. The body is the bytes exactly as served.
class HttpGet : public AsyncOperation {
public:
    ~HttpGet();
    const std::string& url() const { return url_; }
    long responseCode() const { return responseCode_; }
    const std::vector<uint8_t>& body() const { return body_; }

private:
    friend class Http;
    struct Transfer;
    std::string url_;
    long responseCode_ = 0;
    std::vector<uint8_t> body_;
    std::unique_ptr<Transfer> transfer_;
};

// GET over http(s) (libcurl, pumped once a frame) and file:// (a regular file read from disk).
// Other schemes fail. Bodies of every scheme are capped at kMaxBody bytes and transfers at
// kTimeoutSeconds.
class Http {
public:
    static constexpr size_t kMaxBody = 32u * 1024u * 1024u;
    static constexpr long kTimeoutSeconds = 60;

    static std::shared_ptr<HttpGet> Get(const std::string& url);
    // For addresses that come from the backend or other players: only http(s) is fetched; any
    // other scheme (file:// above all) fails on a later frame without touching anything.
    static std::shared_ptr<HttpGet> GetFromWeb(const std::string& url);
    static bool IsWebAddress(const std::string& url);

    // Tests: answers requests before any real transfer (nullopt lets the request through).
    struct Response {
        long code = 200;
        std::vector<uint8_t> body;
        std::string error;  // non-empty: a network error
    };
    using Responder = std::function<std::optional<Response>(const std::string& url)>;
    static void SetResponder(Responder responder);

private:
    static void Poll(std::weak_ptr<HttpGet> weak);
    static void Finish(HttpGet& request);
    static size_t OnBody(char* data, size_t size, size_t count, void* user);
};

}  // namespace eng
