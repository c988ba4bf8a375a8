/*
 * Answers the game's backend calls inside the process, from an SQLite store. A call first meets
 * the armed faults; if none applies, its API name picks a route, its session ticket is turned into
 * a player, and the handler runs inside one transaction. Handlers work through BackendData and
 * refuse by throwing ApiError, which becomes an error envelope after the rollback. Sessions,
 * faults, held calls and social tokens live in memory only and end with the server. The operator
 * methods at the end of the class skip routes and sessions and go through Admin, which logs
 * failures instead of throwing them.
 */
#include "platform/services/backend/LocalServer.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/services/backend/Database.h"
#include "platform/services/backend/ServerFunctions.h"
#include "platform/services/backend/Wire.h"

namespace svc::backend {

using json = nlohmann::json;

// ---- Faults ----

Fault Fault::ConnectionLost() { return Fault{}; }

// The status decides the error code when the fault is answered: 503 is reported as
// ServiceUnavailable, 404 as Unknown.
Fault Fault::Http(int httpCode) {
    Fault f;
    f.kind = Kind::Http;
    f.httpCode = httpCode;
    return f;
}

// With an empty message the refusal carries the code's name as its text.
Fault Fault::Backend(ErrorCode code, std::string message) {
    Fault f;
    f.kind = Kind::Backend;
    f.code = code;
    f.text = std::move(message);
    return f;
}

// The call itself still succeeds with status 200; the script's error and this result travel side
// by side in the answer.
Fault Fault::ScriptError(std::string message, json result) {
    Fault f;
    f.kind = Kind::ScriptError;
    f.text = std::move(message);
    f.result = std::move(result);
    return f;
}

Fault Fault::NoFunctionResult() {
    Fault f;
    f.kind = Kind::NoFunctionResult;
    return f;
}

// The function appears to have run and refused: its result is an object with an "error" field, the
// same shape Execute gives a real refusal.
Fault Fault::FunctionError(std::string error) {
    Fault f;
    f.kind = Kind::FunctionError;
    f.text = std::move(error);
    return f;
}

// The call is neither carried out nor answered until ReleaseHeld picks it.
Fault Fault::Hold() {
    Fault f;
    f.kind = Kind::Hold;
    return f;
}

// The text is sent as the whole body with status 200 and without an envelope, so the receiver's
// parsing has to cope with it.
Fault Fault::BrokenAnswer(std::string body) {
    Fault f;
    f.kind = Kind::BrokenAnswer;
    f.text = std::move(body);
    return f;
}

// Unlike ConnectionLost, the request is carried out and its changes are kept; only the answer goes
// missing. This is the case in which a resend could do the work twice.
Fault Fault::ReplyLost() {
    Fault f;
    f.kind = Kind::ReplyLost;
    return f;
}

namespace {

// Stored texts that are not UTF-8 (a damaged store) are answered with U+FFFD in place of the bad
// bytes: the answer itself always reads, instead of every call that touches them failing.
std::string AnswerText(const json& envelope) { return envelope.dump(-1, ' ', false, json::error_handler_t::replace); }

// The payload sits under "data", beside the code and status that a refusal's envelope has as well.
Reply Answer(const json& data) {
    return Reply{true, 200, AnswerText(json{{"code", 200}, {"status", "OK"}, {"data", data}}), ""};
}

// A refusal is still a delivered reply, hence the leading true; false is kept for a backend that
// could not be reached.
Reply Refusal(const Error& e) {
    // Started as an object so that a refusal without details sends {} and not null.
    json details = json::object();
    for (const auto& [key, values] : e.errorDetails) details[key] = values;
    json env = {{"code", e.httpCode},
                {"status", e.httpStatus},
                {"error", ErrorName(e.error)},
                {"errorCode", static_cast<int>(e.error)},
                {"errorMessage", e.errorMessage},
                {"errorDetails", details}};
    return Reply{true, e.httpCode, AnswerText(env), ""};
}

// These kinds are answered in the form of a script result, so they make sense only for a call that
// names a function.
bool IsFunctionFault(Fault::Kind kind) {
    return kind == Fault::Kind::ScriptError || kind == Fault::Kind::NoFunctionResult ||
           kind == Fault::Kind::FunctionError;
}

// Title identifiers are compared without regard to case: "ab12" and "AB12" are the same title. The
// unsigned char parameters keep toupper defined for bytes above 127.
bool SameTitle(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

// Counts the bytes that do not continue a UTF-8 character (those not of the form 10xxxxxx). "é" is
// C3 A9: C3 counts, A9 does not, so the length is 1.
size_t CodePoints(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// The key is appended to a base address, so it may not start at the root, climb with ".." or
// contain characters such as '?', '%' or ':'. "packs/a.bin" passes; "a..b" is refused too, since
// two dots are not accepted anywhere.
bool IsContentKey(const std::string& key) {
    if (key.empty() || key.front() == '/' || key.find("..") != std::string::npos) return false;
    return std::all_of(key.begin(), key.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '/'; });
}

bool IsEmailAddress(const std::string& s) {
    auto at = s.find('@');
    return at != std::string::npos && at > 0 && at + 1 < s.size() && s.find('@', at + 1) == std::string::npos &&
           s.find(' ') == std::string::npos && s.find('.', at) != std::string::npos;
}

bool IsEventName(const std::string& s) {
    return !s.empty() && s.size() <= 64 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The view used when a request for a profile brings no constraints of its own.
PlayerProfileViewConstraints NameOnly() {
    PlayerProfileViewConstraints c;
    c.ShowDisplayName = true;
    return c;
}

}  // namespace

// The server's whole state and its handlers. The member order matters: data is built from db and
// random, so both must stay declared before it.
struct LocalServer::Impl {
    Options options;
    Database db;
    std::mt19937_64 random;
    BackendData data{db, random};
    // True only after the file on disk has been opened, verified and set up; a store in memory
    // leaves it false.
    bool persistent = false;
    std::string storeProblem;  // why the store's file could not be used; empty when it is
    std::string keptAside;     // what was moved aside to make a fresh store; empty when nothing

    // While this is set the clock stands still at it and offsetMs has no effect; otherwise
    // offsetMs is added to the system time.
    std::optional<int64_t> frozenMs;
    int64_t offsetMs = 0;

    // A fault waiting for calls of that API or function name. A positive remaining counts down
    // with each use; any other value is left as it is, so the fault stays armed.
    struct Armed {
        std::string name;
        Fault fault;
        int remaining;
    };
    // In the order of arming, which is also the order in which faults for the same name are used.
    std::vector<Armed> faults;
    // Everything needed to carry the call out later. The ticket is kept rather than the player, so
    // the session is looked up at release and not when the call came in.
    struct HeldCall {
        std::string api, function, body, ticket;
        ReplyHandler reply;
    };
    std::deque<HeldCall> held;

    std::map<std::string, std::string> sessions;  // ticket -> player; kept in memory only
    struct SocialLogin {
        std::string id, name;
    };
    // Access token to social identity, filled by AddSocialToken. A token that is not here is
    // refused.
    std::map<std::string, SocialLogin> socialTokens;

    // The player is an empty string for a route that needs no session.
    struct Route {
        std::function<json(const json& request, const std::string& player)> run;
        bool needsSession = true;
    };
    std::map<std::string, Route> routes;

    explicit Impl(Options o) : options(std::move(o)) {
        uint64_t seed = options.randomSeed;
        // Zero asks for an unpredictable seed, put together from two 32-bit draws; any other value
        // makes the random sequence repeatable.
        if (seed == 0) {
            std::random_device rd;
            seed = (static_cast<uint64_t>(rd()) << 32) ^ rd();
        }
        // Seeding comes before OpenStore, because setting up the store already goes through data,
        // which was handed this generator.
        random.seed(seed);
        OpenStore();
        Register();
    }

    // The server always goes on with some store: when the file cannot be used it works in memory,
    // and storeProblem keeps the reason for the caller. Asking for ":memory:" is no problem and
    // logs nothing.
    void OpenStore() {
        const std::string& path = options.databasePath;
        if (path != ":memory:") {
            storeProblem = CheckStoreFile(path);
            // SQLite touches the file only if the check found nothing wrong; OpenStoreFile may
            // then still put its own reason into storeProblem.
            persistent = storeProblem.empty() && OpenStoreFile(path);
        }
        if (!persistent) {
            if (path != ":memory:")
                eng::Log::Error("Local backend: working from a store in memory; nothing will be kept");
            db.Open(":memory:");
            Prepare();
        }
    }

    // Before SQLite sees the file: a problem that must stop the start (empty when none). A file
    // that is not a database at all is moved aside here, and a fresh store made in its place.
    std::string CheckStoreFile(const std::string& path) {
        namespace fs = std::filesystem;
        // The error_code overloads make file system failures come back as a text for the caller,
        // not as an exception out of the constructor.
        std::error_code ec;
        const fs::path file(path);
        const fs::path folder = file.parent_path();
        if (!folder.empty()) {
            fs::create_directories(folder, ec);
            // create_directories also returns false when the folder exists already, so success is
            // judged by whether a folder is there afterwards.
            if (!fs::is_directory(folder, ec))
                return "the local backend's folder " + folder.string() +
                       " cannot be made: " + (ec ? ec.message() : std::string("something else is in its place"));
        }
        const fs::file_status status = fs::status(file, ec);
        if (status.type() == fs::file_type::not_found) return "";  // a first run: a new store
        if (status.type() != fs::file_type::regular) return "the local backend's store " + path + " is not a file";
        // The owner's write bit counts even for a user who could write anyway (root): a store
        // marked read-only is not played on.
        if (::access(path.c_str(), R_OK | W_OK) != 0)
            return "the local backend's store " + path + " cannot be read and written: " + std::strerror(errno);
        if ((fs::status(file, ec).permissions() & fs::perms::owner_write) == fs::perms::none)
            return "the local backend's store " + path + " is read-only";
        char header[16] = {};
        std::ifstream in(file, std::ios::binary);
        in.read(header, sizeof header);
        static constexpr char kSqliteHeader[16] = "SQLite format 3";  // with its closing NUL
        // Fewer than 16 bytes cannot be a database: a 5-byte file is "not a database", a file of
        // no bytes is "empty". Both are moved aside rather than overwritten.
        if (in.gcount() != sizeof header || std::memcmp(header, kSqliteHeader, sizeof header) != 0) {
            // The file is closed before it is renamed; gcount still holds the size of the last
            // read.
            in.close();
            return KeepStoreAside(path, in.gcount() == 0 ? "empty" : "not a database");
        }
        return "";
    }

    // Opens the store and checks it reads and writes. A damaged store (SQLite finds it malformed)
    // is moved aside and a fresh one made; anything else (locked, read-only, disk error) stops.
    bool OpenStoreFile(const std::string& path) {
        // The second round is for the fresh store made after a damaged one was moved aside. If
        // that fails as well, the fault is not in the old file, and the loop gives up.
        for (int attempt = 0; attempt < 2; ++attempt) {
            int code = 0;
            std::string reason;
            if (!db.Open(path)) {
                code = db.OpenErrorCode();
                reason = db.OpenError();
            } else {
                try {
                    // Verification comes first, so that schema and seed are not written into a
                    // damaged file.
                    VerifyStore();
                    SetUpStore();
                    return true;
                } catch (const DatabaseError& e) {
                    code = e.code();
                    reason = e.what();
                }
                db.Open(":memory:");  // lets go of the file
            }
            // Database passes on primary result codes only, so the extended forms of these two
            // match as well.
            const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
            if (!damaged || attempt > 0) {
                storeProblem = "the local backend's store " + path + " cannot be used: " + reason;
                return false;
            }
            // An empty answer means the file was moved; it also clears storeProblem before the
            // next attempt.
            storeProblem = KeepStoreAside(path, "damaged: " + reason);
            if (!storeProblem.empty()) return false;
        }
        return false;
    }

    // Reads every page once and takes the write lock once, so that a damaged, locked or
    // read-only store shows itself now rather than at the player's first log-in.
    void VerifyStore() {
        Database::Statement check(db, "PRAGMA quick_check");
        // SQLite answers with the single row "ok" for a sound file; otherwise the first row
        // describes the first problem and goes into the error text.
        const std::string verdict = check.Step() ? check.Text(0) : "no answer";
        if (verdict != "ok") throw DatabaseError("the integrity check says " + verdict, SQLITE_CORRUPT);
        // IMMEDIATE takes the write lock at once although nothing is written. If another process
        // keeps it beyond the busy timeout the result is SQLITE_BUSY, which does not count as
        // damage, so the file stays where it is.
        db.Exec("BEGIN IMMEDIATE; COMMIT;");
    }

    // Moves a store that is not the game's aside as "backend.db.bad-<time>" (its journal files
    // with it). Empty, or the problem that stops the start when it could not be moved.
    std::string KeepStoreAside(const std::string& path, const std::string& why) {
        // A false result means the file is still in place; the start then stops using it, since a
        // new store cannot be made over it.
        const auto kept = eng::Files::MoveAside(path, ".bad-");
        if (!kept) return "the local backend's store " + path + " is " + why + " and cannot be moved aside";
        // SQLite finds these files by the store's name. Left behind, an old journal could be taken
        // for the new store's own. A failed rename is ignored here.
        for (const char* journal : {"-wal", "-shm", "-journal"}) {
            std::error_code ec;
            const std::filesystem::path side = path + journal;
            if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, kept->string() + journal, ec);
        }
        keptAside = "the local backend's store " + path + " was " + why + "; it is kept as " +
                    kept->filename().string() + " and a new store is made";
        eng::Log::Warning("Local backend: " + keptAside);
        return "";
    }

    // Runs on every start, not just the first, so both steps meet stores that are already filled.
    // The schema has to come before the seed that is written into it.
    void SetUpStore() {
        data.CreateSchema();
        data.ApplySeed(options.seed, Now());
    }

    // Used for the store in memory, where there is nothing left to fall back to, so a failure is
    // logged and construction continues.
    bool Prepare() {
        try {
            SetUpStore();
            return true;
        } catch (const DatabaseError& e) {
            eng::Log::Error(std::string("Local backend: cannot set up its store: ") + e.what());
            return false;
        }
    }

    // The one source of time for the handlers, which lets tests stop or shift the whole backend.
    // With offsetMs at 60000 it runs one minute ahead of the system clock.
    UtcTime Now() const {
        if (frozenMs) return UtcTime{*frozenMs};
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        return UtcTime{ms + offsetMs};
    }

    // ---- Dispatch ----

    template <class Req, class Res>
    void Add(const char* api, Res (Impl::*handler)(const std::string&, const Req&)) {
        // Wraps a typed handler: the JSON is turned into Req, and the result back into JSON. A
        // missing or mistyped field makes the conversion throw, which Process answers as
        // InvalidParams. Registering a name again replaces its route.
        routes[api] = {[this, handler](const json& j, const std::string& player) {
                           return json((this->*handler)(player, j.get<Req>()));
                       },
                       true};
    }

    // Like Add, but the route needs no session, and the handler gets no player because the login
    // itself decides who that is.
    template <class Req>
    void AddLogin(const char* api, LoginResult (Impl::*handler)(const Req&)) {
        routes[api] = {
            [this, handler](const json& j, const std::string&) { return json((this->*handler)(j.get<Req>())); }, false};
    }

    // The function a call names, so that faults can be aimed at one function. Anything unreadable
    // gives an empty string and no error here; Process judges the body later.
    static std::string FunctionOf(const std::string& api, const std::string& body) {
        if (api != "ExecuteCloudScript") return "";
        json j = eng::json::ParseOrDiscarded<json>(body);
        if (!j.is_object() || !j.contains("FunctionName") || !j["FunctionName"].is_string()) return "";
        return j["FunctionName"];
    }

    // Finds the fault for this call and uses it up by one. With remaining at 2, the first call
    // leaves 1 and the second reaches 0 and removes the entry, so the third call is carried out
    // normally.
    std::optional<Fault> TakeFault(const std::string& api, const std::string& function) {
        auto take = [&](const std::string& name) -> std::optional<Fault> {
            for (auto it = faults.begin(); it != faults.end(); ++it) {
                // A function fault armed for an ordinary API is passed over without being counted,
                // and the search goes on.
                if (it->name != name || (IsFunctionFault(it->fault.kind) && function.empty())) continue;
                // Copied out first, because the entry may be erased on the next line.
                Fault f = it->fault;
                if (it->remaining > 0 && --it->remaining == 0) faults.erase(it);
                return f;
            }
            return std::nullopt;
        };
        // The function's own name is tried before the API's, so a fault for one function wins over
        // one armed for ExecuteCloudScript as a whole.
        if (!function.empty())
            if (auto f = take(function)) return f;
        return take(api);
    }

    // Only builds the reply for a fault; nothing is carried out and the store is not touched.
    Reply Faulted(const Fault& f, const std::string& function) {
        ExecuteCloudScriptResult script;
        script.FunctionName = function;
        script.Revision = 1;
        switch (f.kind) {
            case Fault::Kind::ConnectionLost: return Reply{false, 0, "", "Could not reach the backend"};
            case Fault::Kind::Http: {
                ErrorCode code = f.httpCode >= 500 ? ErrorCode::ServiceUnavailable : ErrorCode::Unknown;
                Error e = MakeError(code, "HTTP " + std::to_string(f.httpCode) + " from the backend");
                // MakeError derived the status from the code, and that is not the one asked for:
                // for 429 the code is Unknown, which gives 500. Number and text are both put back
                // to 429.
                e.httpCode = f.httpCode;
                e.httpStatus = HttpStatusText(f.httpCode);
                return Refusal(e);
            }
            case Fault::Kind::Backend: return Refusal(MakeError(f.code, f.text.empty() ? ErrorName(f.code) : f.text));
            case Fault::Kind::ScriptError:
                script.FunctionResult = f.result;
                script.Error = ScriptExecutionError{"JavascriptException", f.text, "at " + function};
                return Answer(script);
            case Fault::Kind::NoFunctionResult: return Answer(script);
            case Fault::Kind::FunctionError: script.FunctionResult = {{"error", f.text}}; return Answer(script);
            case Fault::Kind::BrokenAnswer: return Reply{true, 200, f.text, ""};
            case Fault::Kind::Hold:
            case Fault::Kind::ReplyLost: break;
        }
        // Call deals with held and lost replies before it comes here, so this reply is only the
        // fallback for those two kinds.
        return Reply{false, 0, "", "held"};
    }

    // Carries out one call and answers it, turning exceptions into refusals. The checks go from
    // the outside in: known API, readable body, valid session. Only then is a transaction opened,
    // so a call refused early costs the store nothing.
    Reply Process(const std::string& api, const std::string& body, const std::string& ticket) {
        auto route = routes.find(api);
        if (route == routes.end()) return Refusal(MakeError(ErrorCode::InvalidRequest, "Unknown API " + api));
        json request = eng::json::ParseOrDiscarded<json>(body);
        if (request.is_discarded() || !request.is_object())
            return Refusal(MakeError(ErrorCode::InvalidRequest, "The request is not a JSON object"));
        std::string player;
        if (route->second.needsSession) {
            auto session = sessions.find(ticket);
            if (session == sessions.end())
                return Refusal(MakeError(ErrorCode::NotAuthenticated, "The session ticket is not valid"));
            // Handlers take the player from the session and not from the request, so the body
            // cannot choose on whose behalf it acts.
            player = session->second;
        }
        try {
            // One transaction for the whole call. When something throws, tx is destroyed before
            // the catch block runs, so the changes are already undone when the refusal is built.
            Database::Transaction tx(db);
            // Done before the handler reads any statistics, and in the same transaction, so a
            // refused call takes this back too.
            data.RollStatistics(Now());
            json out = route->second.run(request, player);
            tx.Commit();
            // Answered only after the commit; if the commit throws, the caller hears of a failure
            // and not of a success.
            return Answer(out);
        } catch (const ApiError& e) {
            Error refusal = MakeError(e.code, e.what());
            refusal.errorDetails = e.details;
            return Refusal(refusal);
        } catch (const json::exception& e) {
            // Comes before the general handler because json::exception derives from
            // std::exception; the other way round a badly formed request would count as a server
            // error.
            return Refusal(MakeError(ErrorCode::InvalidParams, std::string("Invalid request: ") + e.what()));
        } catch (const std::exception& e) {
            // Store failures end here. The cause goes to the log, and the caller gets a fixed text
            // without details.
            eng::Log::Error("Local backend: " + api + " failed: " + e.what());
            return Refusal(MakeError(ErrorCode::InternalServerError, "The backend failed to carry out the request"));
        }
    }

    // Entry for every call. The reply is handed over before this returns, except for a held call,
    // whose handler waits in the queue.
    void Call(const std::string& api, const std::string& body, const std::string& ticket, ReplyHandler reply) {
        std::string function = FunctionOf(api, body);
        if (auto fault = TakeFault(api, function)) {
            if (fault->kind == Fault::Kind::Hold) {
                held.push_back({api, function, body, ticket, std::move(reply)});
                return;
            }
            if (fault->kind == Fault::Kind::ReplyLost) {
                // The outcome is dropped on purpose: the changes stay, and the caller is told the
                // connection failed.
                Process(api, body, ticket);
                reply(Faulted(Fault::ConnectionLost(), function));
                return;
            }
            reply(Faulted(*fault, function));
            return;
        }
        reply(Process(api, body, ticket));
    }

    // Carries out held calls, oldest first, and returns how many. An empty name matches all of
    // them, and a negative max sets no limit. They go straight to Process, so a Hold that is still
    // armed does not catch them again.
    int Release(const std::string& name, int max) {
        std::vector<HeldCall> due;
        for (auto it = held.begin(); it != held.end() && (max < 0 || static_cast<int>(due.size()) < max);) {
            if (name.empty() || it->api == name || it->function == name) {
                // The calls are first taken out of the queue and answered afterwards, because a
                // reply may make new calls that change the queue while it is being walked.
                due.push_back(std::move(*it));
                it = held.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& call : due) call.reply(Process(call.api, call.body, call.ticket));
        return static_cast<int>(due.size());
    }

    // Runs an operator's change in one transaction; a failure is logged, never thrown at the caller.
    template <class F>
    auto Admin(const char* what, F&& fn) -> decltype(fn()) {
        try {
            Database::Transaction tx(db);
            // Rolled forward as in Process, so the operator sees the same statistics a player's
            // call would.
            data.RollStatistics(Now());
            // The function must return a value, which is why changes with nothing to report return
            // true.
            auto result = fn();
            tx.Commit();
            return result;
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("Local backend: ") + what + " failed: " + e.what());
            // After a failure the caller gets an empty value: 0, an empty list or no value. That
            // looks the same as an honest empty answer; only the log tells them apart.
            return decltype(fn()){};
        }
    }

    // ---- Sessions and logins ----

    std::string NewTicket(const std::string& player) {
        // Each login adds a ticket and leaves the player's earlier ones valid. Since tickets are
        // not stored, players have to log in again after a restart.
        std::string ticket = player + "-" + data.NewId() + data.NewId();
        sessions[ticket] = player;
        return ticket;
    }

    // The title is checked only if the seed names one: with the setting absent, empty or not a
    // string, any title may log in.
    void CheckTitle(const std::string& titleId) {
        json expected = data.Setting("titleId");
        if (expected.is_string() && !expected.get<std::string>().empty() && !SameTitle(expected, titleId))
            throw ApiError(ErrorCode::InvalidTitleId, "Unknown title " + titleId);
    }

    // The common path of the four logins, which differ only in the kind of identity and where its
    // id comes from. The id is looked up, an account is made if it is unknown and create is set,
    // and the session starts last.
    LoginResult LoginAs(LoginIdentityProvider kind, const std::string& loginId, bool create, const std::string& titleId,
                        const std::optional<GetPlayerCombinedInfoRequestParams>& info) {
        CheckTitle(titleId);
        if (loginId.empty()) throw ApiError(ErrorCode::InvalidParams, "The login id is empty");
        LoginResult r;
        auto player = data.FindLogin(kind, loginId);
        if (!player) {
            // Without create an unknown id is an error the game can test for, so it can decide for
            // itself whether to make an account.
            if (!create) throw ApiError(ErrorCode::AccountNotFound, "User not found");
            player = data.CreateAccount(kind, loginId, Now());
            r.NewlyCreated = true;
        }
        r.PlayFabId = *player;
        r.LastLoginTime = data.TouchLogin(*player, Now());
        if (info) r.InfoResultPayload = Combined(*player, *info);
        // Issued after every step that may refuse. Sessions are not part of the transaction, so an
        // earlier ticket would survive the rollback of the account it belongs to.
        r.SessionTicket = NewTicket(*player);
        return r;
    }

    // Turns an access token into the stable id that accounts are linked to. Two tokens with the
    // same id therefore lead to the same account.
    std::string SocialId(const std::string& token) {
        auto it = socialTokens.find(token);
        if (token.empty() || it == socialTokens.end())
            throw ApiError(ErrorCode::InvalidFacebookToken, "The social network access token is not valid");
        return it->second.id;
    }

    LoginResult LoginAndroid(const LoginWithAndroidDeviceIDRequest& r) {
        return LoginAs(LoginIdentityProvider::AndroidDevice, r.AndroidDeviceId, r.CreateAccount, r.TitleId,
                       r.InfoRequestParameters);
    }
    LoginResult LoginIOS(const LoginWithIOSDeviceIDRequest& r) {
        return LoginAs(LoginIdentityProvider::IOSDevice, r.DeviceId, r.CreateAccount, r.TitleId,
                       r.InfoRequestParameters);
    }
    LoginResult LoginCustom(const LoginWithCustomIDRequest& r) {
        return LoginAs(LoginIdentityProvider::Custom, r.CustomId, r.CreateAccount, r.TitleId, r.InfoRequestParameters);
    }
    LoginResult LoginFacebook(const LoginWithFacebookRequest& r) {
        // The token is resolved while the arguments are built, so a bad token is refused before
        // the title is looked at.
        return LoginAs(LoginIdentityProvider::Facebook, SocialId(r.AccessToken), r.CreateAccount, r.TitleId,
                       r.InfoRequestParameters);
    }

    // The link handlers pass the identity's kind along with its id; the decision about an id that
    // is already taken, with or without ForceLink, is left to data.Link.
    EmptyResult LinkAndroid(const std::string& p, const LinkAndroidDeviceIDRequest& r) {
        data.Link(p, LoginIdentityProvider::AndroidDevice, r.AndroidDeviceId, r.ForceLink);
        return {};
    }
    EmptyResult UnlinkAndroid(const std::string& p, const UnlinkAndroidDeviceIDRequest& r) {
        data.Unlink(p, LoginIdentityProvider::AndroidDevice, r.AndroidDeviceId);
        return {};
    }
    EmptyResult LinkIOS(const std::string& p, const LinkIOSDeviceIDRequest& r) {
        data.Link(p, LoginIdentityProvider::IOSDevice, r.DeviceId, r.ForceLink);
        return {};
    }
    EmptyResult UnlinkIOS(const std::string& p, const UnlinkIOSDeviceIDRequest& r) {
        data.Unlink(p, LoginIdentityProvider::IOSDevice, r.DeviceId);
        return {};
    }
    EmptyResult LinkCustom(const std::string& p, const LinkCustomIDRequest& r) {
        data.Link(p, LoginIdentityProvider::Custom, r.CustomId, r.ForceLink);
        return {};
    }
    EmptyResult UnlinkCustom(const std::string& p, const UnlinkCustomIDRequest& r) {
        data.Unlink(p, LoginIdentityProvider::Custom, r.CustomId);
        return {};
    }
    EmptyResult LinkFacebook(const std::string& p, const LinkFacebookAccountRequest& r) {
        // As at login, the link is made to the social id and not to the token, so a later login
        // with a new token still finds the account.
        data.Link(p, LoginIdentityProvider::Facebook, SocialId(r.AccessToken), r.ForceLink);
        return {};
    }
    EmptyResult UnlinkFacebook(const std::string& p, const EmptyRequest&) {
        data.Unlink(p, LoginIdentityProvider::Facebook, "");
        return {};
    }

    // ---- Profile, account, combined download ----

    GetPlayerProfileResult GetPlayerProfile(const std::string& p, const GetPlayerProfileRequest& r) {
        // An empty id means the caller's own profile. Without constraints only the display name is
        // asked for.
        return {data.Profile(r.PlayFabId.empty() ? p : r.PlayFabId, r.ProfileConstraints.value_or(NameOnly()))};
    }

    UpdateUserTitleDisplayNameResult UpdateDisplayName(const std::string& p,
                                                       const UpdateUserTitleDisplayNameRequest& r) {
        // Length is counted in characters, not bytes: "Zoë" takes 4 bytes but counts as 3 and
        // passes, while two such letters alone are refused.
        size_t n = CodePoints(r.DisplayName);
        if (n < 3 || n > 25) throw ApiError(ErrorCode::InvalidParams, "DisplayName must be 3 to 25 characters long");
        data.SetDisplayName(p, r.DisplayName);
        return {r.DisplayName};
    }

    EmptyResult UpdateAvatarUrl(const std::string& p, const UpdateAvatarUrlRequest& r) {
        data.SetAvatarUrl(p, r.ImageUrl);
        return {};
    }

    EmptyResult UpdateContactEmail(const std::string& p, const AddOrUpdateContactEmailRequest& r) {
        if (!IsEmailAddress(r.EmailAddress)) throw ApiError(ErrorCode::InvalidEmailAddress, "Not an e-mail address");
        data.SetContactEmail(p, r.EmailAddress);
        return {};
    }

    // Fills only the parts whose flag is set; the others keep their empty defaults. It serves both
    // logins with an info request and the combined download of the caller's own account.
    GetPlayerCombinedInfoResultPayload Combined(const std::string& p, const GetPlayerCombinedInfoRequestParams& q) {
        GetPlayerCombinedInfoResultPayload out;
        if (q.GetUserAccountInfo) out.AccountInfo = data.AccountInfo(p);
        if (q.GetUserInventory) out.UserInventory = data.Inventory(p);
        if (q.GetUserVirtualCurrency) out.UserVirtualCurrency = data.Balances(p);
        if (q.GetUserData) {
            // The two flags choose the client-writable section and no limit to public entries:
            // here the player reads their own data.
            out.UserData = data.UserData(p, false, q.UserDataKeys, false);
            out.UserDataVersion = data.DataVersion(p, false);
        }
        if (q.GetUserReadOnlyData) {
            out.UserReadOnlyData = data.UserData(p, true, q.UserReadOnlyDataKeys, false);
            out.UserReadOnlyDataVersion = data.DataVersion(p, true);
        }
        if (q.GetTitleData) out.TitleData = data.TitleData(q.TitleDataKeys);
        if (q.GetPlayerStatistics) out.PlayerStatistics = data.Statistics(p, q.PlayerStatisticNames);
        if (q.GetPlayerProfile) out.PlayerProfile = data.Profile(p, q.ProfileConstraints.value_or(NameOnly()));
        return out;
    }

    GetPlayerCombinedInfoResult GetCombined(const std::string& p, const GetPlayerCombinedInfoRequest& r) {
        // Naming oneself is the same as naming nobody. Any other id takes the restricted path.
        if (r.PlayFabId.empty() || r.PlayFabId == p) return {p, Combined(p, r.InfoRequestParameters)};
        return {r.PlayFabId, OtherPlayersCombined(r.PlayFabId, r.InfoRequestParameters)};
    }

    // What one player may read of another: the account's public face (no login ids, no private
    // details), the profile, and only the player data written with public permission.
    GetPlayerCombinedInfoResultPayload OtherPlayersCombined(const std::string& other,
                                                            const GetPlayerCombinedInfoRequestParams& q) {
        // Checked first, so that an unknown id is reported as such and does not look like an
        // account without data.
        if (!data.AccountExists(other)) throw ApiError(ErrorCode::AccountNotFound, "User not found");
        GetPlayerCombinedInfoResultPayload out;
        if (q.GetUserAccountInfo) {
            const UserAccountInfo full = data.AccountInfo(other);
            // Built up from an empty record instead of blanking fields in the full one, so a field
            // added to the account later stays hidden until it is copied here.
            UserAccountInfo shown;
            shown.PlayFabId = full.PlayFabId;
            shown.Created = full.Created;
            shown.TitleInfo = full.TitleInfo;
            out.AccountInfo = shown;
        }
        if (q.GetUserData) {
            // The final true limits the answer to entries with public permission.
            out.UserData = data.UserData(other, false, q.UserDataKeys, true);
            out.UserDataVersion = data.DataVersion(other, false);
        }
        if (q.GetPlayerProfile) {
            const PlayerProfileViewConstraints asked = q.ProfileConstraints.value_or(NameOnly());
            // Again starts from nothing: a request for anything beyond these three has no effect
            // and is not refused. Flags for inventory, currency, read-only data and statistics are
            // likewise passed over for another player.
            PlayerProfileViewConstraints allowed;
            allowed.ShowDisplayName = asked.ShowDisplayName;
            allowed.ShowAvatarUrl = asked.ShowAvatarUrl;
            allowed.ShowCreated = asked.ShowCreated;
            out.PlayerProfile = data.Profile(other, allowed);
        }
        return out;
    }

    // ---- Player data and title data ----

    GetUserDataResult ReadData(const std::string& p, const GetUserDataRequest& r, bool readOnly) {
        std::string target = r.PlayFabId.empty() ? p : r.PlayFabId;
        // Without this, reading an unknown player would give an empty answer in place of an error.
        if (!data.AccountExists(target)) throw ApiError(ErrorCode::AccountNotFound, "User not found");
        // Another player sees only what was written with public permission.
        return {data.UserData(target, readOnly, r.Keys, target != p), data.DataVersion(target, readOnly)};
    }
    GetUserDataResult GetUserData(const std::string& p, const GetUserDataRequest& r) { return ReadData(p, r, false); }
    GetUserDataResult GetReadOnlyData(const std::string& p, const GetUserDataRequest& r) {
        return ReadData(p, r, true);
    }

    UpdateUserDataResult UpdateUserData(const std::string& p, const UpdateUserDataRequest& r) {
        // Applied to written and removed keys alike; otherwise a locked value could not be changed
        // but could be deleted.
        auto guard = [&](const std::string& key) {
            if (key.empty()) throw ApiError(ErrorCode::InvalidParams, "A player-data key is empty");
            const auto& locked = options.clientReadOnlyDataKeys;
            if (std::find(locked.begin(), locked.end(), key) != locked.end())
                throw ApiError(ErrorCode::NotAuthorized, "\"" + key + "\" is read-only to the client");
        };
        // All keys are checked before anything is written, so one locked key refuses the whole
        // update.
        for (const auto& [key, value] : r.Data) guard(key);
        for (const auto& key : r.KeysToRemove) guard(key);
        // Entries are private unless the request says otherwise. The false picks the section
        // clients may write to.
        return {data.WriteUserData(p, false, r.Data, r.KeysToRemove, r.Permission.value_or(UserDataPermission::Private),
                                   Now())};
    }

    // Title data is the same for everybody, so the player is not used.
    GetTitleDataResult GetTitleData(const std::string&, const GetTitleDataRequest& r) {
        return {data.TitleData(r.Keys)};
    }

    // ---- Catalog, inventory, purchases, content ----

    GetCatalogItemsResult GetCatalog(const std::string&, const GetCatalogItemsRequest&) { return {data.Catalog()}; }

    GetUserInventoryResult GetInventory(const std::string& p, const EmptyRequest&) {
        return {data.Inventory(p), data.Balances(p)};
    }

    // Buys with in-game currency. The request repeats the price the player saw, and it must equal
    // the catalog's, so nobody is charged an amount they were not shown. At a price of 100, a
    // balance of 250 becomes 150, and the item is granted in the same transaction.
    PurchaseItemResult Purchase(const std::string& p, const PurchaseItemRequest& r) {
        auto item = data.FindCatalogItem(r.ItemId);
        if (!item) throw ApiError(ErrorCode::ItemNotFound, "No catalog item " + r.ItemId);
        auto price = item->VirtualCurrencyPrices.find(r.VirtualCurrency);
        // The currency must both carry a price on this item and be one the backend knows.
        if (price == item->VirtualCurrencyPrices.end() || !data.IsCurrency(r.VirtualCurrency))
            throw ApiError(ErrorCode::WrongVirtualCurrency, r.ItemId + " is not sold for " + r.VirtualCurrency);
        // The sign is tested before the cast, since -1 would turn into 4294967295.
        if (r.Price < 0 || static_cast<uint32_t>(r.Price) != price->second)
            throw ApiError(ErrorCode::WrongPrice,
                           r.ItemId + " costs " + std::to_string(price->second) + " " + r.VirtualCurrency);
        int balance = data.Balance(p, r.VirtualCurrency);
        if (balance < r.Price) throw ApiError(ErrorCode::InsufficientFunds, "Not enough " + r.VirtualCurrency);
        // Charged before the grant; should the grant throw, the rollback of the call gives the
        // money back.
        data.SetBalance(p, r.VirtualCurrency, static_cast<int64_t>(balance) - r.Price);
        return {data.Grant(p, *item, Now(), r.VirtualCurrency, price->second)};
    }

    ConsumeItemResult Consume(const std::string& p, const ConsumeItemRequest& r) {
        return data.Consume(p, r.ItemInstanceId, r.ConsumeCount);
    }

    // Credits a store purchase once per order id. The order of the checks matters: the form of the
    // receipt, its signature, whether the product is sold, and only then the recording of the
    // receipt as used.
    ValidateGooglePlayPurchaseResult ValidatePurchase(const std::string& p,
                                                      const ValidateGooglePlayPurchaseRequest& r) {
        json receipt = eng::json::ParseOrDiscarded<json>(r.ReceiptJson);
        if (!receipt.is_object() || !receipt.contains("productId") || !receipt["productId"].is_string() ||
            !receipt.contains("orderId") || !receipt["orderId"].is_string() ||
            receipt["orderId"].get<std::string>().empty())
            throw ApiError(ErrorCode::InvalidReceipt, "The receipt is not a store receipt");
        // The verifier sees the receipt text exactly as it was sent, because a signature covers
        // the bytes and not the parsed values. Without a verifier this step is skipped.
        if (options.receiptVerifier && !options.receiptVerifier(r.ReceiptJson, r.Signature))
            throw ApiError(ErrorCode::InvalidReceipt, "The receipt's signature does not check");
        std::string productId = receipt["productId"];
        auto item = data.FindCatalogItem(productId);
        // Tested before the receipt is recorded, so a purchase of an unknown product does not use
        // it up.
        if (!item) throw ApiError(ErrorCode::InvalidReceipt, "The receipt is for " + productId + ", which is not sold");
        // Recording and testing are one step: false means this order id was recorded earlier, and
        // nothing is granted a second time.
        if (!data.UseReceipt(receipt["orderId"], p, productId, Now())) {
            // The caller may have lost the answer to its own report; it is told so, and credited
            // nothing more. Who else holds a receipt is never said.
            ApiError used(ErrorCode::ReceiptAlreadyUsed, "That purchase has been credited already");
            if (data.ReceiptPlayer(receipt["orderId"]) == p) used.details[kCreditedToDetail] = {kCreditedToCaller};
            throw used;
        }
        // Spending is added only when the request names both a currency and an amount. The amount
        // comes from the request, not from the receipt.
        if (!r.CurrencyCode.empty() && r.PurchasePrice) data.AddValueToDate(p, r.CurrencyCode, *r.PurchasePrice);
        // Runs in the same transaction as the recording of the receipt: if the grant fails, the
        // receipt is free again and can be reported once more.
        return {data.Grant(p, *item, Now(), r.CurrencyCode, r.PurchasePrice.value_or(0))};
    }

    GetContentDownloadUrlResult ContentUrl(const std::string&, const GetContentDownloadUrlRequest& r) {
        if (!IsContentKey(r.Key)) throw ApiError(ErrorCode::InvalidParams, "Not a content key");
        // The option wins over the seed's setting; the setting is read only when the option is
        // empty.
        std::string base = options.contentBaseUrl;
        if (base.empty()) {
            json setting = data.Setting("contentBaseUrl");
            if (setting.is_string()) base = setting;
        }
        if (base.empty()) throw ApiError(ErrorCode::ItemNotFound, "No content store is set up");
        // Nothing is put between the two parts: a base "content/" and the key "packs/a.bin" give
        // "content/packs/a.bin".
        return {base + r.Key};
    }

    // ---- Statistics and leaderboards ----

    GetPlayerStatisticsResult GetStatistics(const std::string& p, const GetPlayerStatisticsRequest& r) {
        return {data.Statistics(p, r.StatisticNames)};
    }

    EmptyResult UpdateStatistics(const std::string& p, const UpdatePlayerStatisticsRequest& r) {
        // Values are written as the loop goes. If the third one is refused, the first two are
        // undone with the call's transaction, so an update applies as a whole or not at all.
        for (const auto& s : r.Statistics) {
            if (s.StatisticName.empty()) throw ApiError(ErrorCode::InvalidParams, "A statistic name is empty");
            // Guards statistics that only the backend may set; operators reach those through
            // SetStatistic.
            if (!data.Definition(s.StatisticName).clientWritable)
                throw ApiError(ErrorCode::NotAuthorized, "Statistic " + s.StatisticName + " is kept by the backend");
            data.UpdateStatistic(p, s.StatisticName, s.Value, Now());
        }
        return {};
    }

    // The number of rows to show: 10 when the request names none, and a refusal, not a silent cut,
    // outside 1 to 100.
    int BoardSize(std::optional<int> max) {
        int n = max.value_or(10);
        if (n < 1 || n > 100) throw ApiError(ErrorCode::InvalidParams, "MaxResultsCount must be 1 to 100");
        return n;
    }

    GetLeaderboardResult Board(const std::string& name, const std::vector<std::pair<std::string, int>>& ranking,
                               size_t from, size_t count, const std::optional<PlayerProfileViewConstraints>& show) {
        GetLeaderboardResult out;
        // Cuts a window out of the full ranking. With 25 players, from 20 and count 10, it holds
        // indexes 20 to 24; a start past the end gives an empty board that still has its version
        // and reset time.
        for (size_t i = from; i < ranking.size() && i < from + count; ++i) {
            PlayerLeaderboardEntry e;
            e.PlayFabId = ranking[i].first;
            e.StatValue = ranking[i].second;
            // Positions count from 0 over the whole ranking, not from the start of the window.
            e.Position = static_cast<int>(i);
            e.DisplayName = data.DisplayName(e.PlayFabId);
            if (show) e.Profile = data.Profile(e.PlayFabId, *show);
            out.Leaderboard.push_back(std::move(e));
        }
        out.Version = data.Definition(name).version;
        out.NextReset = data.NextReset(name, Now());
        return out;
    }

    GetLeaderboardResult GetLeaderboard(const std::string&, const GetLeaderboardRequest& r) {
        if (r.StatisticName.empty()) throw ApiError(ErrorCode::InvalidParams, "StatisticName is empty");
        // Refused before the cast to size_t below, where a negative start would become a huge
        // index.
        if (r.StartPosition < 0) throw ApiError(ErrorCode::InvalidParams, "StartPosition must not be negative");
        int count = BoardSize(r.MaxResultsCount);
        return Board(r.StatisticName, data.Ranking(r.StatisticName), static_cast<size_t>(r.StartPosition),
                     static_cast<size_t>(count), r.ProfileConstraints);
    }

    // A board with the target near its middle, shifted where needed so that it stays full at both
    // ends of the ranking.
    GetLeaderboardResult AroundPlayer(const std::string& p, const GetLeaderboardAroundPlayerRequest& r) {
        if (r.StatisticName.empty()) throw ApiError(ErrorCode::InvalidParams, "StatisticName is empty");
        size_t count = static_cast<size_t>(BoardSize(r.MaxResultsCount));
        std::string target = r.PlayFabId.empty() ? p : r.PlayFabId;
        if (!data.AccountExists(target)) throw ApiError(ErrorCode::AccountNotFound, "User not found");
        // A local copy, so the row added below for a player without a value shows in this answer
        // and is not stored.
        auto ranking = data.Ranking(r.StatisticName);
        auto at = std::find_if(ranking.begin(), ranking.end(), [&](const auto& e) { return e.first == target; });
        // A player without a value stands below everyone who has one.
        if (at == ranking.end()) at = ranking.insert(ranking.end(), {target, 0});
        size_t index = static_cast<size_t>(at - ranking.begin());
        // The last start that still fills the window, or 0 when there are fewer players than rows.
        size_t last = ranking.size() > count ? ranking.size() - count : 0;
        // With 100 players and 10 rows, index 50 starts at 45. Index 2 starts at 0, because the
        // subtraction would wrap below zero. Index 98 would start at 93 but is held at 90.
        size_t from = std::min(index > count / 2 ? index - count / 2 : 0, last);
        return Board(r.StatisticName, ranking, from, count, r.ProfileConstraints);
    }

    // ---- Friends ----

    AddFriendResult AddFriend(const std::string& p, const AddFriendRequest& r) {
        const std::string& id = r.FriendPlayFabId;
        // A player id is 16 hexadecimal digits. Text of another form is InvalidParams, a proper id
        // that nobody has is AccountNotFound; the game tests these codes by number, so they must
        // stay apart.
        bool wellFormed =
            id.size() == 16 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
        if (!wellFormed || id == p) throw ApiError(ErrorCode::InvalidParams, "Not a player id of another player");
        if (!data.AccountExists(id)) throw ApiError(ErrorCode::AccountNotFound, "User not found");
        // Adding a friend twice is reported under its own code rather than accepted silently.
        if (data.IsFriend(p, id)) throw ApiError(ErrorCode::UsersAlreadyFriends, "The players are already friends");
        data.AddFriend(p, id, Now());
        return {true};
    }

    EmptyResult RemoveFriend(const std::string& p, const RemoveFriendRequest& r) {
        data.RemoveFriend(p, r.FriendPlayFabId);
        return {};
    }

    GetFriendsListResult GetFriends(const std::string& p, const GetFriendsListRequest& r) {
        GetFriendsListResult out;
        for (const auto& id : data.Friends(p)) {
            FriendInfo f;
            f.FriendPlayFabId = id;
            f.TitleDisplayName = data.DisplayName(id);
            // Profiles are looked up only if the request describes the view it wants; the name
            // alone comes in either case.
            if (r.ProfileConstraints) f.Profile = data.Profile(id, *r.ProfileConstraints);
            out.Friends.push_back(std::move(f));
        }
        return out;
    }

    // ---- Server-side functions ----

    ExecuteCloudScriptResult Execute(const std::string& p, const ExecuteCloudScriptRequest& r) {
        // Runs a named function. A refusal or script failure is put into the result and not
        // thrown, so the call still answers with status 200, and the caller has to look at Error
        // and FunctionResult.
        ExecuteCloudScriptResult out;
        out.FunctionName = r.FunctionName;
        out.Revision = 1;
        if (!ServerFunctions::Has(r.FunctionName)) {
            out.Error =
                ScriptExecutionError{"CloudScriptNotFound", "No function named " + r.FunctionName + " was found", ""};
            return out;
        }
        // Measured with the steady clock, because Now can be frozen or shifted.
        auto started = std::chrono::steady_clock::now();
        // A request id is carried out once: a resend whose first answer was lost gets that answer again.
        std::string requestId;
        // Only a non-empty string counts as a request id; without one, every resend runs the
        // function again.
        if (r.FunctionParameter.is_object())
            if (auto id = r.FunctionParameter.find(kRequestIdField); id != r.FunctionParameter.end() && id->is_string())
                requestId = id->get<std::string>();
        if (!requestId.empty()) {
            if (auto done = data.RequestResult(p, r.FunctionName, requestId)) {
                // Returned before the function is reached, so a repeat changes nothing. Logs and
                // execution time of the first run are not repeated.
                out.FunctionResult = *done;
                return out;
            }
        }
        FunctionContext ctx{data, p, Now(), random, out.Logs};
        {
            // The function's own transaction: a refusal takes back everything it changed.
            Database::Transaction tx(db);
            // The catch blocks stand inside the scope of tx, and none of them commits, so leaving
            // the scope undoes the function's changes while the outer transaction of the call goes
            // on.
            try {
                out.FunctionResult = ServerFunctions::Run(r.FunctionName, r.FunctionParameter, ctx);
                // Stored in the same transaction as the function's effects: either both are kept
                // or neither. A refusal is not stored, so a resend after one tries again.
                if (!requestId.empty())
                    data.StoreRequestResult(p, r.FunctionName, requestId, out.FunctionResult, Now());
                tx.Commit();
            } catch (const FunctionRefused& e) {
                // The function's own "no" is an ordinary result with an "error" field, unlike the
                // script errors below.
                out.FunctionResult = {{"error", e.what()}};
            } catch (const ApiError& e) {
                out.FunctionResult = {{"error", e.what()}};
            } catch (const json::exception& e) {
                // Unsuitable parameters or stored JSON count as a crash of the script and are
                // reported in Error.
                out.Error = ScriptExecutionError{"JavascriptException", e.what(), "at " + r.FunctionName};
            }
        }
        out.ExecutionTimeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return out;
    }

    // ---- Telemetry, time, segments, push ----

    WriteEventsResponse WriteEvents(const std::string& p, const WriteEventsRequest& r) {
        // Takes a batch of events whole or not at all: each one is stored right after its checks,
        // and if a later one is refused the rollback removes those before it.
        if (r.Events.empty() || r.Events.size() > 200)
            throw ApiError(ErrorCode::InvalidParams, "A batch holds 1 to 200 events");
        WriteEventsResponse out;
        for (const auto& e : r.Events) {
            // The rfind from position 0 tests for a prefix. "custom." has 7 characters, so at
            // least one more must follow: "custom.a" passes.
            if (e.EventNamespace.rfind("custom.", 0) != 0 || e.EventNamespace.size() <= 7)
                throw ApiError(ErrorCode::InvalidParams, "Event namespaces start with \"custom.\"");
            if (!IsEventName(e.Name)) throw ApiError(ErrorCode::InvalidParams, "Event names are letters, digits and _");
            // An event may leave its payload out, but one that is there must be an object.
            if (!e.Payload.is_null() && !e.Payload.is_object())
                throw ApiError(ErrorCode::InvalidParams, "An event's payload is an object");
            out.AssignedEventIds.push_back(data.StoreTelemetry(p, e, Now()));
        }
        return out;
    }

    // Gives the backend's clock, so a frozen or advanced time is what the game sees.
    GetTimeResult GetTime(const std::string&, const EmptyRequest&) { return {Now()}; }

    // The seed's "titleNews" setting: a list of {NewsId, Title, Body}; newest first, as authored.
    GetTitleNewsResult GetNews(const std::string&, const GetTitleNewsRequest& r) {
        GetTitleNewsResult out;
        json news = data.Setting("titleNews");
        // Ten entries unless the request says otherwise; 0 is allowed and gives an empty list.
        const int count = r.Count.value_or(10);
        if (count < 0) throw ApiError(ErrorCode::InvalidParams, "Count must not be negative");
        if (!news.is_array()) return out;
        for (const auto& item : news) {
            if (static_cast<int>(out.News.size()) >= count) break;
            // Entries that are not objects are skipped and do not count towards the limit.
            if (!item.is_object()) continue;
            TitleNewsItem n;
            // A missing field becomes an empty text; a field that is there with another type
            // throws, and the call is refused as InvalidParams.
            n.NewsId = item.value("NewsId", "");
            n.Title = item.value("Title", "");
            n.Body = item.value("Body", "");
            // The moment of the answer and not a publishing date, so it differs from one request
            // to the next.
            n.Timestamp = Now();
            out.News.push_back(std::move(n));
        }
        return out;
    }

    WriteEventResponse WritePlayerEvent(const std::string& p, const WriteClientPlayerEventRequest& r) {
        if (!IsEventName(r.EventName))
            throw ApiError(ErrorCode::InvalidParams, "Event names are letters, digits and _");
        if (!r.Body.is_null() && !r.Body.is_object())
            throw ApiError(ErrorCode::InvalidParams, "An event's body is an object");
        // Kept with the telemetry but under a fixed namespace. WriteEvents accepts only "custom."
        // ones, so the two sources can be told apart.
        return {data.StoreTelemetry(p, EventContents{"title.player", r.EventName, r.Body}, Now())};
    }

    GetPlayerTradesResponse GetTrades(const std::string& p, const GetPlayerTradesRequest& r) {
        GetPlayerTradesResponse out;
        // Without a status filter every trade the player opened is listed.
        for (auto& trade : data.TradesOpenedBy(p))
            if (!r.StatusFilter || *r.StatusFilter == trade.Status) out.OpenedTrades.push_back(std::move(trade));
        return out;
    }

    // The backend's own checks: only the caller's own items, each in one open trade at a time, to
    // players who exist, for items that are sold.
    OpenTradeResponse OpenTrade(const std::string& p, const OpenTradeRequest& r) {
        if (r.OfferedInventoryInstanceIds.empty())
            throw ApiError(ErrorCode::InvalidParams, "A trade offers at least one item");
        TradeInfo trade;
        // Read once, since the loop looks up each offered item in it.
        const auto owned = data.Inventory(p);
        for (const auto& id : r.OfferedInventoryInstanceIds) {
            auto it =
                std::find_if(owned.begin(), owned.end(), [&](const ItemInstance& i) { return i.ItemInstanceId == id; });
            if (it == owned.end()) throw ApiError(ErrorCode::ItemNotFound, "The player owns no item " + id);
            if (data.OpenTradeOffering(id))
                throw ApiError(ErrorCode::InvalidParams, "Item " + id + " is offered already");
            // The catalog ids follow the order of the offered instance ids, so the same index in
            // both lists means the same item.
            trade.OfferedCatalogItemIds.push_back(it->ItemId);
        }
        // Both this list and the requested items may be empty, in which case there is nothing to
        // check.
        for (const auto& other : r.AllowedPlayerIds)
            if (other == p || !data.AccountExists(other))
                throw ApiError(ErrorCode::AccountNotFound, "No other player " + other);
        for (const auto& item : r.RequestedCatalogItemIds)
            if (!data.FindCatalogItem(item)) throw ApiError(ErrorCode::ItemNotFound, "No catalog item " + item);
        // The trade gets its id and is stored only after all checks have passed. No item changes
        // hands here.
        trade.TradeId = data.NewId();
        trade.OfferingPlayerId = p;
        trade.Status = "Open";
        trade.AllowedPlayerIds = r.AllowedPlayerIds;
        trade.OfferedInventoryInstanceIds = r.OfferedInventoryInstanceIds;
        trade.RequestedCatalogItemIds = r.RequestedCatalogItemIds;
        trade.OpenedAt = Now();
        data.StoreTrade(trade);
        return {trade};
    }

    GetPlayerSegmentsResult GetSegments(const std::string& p, const EmptyRequest&) { return {data.Segments(p)}; }

    EmptyResult RegisterPush(const std::string& p, const AndroidDevicePushNotificationRegistrationRequest& r) {
        // The limit of 4096 is in bytes; an empty token is refused and does not clear the stored
        // one.
        if (r.DeviceToken.empty() || r.DeviceToken.size() > 4096)
            throw ApiError(ErrorCode::InvalidPushNotificationToken, "Not a push registration token");
        data.SetPushToken(p, r.DeviceToken, Now());
        return {};
    }

    // Ties the API names that arrive in calls to their handlers. The names are matched exactly,
    // and a call with any other name is refused as InvalidRequest, so a new API needs a line here.
    // AddLogin is for calls made before there is a session; Add is for all others.
    void Register() {
        AddLogin("LoginWithAndroidDeviceID", &Impl::LoginAndroid);
        AddLogin("LoginWithIOSDeviceID", &Impl::LoginIOS);
        AddLogin("LoginWithCustomID", &Impl::LoginCustom);
        AddLogin("LoginWithFacebook", &Impl::LoginFacebook);
        Add("LinkAndroidDeviceID", &Impl::LinkAndroid);
        Add("UnlinkAndroidDeviceID", &Impl::UnlinkAndroid);
        Add("LinkIOSDeviceID", &Impl::LinkIOS);
        Add("UnlinkIOSDeviceID", &Impl::UnlinkIOS);
        Add("LinkCustomID", &Impl::LinkCustom);
        Add("UnlinkCustomID", &Impl::UnlinkCustom);
        Add("LinkFacebookAccount", &Impl::LinkFacebook);
        Add("UnlinkFacebookAccount", &Impl::UnlinkFacebook);
        Add("GetPlayerProfile", &Impl::GetPlayerProfile);
        Add("UpdateUserTitleDisplayName", &Impl::UpdateDisplayName);
        Add("UpdateAvatarUrl", &Impl::UpdateAvatarUrl);
        Add("AddOrUpdateContactEmail", &Impl::UpdateContactEmail);
        Add("GetPlayerCombinedInfo", &Impl::GetCombined);
        Add("GetUserData", &Impl::GetUserData);
        Add("GetUserReadOnlyData", &Impl::GetReadOnlyData);
        Add("UpdateUserData", &Impl::UpdateUserData);
        Add("GetTitleData", &Impl::GetTitleData);
        Add("GetCatalogItems", &Impl::GetCatalog);
        Add("GetUserInventory", &Impl::GetInventory);
        Add("PurchaseItem", &Impl::Purchase);
        Add("ConsumeItem", &Impl::Consume);
        Add("ValidateGooglePlayPurchase", &Impl::ValidatePurchase);
        Add("GetContentDownloadUrl", &Impl::ContentUrl);
        Add("GetPlayerStatistics", &Impl::GetStatistics);
        Add("UpdatePlayerStatistics", &Impl::UpdateStatistics);
        Add("GetLeaderboard", &Impl::GetLeaderboard);
        Add("GetLeaderboardAroundPlayer", &Impl::AroundPlayer);
        Add("AddFriend", &Impl::AddFriend);
        Add("RemoveFriend", &Impl::RemoveFriend);
        Add("GetFriendsList", &Impl::GetFriends);
        Add("ExecuteCloudScript", &Impl::Execute);
        Add("WriteTelemetryEvents", &Impl::WriteEvents);
        Add("GetTime", &Impl::GetTime);
        Add("GetPlayerSegments", &Impl::GetSegments);
        Add("GetTitleNews", &Impl::GetNews);
        Add("WritePlayerEvent", &Impl::WritePlayerEvent);
        Add("GetPlayerTrades", &Impl::GetTrades);
        Add("OpenTrade", &Impl::OpenTrade);
        Add("AndroidDevicePushNotificationRegistration", &Impl::RegisterPush);
    }
};

// A store file that cannot be used does not make construction fail; IsPersistent and StoreProblem
// tell the caller what happened.
LocalServer::LocalServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
LocalServer::~LocalServer() = default;

bool LocalServer::IsPersistent() const { return impl_->persistent; }
const std::string& LocalServer::StoreProblem() const { return impl_->storeProblem; }
const std::string& LocalServer::StoreKeptAside() const { return impl_->keptAside; }

// The handler runs before this returns unless a Hold fault keeps the call back.
void LocalServer::Call(const std::string& api, const std::string& body, const std::string& sessionTicket,
                       ReplyHandler reply) {
    impl_->Call(api, body, sessionTicket, std::move(reply));
}

UtcTime LocalServer::Now() const { return impl_->Now(); }
// Stops the clock at this moment until Advance moves it or UseSystemClock lets it run again.
void LocalServer::SetNow(UtcTime now) { impl_->frozenMs = now.unixMs; }
// Moves a frozen clock by changing its fixed time, and a running one through its offset, so it
// works in either state.
void LocalServer::Advance(int64_t milliseconds) {
    if (impl_->frozenMs)
        *impl_->frozenMs += milliseconds;
    else
        impl_->offsetMs += milliseconds;
}
void LocalServer::UseSystemClock() {
    impl_->frozenMs.reset();
    // Clearing the offset as well drops earlier Advance calls; otherwise the clock would run on
    // shifted.
    impl_->offsetMs = 0;
}

void LocalServer::InjectFault(const std::string& callName, Fault fault, int times) {
    // Zero arms nothing and a negative count arms the fault for good; 3 means the next three
    // matching calls.
    if (times == 0) return;
    impl_->faults.push_back({callName, std::move(fault), times < 0 ? kAlways : times});
}
// Calls that are already held stay held; they still need ReleaseHeld.
void LocalServer::ClearFaults() { impl_->faults.clear(); }

// Matches names just as ReleaseHeld does, by API or by function, so the count is what a release
// without a limit would carry out.
int LocalServer::HeldCount(const std::string& callName) const {
    return static_cast<int>(std::count_if(impl_->held.begin(), impl_->held.end(), [&](const Impl::HeldCall& c) {
        return callName.empty() || c.api == callName || c.function == callName;
    }));
}

int LocalServer::ReleaseHeld(const std::string& callName, int max) { return impl_->Release(callName, max); }

void LocalServer::SetReceiptVerifier(std::function<bool(const std::string&, const std::string&)> verifier) {
    // May be replaced while the server runs and takes effect with the next purchase report; an
    // empty function turns the check off.
    impl_->options.receiptVerifier = std::move(verifier);
}

void LocalServer::AddSocialToken(const std::string& accessToken, const std::string& socialUserId,
                                 const std::string& fullName) {
    // Adding the same token again replaces its identity. Accounts linked to the earlier id are not
    // touched.
    impl_->socialTokens[accessToken] = {socialUserId, fullName};
}

// No value means that no account has this login or that the store failed; the second case is
// logged.
std::optional<std::string> LocalServer::PlayerForLogin(LoginIdentityProvider kind, const std::string& loginId) {
    return impl_->Admin("PlayerForLogin", [&] { return impl_->data.FindLogin(kind, loginId); });
}

int LocalServer::AccountCount() {
    return impl_->Admin("AccountCount", [&] { return impl_->data.AccountCount(); });
}

void LocalServer::SetTitleData(const std::string& key, const std::string& value) {
    impl_->Admin("SetTitleData", [&] {
        impl_->data.SetTitleData(key, value);
        return true;
    });
}

std::optional<std::string> LocalServer::PlayerData(const std::string& playFabId, const std::string& key,
                                                   bool readOnly) {
    // Reads private entries too, as the operator is not bound by permissions. One key is asked
    // for, so the first entry is the answer.
    return impl_->Admin("PlayerData", [&]() -> std::optional<std::string> {
        auto data = impl_->data.UserData(playFabId, readOnly, {key}, false);
        if (data.empty()) return std::nullopt;
        return data.begin()->second.Value;
    });
}

// Skips the check of locked keys that UpdateUserData makes, so it can write values the client may
// only read.
void LocalServer::SetPlayerData(const std::string& playFabId, const std::string& key, const std::string& value,
                                UserDataPermission permission, bool readOnly) {
    impl_->Admin("SetPlayerData", [&] {
        return impl_->data.WriteUserData(playFabId, readOnly, {{key, value}}, {}, permission, impl_->Now());
    });
}

int LocalServer::Balance(const std::string& playFabId, const std::string& currency) {
    return impl_->Admin("Balance", [&] { return impl_->data.Balance(playFabId, currency); });
}

// Sets the balance to the amount and does not add to it.
void LocalServer::SetBalance(const std::string& playFabId, const std::string& currency, int amount) {
    impl_->Admin("SetBalance", [&] {
        impl_->data.SetBalance(playFabId, currency, amount);
        return true;
    });
}

std::optional<int> LocalServer::Statistic(const std::string& playFabId, const std::string& name) {
    return impl_->Admin("Statistic", [&] { return impl_->data.Statistic(playFabId, name); });
}

// Works for statistics the client may not write as well, since the permission check sits in the
// player's call.
void LocalServer::SetStatistic(const std::string& playFabId, const std::string& name, int value) {
    impl_->Admin("SetStatistic", [&] {
        impl_->data.SetStatistic(playFabId, name, value, impl_->Now());
        return true;
    });
}

std::vector<ItemInstance> LocalServer::Inventory(const std::string& playFabId) {
    return impl_->Admin("Inventory", [&] { return impl_->data.Inventory(playFabId); });
}

std::vector<CatalogItem> LocalServer::Catalog() {
    return impl_->Admin("Catalog", [&] { return impl_->data.Catalog(); });
}

// Gives the item without a price or a receipt. An unknown item throws inside Admin, so the caller
// sees nothing and the log tells why.
void LocalServer::GrantItem(const std::string& playFabId, const std::string& itemId) {
    impl_->Admin("GrantItem", [&] {
        auto item = impl_->data.FindCatalogItem(itemId);
        if (!item) throw ApiError(ErrorCode::ItemNotFound, "No catalog item " + itemId);
        return impl_->data.Grant(playFabId, *item, impl_->Now());
    });
}

void LocalServer::MakeFriends(const std::string& playFabId, const std::string& friendPlayFabId) {
    impl_->Admin("MakeFriends", [&] {
        // Tested first so that making the same friends twice does no harm; a player's call would
        // be refused here.
        if (!impl_->data.IsFriend(playFabId, friendPlayFabId))
            impl_->data.AddFriend(playFabId, friendPlayFabId, impl_->Now());
        return true;
    });
}

void LocalServer::AddSegmentMember(const std::string& segmentName, const std::string& playFabId) {
    impl_->Admin("AddSegmentMember", [&] {
        impl_->data.AddSegmentMember(segmentName, playFabId);
        return true;
    });
}

std::optional<std::string> LocalServer::PushToken(const std::string& playFabId) {
    return impl_->Admin("PushToken", [&] { return impl_->data.PushToken(playFabId); });
}

// An empty list can also mean that reading failed; see the log.
std::vector<TelemetryRecord> LocalServer::Telemetry() {
    return impl_->Admin("Telemetry", [&] { return impl_->data.Telemetry(); });
}

std::vector<NotificationRecord> LocalServer::Notifications() {
    return impl_->Admin("Notifications", [&] { return impl_->data.Notifications(); });
}

// Reads the whole file and parses it. A missing or malformed file is logged and gives an empty
// object, so the server can still start, only without seeded content.
json LoadSeedFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        eng::Log::Error("Local backend: no seed file at " + path);
        return json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    json seed = eng::json::ParseOrDiscarded<json>(text.str());
    // Covers both text that does not parse and valid JSON of another kind, such as a list.
    if (!seed.is_object()) {
        eng::Log::Error("Local backend: the seed file " + path + " is not a JSON object");
        return json::object();
    }
    return seed;
}

}  // namespace svc::backend
