/*
 * Tests reading, adding, spending and debug-setting balances against a test backend. The save
 * state holds a mirror of server currencies: the tests set mirror and backend to different amounts
 * on purpose, run a call, let it settle and then compare both sides. Accepted answers overwrite
 * the mirror with the backend's balance, while refused or failed spends leave it alone. Local
 * currencies skip the backend and change at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/CurrencySys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/economy/BackendEconomyTestWorld.h"

namespace {

// Starts the tests with downloaded data and offers spend helpers that return the answers as a
// list, so that a missing or doubled callback can be told from a single one.
class CurrencySysTest : public BackendEconomyTestWorld {
protected:
    void SetUp() override {
        BackendEconomyTestWorld::SetUp();
        DownloadAll();
    }
    // Spends on the server and collects every callback.
    std::vector<TrySpendCurrencyServerResult> Spend(CurrencyType type, int amount) {
        // The callback writes into this local by reference, so the answer has to arrive before the
        // return; Settle() below sees to that.
        std::vector<TrySpendCurrencyServerResult> answers;
        CurrencySys::TrySpendCurrencyServer(
            type, amount, [&answers](const TrySpendCurrencyServerResult& r) { answers.push_back(r); });
        Settle();
        // Extra frames give an unwanted second callback the chance to show up in the list.
        RunFrames(2);
        return answers;
    }
    // Works like Spend() for a pair; the order of the pair is kept, which lets a test put the bad
    // currency in either place.
    std::vector<TrySpendTwoCurrenciesServerResult> SpendTwo(CurrencyType a, int amountA, CurrencyType b, int amountB) {
        std::vector<TrySpendTwoCurrenciesServerResult> answers;
        CurrencySys::TrySpendTwoCurrenciesServer(
            a, amountA, b, amountB, [&answers](const TrySpendTwoCurrenciesServerResult& r) { answers.push_back(r); });
        Settle();
        RunFrames(2);
        return answers;
    }
    // No definition exists for this value, which leads a spend to its "LOCAL currency not found"
    // answer.
    static constexpr CurrencyType kUndefined = static_cast<CurrencyType>(77);
};

}  // namespace

TEST_F(CurrencySysTest, AnEntryAppearsOnFirstReadAndLocalBalancesChangeAtOnce) {
    // The download in SetUp() may already have made entries; after clearing, the single one
    // counted below can only come from the read.
    GameVars::saveState.currency.list.clear();
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::CityQuestTokens), 0);
    ASSERT_EQ(GameVars::saveState.currency.Count(), 1);
    EXPECT_EQ(&CurrencySys::GetCurrencyItem(CurrencyType::CityQuestTokens), &GameVars::saveState.currency.list[0]);
    // Spending 0 is allowed at a balance of 0.
    EXPECT_TRUE(CurrencySys::CanSpendCurrency(CurrencyType::CityQuestTokens, 0));

    CurrencySys::AddCurrency(CurrencyType::IslandQuestTokens, 40);
    CurrencySys::AddCurrency(CurrencyType::IslandQuestTokens, -50);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::IslandQuestTokens), -10) << "nothing clamps a local balance";
    EXPECT_FALSE(CurrencySys::CanSpendCurrency(CurrencyType::IslandQuestTokens, 1));
    EXPECT_EQ(svc::backend::Client::Default().InFlight(), 0) << "local currencies never reach the backend";
}

TEST_F(CurrencySysTest, AServerAddChangesTheMirrorOnlyToTheBalanceTheBackendAnswers) {
    CurrencySys::SetCurrencyLocal(CurrencyType::Coins, 500);
    backend->SetBalance(player, "CO", 550);  // the backend knows better than the mirror
    CurrencySys::AddCurrency(CurrencyType::Coins, 100);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 500) << "not before the backend has answered";
    Settle();
    // The backend's 550 plus 100. Adding to the mirror instead would have given 600.
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 650);
    EXPECT_EQ(ServerBalance("CO"), 650);
}

TEST_F(CurrencySysTest, ARefusedServerAddIsLoggedAndTheBalancesAreDownloadedAgain) {
    // 999 is far from the backend's 12, so neither keeping the mirror (999) nor adding to it
    // locally (1004) could pass for the downloaded balance.
    CurrencySys::SetCurrencyLocal(CurrencyType::Powerups, 999);
    backend->SetBalance(player, "PU", 12);
    backend->InjectFault("Client_AddCurrency", Fault::FunctionError("Add refused"));
    CurrencySys::AddCurrency(CurrencyType::Powerups, 5);
    Settle();
    EXPECT_TRUE(eng::Log::Contains("Add refused"));
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Powerups), 12) << "the mirror shows the backend's balance";
    EXPECT_EQ(ServerBalance("PU"), 12);
}

TEST_F(CurrencySysTest, AnAcceptedSpendSetsTheMirrorAndARefusedOneLeavesIt) {
    backend->SetBalance(player, "BT", 30);
    CurrencySys::SetCurrencyLocal(CurrencyType::BingoTokens, 30);
    // Spends the balance down to exactly 0, where code that took 0 for "no balance in the answer"
    // would leave the mirror at 30.
    auto answers = Spend(CurrencyType::BingoTokens, 30);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, "");
    EXPECT_EQ(answers[0].Balance, 0);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), 0) << "a balance of 0 is a balance";

    CurrencySys::SetCurrencyLocal(CurrencyType::BingoTokens, 25);  // a stale mirror
    // The mirror's 25 would cover 10 but the backend holds 0, so the refusal has to come from the
    // backend. Unlike a refused add, a refused spend does not refresh the mirror: it stays at 25.
    answers = Spend(CurrencyType::BingoTokens, 10);
    ASSERT_EQ(answers.size(), 1u) << "one callback, with the refusal";
    EXPECT_FALSE(answers[0].error.empty());
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), 25);

    answers = Spend(CurrencyType::BingoTokens, -50);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].error.empty()) << "the backend refuses a negative spend";
    // Had the spend of -50 been subtracted as it stands, the balance would now be 50.
    EXPECT_EQ(ServerBalance("BT"), 0);
}

TEST_F(CurrencySysTest, FailedSpendsAnswerWithTheirOwnTextsAndChangeNothing) {
    // One way for a spend to fail and the exact text it must answer with. The fault is empty where
    // the call fails before it is sent.
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        CurrencyType type;
        const char* error;
    };
    const Case cases[] = {
        {"no definition", std::nullopt, kUndefined, "LOCAL currency not found"},
        {"no connection", Fault::ConnectionLost(), CurrencyType::Coins, "LOCAL no cloud result"},
        {"error status", Fault::Http(500), CurrencyType::Coins, "LOCAL no cloud result"},
        {"script error", Fault::ScriptError("it broke"), CurrencyType::Coins, "ERR: it broke"},
        {"no result", Fault::NoFunctionResult(), CurrencyType::Coins, "LOCAL FunctionResult == null"},
    };
    for (const auto& c : cases) {
        CurrencySys::SetCurrencyLocal(CurrencyType::Coins, 300);
        // The backend's balance need not match the mirror's 300, so it is compared with its own
        // earlier value.
        const int server = ServerBalance("CO");
        if (c.fault) backend->InjectFault("Client_TrySpendCurrency", *c.fault);
        auto one = Spend(c.type, 100);
        ASSERT_EQ(one.size(), 1u) << c.name;
        EXPECT_EQ(one[0].error, c.error) << c.name;
        EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 300) << c.name;

        // Faults are set by function name, so the two-currency call needs its own.
        if (c.fault) backend->InjectFault("Client_TrySpendTwoCurrencies", *c.fault);
        // The row's currency goes second here, so an undefined one must be noticed even though the
        // first is valid.
        auto two = SpendTwo(CurrencyType::Coins, 100, c.type, 1);
        ASSERT_EQ(two.size(), 1u) << c.name;
        EXPECT_EQ(two[0].error, c.error) << c.name;
        EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 300) << c.name;
        EXPECT_EQ(ServerBalance("CO"), server) << c.name;
    }
    // A missing definition is found before anything is sent, in either place of the pair.
    EXPECT_EQ(SpendTwo(kUndefined, 1, CurrencyType::Coins, 1).at(0).error, "LOCAL currency not found");
}

TEST_F(CurrencySysTest, ATwoCurrencySpendSetsBothBalancesOnlyWhenAccepted) {
    // The mirror is not touched here, so the 30 and 1 expected after the spend (40 - 10 and 3 - 2)
    // must come out of the backend's answer.
    backend->SetBalance(player, "BT", 40);
    backend->SetBalance(player, "HR", 3);
    auto answers = SpendTwo(CurrencyType::BingoTokens, 10, CurrencyType::HighRoller, 2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, "");
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), 30);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::HighRoller), 1);

    // BingoTokens could pay 10 out of 30, but HighRoller has 1 and needs 2, so the whole pair is
    // refused.
    answers = SpendTwo(CurrencyType::BingoTokens, 10, CurrencyType::HighRoller, 2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].error.empty());
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), 30);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::HighRoller), 1);
    EXPECT_EQ(ServerBalance("BT"), 30) << "the first half of a refused pair is not spent";
}

TEST_F(CurrencySysTest, DownloadedBalancesLandOnlyOnTheCurrencyOfTheirCode) {
    CurrencySys::SetCurrencyLocal(CurrencyType::Coins, 77);
    // An unknown and an empty code must both be ignored, not fall back to some currency; 5000
    // would stand out against the 77 set on Coins.
    CurrencySys::SetLocalCurrencyFromNetwork("ZZ", 5000);
    CurrencySys::SetLocalCurrencyFromNetwork("", 5000);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 77);
    EXPECT_TRUE(eng::Log::Contains("GetCurrencyTypeFromPlayfabCurrencyCode: Invalid: ZZ"));
    EXPECT_EQ(CurrencySys::GetCurrencyItemByPlayfabType("ZZ"), nullptr);
    CurrencySys::SetLocalCurrencyFromNetwork("FF", 8);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::FunFairTokens), 8);
    EXPECT_EQ(CurrencySys::GetCurrencyItemByPlayfabType("FF"),
              &CurrencySys::GetCurrencyItem(CurrencyType::FunFairTokens));
}

TEST_F(CurrencySysTest, DebugSettingBringsABalanceToTheTargetThroughTheBackend) {
    const int start = CurrencySys::GetCurrency(CurrencyType::Coins);
    CurrencySys::SetCurrencyDebug(CurrencyType::Coins, start);
    EXPECT_EQ(svc::backend::Client::Default().InFlight(), 0) << "nothing to change, nothing sent";

    // The targets are reached one from the other: up by 250, down by 350, then down to 0. Both
    // directions are covered, and mirror and backend must agree after each step.
    for (int target : {start + 250, start - 100, 0}) {
        CurrencySys::SetCurrencyDebug(CurrencyType::Coins, target);
        Settle();
        EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), target);
        EXPECT_EQ(ServerBalance("CO"), target);
    }
    CurrencySys::SetCurrencyDebug(CurrencyType::StampCollection, 7);
    // Read without Settle(), because a local currency takes the value at once.
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::StampCollection), 7);
}
