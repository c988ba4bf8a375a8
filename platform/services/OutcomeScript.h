#pragma once
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace svc {

// The outcomes a test lines up for a stand-in's calls, by key (a product, an ad unit, a graph
// path). A call takes the next outcome of its own key, else of the catch-all key "", else none
// (the stand-in's usual answer).
template <class Outcome>
class OutcomeScript {
public:
    static constexpr int kAlways = -1;

    // For the next `times` calls, or for every call from then on with kAlways.
    void Add(const std::string& key, Outcome outcome, int times = 1) {
        if (times == 0) return;
        queues_[key].push_back({std::move(outcome), times});
    }
    std::optional<Outcome> Next(const std::string& key) {
        if (auto o = Take(key)) return o;
        if (!key.empty()) return Take("");
        return std::nullopt;
    }
    void Clear() { queues_.clear(); }

private:
    struct Entry {
        Outcome outcome;
        int times;
    };
    std::optional<Outcome> Take(const std::string& key) {
        auto it = queues_.find(key);
        if (it == queues_.end() || it->second.empty()) return std::nullopt;
        Entry& front = it->second.front();
        Outcome o = front.outcome;
        if (front.times != kAlways && --front.times == 0) it->second.pop_front();
        return o;
    }
    std::map<std::string, std::deque<Entry>> queues_;
};

}  // namespace svc
