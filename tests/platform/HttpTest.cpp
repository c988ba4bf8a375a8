/*
 * Checks the HTTP getter against local files, bad addresses and a tiny server running on a thread
 * of its own. A request is started, frames are run until it reports done, and only then are its
 * body, error and response code read. The caller's shared pointer keeps a request alive, which the
 * last test shows by not keeping one.
 */
#include "platform/io/Http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/support/TestWorld.h"

namespace {

// Answers one connection on a free local port with a fixed reply, then closes.
class OneShotServer {
public:
    // The socket is bound and listening before the thread starts, so a client may connect as soon
    // as the constructor returns. Port 0 lets the system pick a free port, which avoids clashes
    // between test runs; getsockname then reads back the number that Url needs.
    explicit OneShotServer(std::string reply) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        listen(fd_, 1);
        // The reply is moved into the thread's own closure, so it does not depend on the
        // constructor's parameter.
        thread_ = std::thread([this, reply = std::move(reply)] {
            int client = accept(fd_, nullptr, nullptr);
            // Reached when the destructor shuts the socket down before a client has come.
            if (client < 0) return;
            char buffer[4096];
            (void)!read(client, buffer, sizeof buffer);
            (void)!write(client, reply.data(), reply.size());
            close(client);
        });
    }
    ~OneShotServer() {
        // On Linux the shutdown wakes an accept that is still blocked. Without it the join below
        // could wait forever when no request was made.
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class HttpTest : public TestWorld {
protected:
    // Runs frames until the request is done; the transfer needs real time, so each frame waits a little.
    bool Finish(const std::shared_ptr<eng::HttpGet>& get) {
        // Each check sleeps for 1 ms, so the limit of 5000 gives a transfer at least about five
        // seconds before the test fails.
        return RunUntil(
            [&get] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return get->isDone();
            },
            5000);
    }
};

TEST_F(HttpTest, AnswersComeOnALaterFrame) {
    const auto path = dataDir / "body.bin";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the request reads it.
    std::ofstream(path, std::ios::binary) << "bytes";
    auto get = eng::Http::Get("file://" + path.string());
    EXPECT_FALSE(get->isDone());
    ASSERT_TRUE(Finish(get));
    EXPECT_FALSE(get->failed());
    EXPECT_EQ(std::string(get->body().begin(), get->body().end()), "bytes");
}

TEST_F(HttpTest, FailuresCarryAnErrorAndNoBody) {
    // Covers a file that does not exist, two schemes that are refused and an empty address. All of
    // them fail through the request object, not by an exception or a null pointer.
    for (const std::string url : {"file:///no/such/file", "ftp://example.org/x", "", "javascript:x"}) {
        SCOPED_TRACE(url);
        auto get = eng::Http::Get(url);
        ASSERT_TRUE(Finish(get));
        EXPECT_TRUE(get->failed());
        EXPECT_FALSE(get->error().empty());
        EXPECT_TRUE(get->body().empty());
    }
}

TEST_F(HttpTest, FetchesOverHttp) {
    // Content-Length must match the body, 3 bytes for "abc", or the transfer would not end
    // cleanly.
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
    auto get = eng::Http::Get(server.Url("/picture.png"));
    ASSERT_TRUE(Finish(get));
    EXPECT_FALSE(get->failed()) << get->error();
    EXPECT_EQ(get->responseCode(), 200);
    EXPECT_EQ(std::string(get->body().begin(), get->body().end()), "abc");
}

// The server does send the four bytes "nope", but a failed request shows no body. The response
// code stays readable, so a caller can tell a 404 from a lost connection.
TEST_F(HttpTest, AnHttpErrorIsAFailure) {
    OneShotServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope");
    auto get = eng::Http::Get(server.Url("/missing.png"));
    ASSERT_TRUE(Finish(get));
    EXPECT_TRUE(get->failed());
    EXPECT_EQ(get->responseCode(), 404);
    EXPECT_TRUE(get->body().empty());
}

TEST_F(HttpTest, ARequestNobodyHoldsIsDropped) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
    // The returned shared pointer dies at the end of this statement, leaving only the weak one. It
    // expires only if the getter itself holds no lasting reference.
    std::weak_ptr<eng::HttpGet> weak = eng::Http::Get(server.Url("/x"));
    RunFrames(3);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
