#pragma once
#include <functional>
#include <string>
#include <vector>

#include "backend/KXPlayFabWriteResult.h"
#include "foundation/state/StatisticUpdate.h"
#include "platform/engine/GameObject.h"
#include "platform/services/backend/Error.h"

// One retried backend operation: a short-lived object that outlives the screen that started it.
// It sends its request, resends after 1, 2, 4, 8, 8 ... seconds while the backend can't be reached
// (HTTP 400), waits for Retry after any other error, and on success reports once and goes away.
class PlayFabWriter : public eng::Behaviour {
public:
    using ResultAction = std::function<void(const KXPlayFabWriteResult&)>;

    ResultAction resultAction;
    float timer = 0;
    std::function<void()> repeatAction;
    int testCount = 0;
    int oldTestCount = 0;
    StatisticUpdateList statList;
    std::string virtualCurrencyName;
    int virtualCurrencyAmt = 0;
    std::string awardItemUniqueID;
    int awardItemAmount = 0;
    std::string StartWritePlayerSingleInfo_Key;
    std::string StartWritePlayerSingleInfo_Json;
    bool getSaveState = false;
    // An add's, spend's or grant's id, the same in every resend, so the backend carries it out once.
    std::string requestId;

    // One flag per kind: some operation of that kind waits after an error.
    static inline bool WritePlayerInfo_isInError = false;
    static inline bool UpdatePlayerStatistics_isInError = false;
    static inline bool AddVirtualCurrency_isInError = false;
    static inline bool SubtractVirtualCurrency_isInError = false;
    static inline bool WritePlayerSingleInfo_isInError = false;
    static inline bool DownloadPlayerInfo_isInError = false;
    static inline bool GrantItems_isInError = false;
    static inline std::string lastErrorString;

    enum class State { Idle, Sending, WaitingForResend, WaitingForRetry };

    // A new writer on a new object of that name, kept across scene changes.
    static PlayFabWriter* Spawn(const std::string& objectName);

    void StartWritePlayerInfo(ResultAction action);
    void StartWritePlayerStatistics(StatisticUpdateList stats, ResultAction action);
    void StartAddVirtualCurrency(const std::string& vcName, int amt, ResultAction action);
    void StartSubtractVirtualCurrency(const std::string& vcName, int amt, ResultAction action);
    void StartAwardItems(const std::string& uniqueID, int amount, ResultAction action);
    void StartWritePlayerSingleInfo(const std::string& key, const std::string& json, ResultAction action);
    void StartDownloadCombinedInfo(bool withSaveState, ResultAction action);

    // What the backend-error panel reads and does.
    static bool IsInError();
    // Resends at once every writer that waits after an error; one whose request is unanswered is left alone.
    static void ForceRetryAll();
    static const std::string& GetError() { return lastErrorString; }
    static void SetNoError();
    static void SetLastError(const svc::backend::Error& error);

    void GetNextTimerValue();
    void StopIt_Success();
    void StopIt_TimedOut();
    State GetState() const { return state_; }

    void Update() override;

    // The live writers, oldest first.
    static std::vector<PlayFabWriter*> LiveWriters();
    // Flags and error text as at process start (tests).
    static void ResetRunState();

private:
    void Begin(ResultAction action, void (PlayFabWriter::*send)());
    void Send();
    void WritePlayerInfo();
    void WritePlayerStatistics();
    void AddVirtualCurrency();
    void SubtractVirtualCurrency();
    void AwardItems();
    void WritePlayerSingleInfo();
    void DownloadPlayerInfo();
    // The request failed: record it, flag the kind, and schedule a resend when it never arrived.
    void Failed(const svc::backend::Error& error, bool& kindFlag, const char* logLine);
    void Stop(bool success);
    // A whole-save write or download answers for every older one of its kind: older ones still
    // failing are dropped on its success, so a later Retry resends nothing stale.
    bool Supersedes() const;
    void DropSupersededWriters();

    State state_ = State::Idle;
    void (PlayFabWriter::*send_)() = nullptr;
    bool stopped_ = false;
};
