/*
 * Serves one-shot GET requests from a test responder, the disk or libcurl, and reports each result
 * through the request object on a later frame. Answers known at once are posted to the main
 * thread; real downloads join one shared curl multi handle and are pumped by Poll, which reposts
 * itself until Finish settles the request. Queued work holds only weak pointers, so the caller's
 * shared pointer is what keeps a request going.
 */
#include "platform/io/Http.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/io/Files.h"

namespace eng {

namespace {

Http::Responder& TheResponder() {
    static Http::Responder responder;
    return responder;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A reply outside 2xx is a failure named by its status.
std::string StatusError(long code) {
    // 204 gives an empty string, meaning success; 404 gives "HTTP/1.1 404". The prefix is fixed
    // text, whatever protocol version was spoken.
    return code < 200 || code >= 300 ? "HTTP/1.1 " + std::to_string(code) : std::string();
}

CURLM* Multi() {
    static CURLM* multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

}  // namespace

struct HttpGet::Transfer {
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    std::vector<uint8_t> body;
    bool tooLarge = false;
    bool finished = false;
    CURLcode result = CURLE_OK;
    // The handle must leave the multi handle before it is cleaned up. The buffers curl points into
    // are members, so they outlive this body.
    ~Transfer() {
        if (easy) {
            curl_multi_remove_handle(Multi(), easy);
            curl_easy_cleanup(easy);
        }
    }
};

// Defined here because the unique_ptr needs the complete Transfer type to delete it.
HttpGet::~HttpGet() = default;

void Http::SetResponder(Responder responder) { TheResponder() = std::move(responder); }

size_t Http::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpGet::Transfer*>(user);
    const size_t n = size * count;
    // A body of exactly kMaxBody bytes still passes; one byte more is refused before it is stored.
    if (t->body.size() + n > kMaxBody) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

// Runs the transfers once a frame until this one is done. A request nobody holds any more goes
// with its transfer.
void Http::Poll(std::weak_ptr<HttpGet> weak) {
    auto request = weak.lock();
    // Returning without reposting ends this request's chain of polls.
    if (!request || request->isDone() || !request->transfer_) return;
    int running = 0;
    curl_multi_perform(Multi(), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpGet::Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        // The message may belong to another request, since all share the multi handle. Reading it
        // removes it from the queue, so the result is kept in its own Transfer for that request's
        // next Poll.
        t->finished = true;
        t->result = msg->data.result;
    }
    if (request->transfer_->finished) {
        Finish(*request);
        return;
    }
    MainThread::Post([weak] { Poll(weak); });
}

void Http::Finish(HttpGet& r) {
    HttpGet::Transfer& t = *r.transfer_;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.responseCode_);
    std::string error;
    // Tested first because the abort in OnBody also makes curl report a write error, which would
    // hide the real reason.
    if (t.tooLarge)
        error = "Response too large";
    else if (t.result != CURLE_OK)
        error = t.errorText[0] ? t.errorText : curl_easy_strerror(t.result);
    else
        error = StatusError(r.responseCode_);
    // On failure the body stays empty, while responseCode_ still holds the status.
    if (error.empty()) r.body_ = std::move(t.body);
    // This ends the life of t, so everything needed from it must have been taken by now.
    r.transfer_.reset();
    r.Complete(!error.empty(), error);
}

bool Http::IsWebAddress(const std::string& url) { return StartsWith(url, "https://") || StartsWith(url, "http://"); }

std::shared_ptr<HttpGet> Http::GetFromWeb(const std::string& url) {
    if (IsWebAddress(url)) return Get(url);
    // Not even a test responder sees it: an address from outside never reaches the disk.
    auto request = std::shared_ptr<HttpGet>(new HttpGet());
    request->url_ = url;
    std::weak_ptr<HttpGet> weak = request;
    const std::string scheme = url.substr(0, std::min(url.find(':'), std::size_t{16}));
    MainThread::Post([weak, scheme] {
        if (auto r = weak.lock(); r && !r->isDone())
            r->Complete(true, "Only http(s) addresses are fetched from outside, not " +
                                  (scheme.empty() ? std::string("(none)") : scheme));
    });
    return request;
}

std::shared_ptr<HttpGet> Http::Get(const std::string& url) {
    auto request = std::shared_ptr<HttpGet>(new HttpGet());
    request->url_ = url;
    std::weak_ptr<HttpGet> weak = request;

    // A given error wins over the status. With none, the code decides, so a responder's 404 fails
    // just as a served one does.
    auto completeLater = [weak](long code, std::vector<uint8_t> body, std::string error) {
        MainThread::Post([weak, code, body = std::move(body), error = std::move(error)]() mutable {
            auto r = weak.lock();
            if (!r || r->isDone()) return;
            r->responseCode_ = code;
            if (error.empty()) error = StatusError(code);
            if (error.empty()) r->body_ = std::move(body);
            r->Complete(!error.empty(), error);
        });
    };

    if (const auto& responder = TheResponder()) {
        if (auto answer = responder(url)) {
            completeLater(answer->code, std::move(answer->body), answer->error);
            return request;
        }
    }
    if (StartsWith(url, "file://")) {
        // The same cap as a download, and only a regular file: a device such as /dev/zero
        // never ends and a FIFO never opens.
        const std::string path = url.substr(7);
        if (!Files::IsRegularFile(path)) {
            completeLater(0, {}, (Files::Exists(path) ? "Not a regular file: " : "Cannot open file ") + path);
            return request;
        }
        auto text = Files::ReadText(path, kMaxBody);
        if (!text) {
            completeLater(
                0, {},
                "Cannot read file " + path + " (unreadable, or larger than " + std::to_string(kMaxBody) + " bytes)");
            return request;
        }
        // 200 lets a file pass the same status check as a web reply.
        completeLater(200, std::vector<uint8_t>(text->begin(), text->end()), "");
        return request;
    }
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://")) {
        const std::string scheme = url.substr(0, url.find(':'));
        completeLater(0, {}, "Unsupported address scheme: " + (scheme.empty() ? std::string("(none)") : scheme));
        return request;
    }

    request->transfer_ = std::make_unique<HttpGet::Transfer>();
    HttpGet::Transfer& t = *request->transfer_;
    t.easy = curl_easy_init();
    curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The first address may be plain http, but a redirect is followed only to https.
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Http::OnBody);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    // Lets Poll get from a finished curl handle back to its Transfer.
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
    curl_multi_add_handle(Multi(), t.easy);
    // The first pump is on the next frame: a request never completes inside Get.
    MainThread::Post([weak] { Poll(weak); });
    return request;
}

}  // namespace eng
