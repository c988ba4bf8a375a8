/*
 * Runs eng::Http requests from start to finish. The tests start a request, step engine frames
 * until it reports done, then look at its failure flag, error, response code and body; one test
 * instead lets go of the request and checks that it disappears. Replies over HTTP come from a
 * small loopback server with a canned answer, and file cases use files made under dataDir. The
 * last test puts a responder in place of the network and checks which addresses GetFromWeb lets
 * through to it.
 */
#include "platform/io/Http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/TestWorld.h"

namespace {

// Answers one connection on a free local port with a fixed reply, then closes.
class OneShotServer {
public:
    // The socket is already listening when the constructor returns, so a test may connect at once:
    // the system queues the connection even if the thread has not reached accept yet.
    explicit OneShotServer(std::string reply) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system to pick a free port; getsockname then tells which one it was, for
        // Url to use.
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        listen(fd_, 1);
        // The thread owns its copy of the reply but uses fd_ through this, so the object has to
        // stay in place until the thread is joined.
        thread_ = std::thread([this, reply = std::move(reply)] {
            int client = accept(fd_, nullptr, nullptr);
            // accept fails when the destructor shuts the socket down before any client came; the
            // thread then just ends.
            if (client < 0) return;
            // What was asked is ignored, so any path gets the same reply. It is still read first,
            // because closing a socket with unread data can reset the connection and lose the
            // reply.
            char buffer[4096];
            (void)!read(client, buffer, sizeof buffer);
            (void)!write(client, reply.data(), reply.size());
            close(client);
        });
    }
    // On Linux the shutdown wakes a thread still blocked in accept; without it the join could wait
    // for ever when no request ever connected. The join is needed because destroying a joinable
    // std::thread ends the program.
    ~OneShotServer() {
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
        // The result tells whether the request got done, so callers assert on it before they look
        // at the outcome.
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
    // The unnamed stream dies at the end of this statement, which flushes and closes the file
    // before the request reads it.
    std::ofstream(path, std::ios::binary) << "bytes";
    auto get = eng::Http::Get("file://" + path.string());
    // Even a small local file is not ready when Get returns, so a caller can count on having time
    // to store the request before it finishes.
    EXPECT_FALSE(get->isDone());
    ASSERT_TRUE(Finish(get));
    EXPECT_FALSE(get->failed());
    EXPECT_EQ(std::string(get->body().begin(), get->body().end()), "bytes");
}

TEST_F(HttpTest, FailuresCarryAnErrorAndNoBody) {
    // Get hands back a request for bad addresses too; the failure is told through that object once
    // it is done, not by a null result or an exception.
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
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
    auto get = eng::Http::Get(server.Url("/picture.png"));
    ASSERT_TRUE(Finish(get));
    EXPECT_FALSE(get->failed()) << get->error();
    EXPECT_EQ(get->responseCode(), 200);
    EXPECT_EQ(std::string(get->body().begin(), get->body().end()), "abc");
}

TEST_F(HttpTest, AnHttpErrorIsAFailure) {
    OneShotServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope");
    auto get = eng::Http::Get(server.Url("/missing.png"));
    ASSERT_TRUE(Finish(get));
    EXPECT_TRUE(get->failed());
    EXPECT_EQ(get->responseCode(), 404);
    // The server did send four bytes, "nope", but the page of a failed answer is not handed out as
    // a body. The code stays readable, so a caller can still see the 404.
    EXPECT_TRUE(get->body().empty());
}

TEST_F(HttpTest, ARequestNobodyHoldsIsDropped) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
    // The shared pointer returned by Get is a temporary that dies with this statement, so only the
    // weak one is left. If it has expired after three frames, nothing inside Http keeps an
    // unwanted request alive.
    std::weak_ptr<eng::HttpGet> weak = eng::Http::Get(server.Url("/x"));
    RunFrames(3);
    EXPECT_TRUE(weak.expired());
}

TEST_F(HttpTest, FileAddressesEndAndKeepTheSizeCap) {
    const auto fifo = dataDir / "pipe";
    // Opening a named pipe for reading normally waits until someone opens it for writing, and here
    // nobody does.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto large = dataDir / "large.bin";
    std::ofstream(large, std::ios::binary).put('x');
    // One byte over the cap is the smallest size that must fail, and exactly kMaxBody is the
    // largest that must pass. The put before each resize creates the file, since resize_file needs
    // an existing one.
    std::filesystem::resize_file(large, eng::Http::kMaxBody + 1);  // sparse: no real bytes written
    const auto atTheCap = dataDir / "cap.bin";
    std::ofstream(atTheCap, std::ios::binary).put('x');
    std::filesystem::resize_file(atTheCap, eng::Http::kMaxBody);
    struct Case {
        std::string url;
        bool fails;
    };
    const Case cases[] = {
        {"file:///dev/zero", true},            // a device that never ends
        {"file://" + fifo.string(), true},     // would block the open for ever
        {"file://" + dataDir.string(), true},  // a folder
        {"file://" + large.string(), true},   {"file://" + atTheCap.string(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto get = eng::Http::Get(c.url);
        ASSERT_TRUE(Finish(get));
        EXPECT_EQ(get->failed(), c.fails) << get->error();
        // A file over the cap gives no body at all, not one cut off at the cap.
        EXPECT_EQ(get->body().size(), c.fails ? 0u : eng::Http::kMaxBody);
    }
}

TEST_F(HttpTest, AddressesFromOutsideAreFetchedOnlyOverTheWeb) {
    const auto path = dataDir / "secret.txt";
    std::ofstream(path, std::ios::binary) << "private";
    std::vector<std::string> asked;
    // The responder answers in place of the network and notes each address that reaches it. It
    // would answer 200 to anything, so a failure below can't come from the responder.
    eng::Http::SetResponder([&asked](const std::string& url) -> std::optional<eng::Http::Response> {
        asked.push_back(url);
        return eng::Http::Response{200, {'o', 'k'}, ""};
    });
    for (const std::string& url :
         {"file://" + path.string(), std::string("file:///dev/zero"), std::string("ftp://x/y"), std::string("")}) {
        SCOPED_TRACE(url);
        auto get = eng::Http::GetFromWeb(url);
        EXPECT_FALSE(get->isDone());
        ASSERT_TRUE(Finish(get));
        EXPECT_TRUE(get->failed());
        EXPECT_NE(get->error().find("Only http(s) addresses"), std::string::npos) << get->error();
        EXPECT_TRUE(get->body().empty());
    }
    // The refused addresses were turned away before the responder was asked; only the https one
    // below gets to it.
    EXPECT_TRUE(asked.empty());
    auto web = eng::Http::GetFromWeb("https://example.org/a.png");
    ASSERT_TRUE(Finish(web));
    EXPECT_FALSE(web->failed());
    EXPECT_EQ(asked, std::vector<std::string>{"https://example.org/a.png"});
    // The responder refers to the local list, so it is taken out before that list goes away.
    eng::Http::SetResponder(nullptr);
}

}  // namespace
