/*
 * Passes hand-fed tokens and messages to the subscribed listeners through a deferred queue. A
 * queued delivery carries the subscription id, not the handler, and looks the id up when it runs.
 * The last token is kept for listeners that subscribe later, while a message reaches only those
 * subscribed when it is delivered.
 */
#include "platform/services/push/LocalPushMessaging.h"

#include "platform/services/ServiceSlot.h"

namespace svc::push {

namespace {
ServiceSlot<PushMessaging>& Slot() {
    static ServiceSlot<PushMessaging> slot([] { return std::make_shared<LocalPushMessaging>(); });
    return slot;
}
}  // namespace

PushMessaging& PushMessaging::Current() { return Slot().Current(); }
void PushMessaging::Install(std::shared_ptr<PushMessaging> push) { Slot().Install(std::move(push)); }

LocalPushMessaging::LocalPushMessaging() = default;
LocalPushMessaging::~LocalPushMessaging() = default;

// A listener that unsubscribed before the frame came hears nothing.
void LocalPushMessaging::Tell(int subscription, const std::string& token) {
    later_.Post([this, subscription, token] {
        auto it = tokenHandlers_.find(subscription);
        if (it != tokenHandlers_.end() && it->second) it->second(TokenReceivedEvent{token});
    });
}

void LocalPushMessaging::DeliverToken(const std::string& token) {
    // Kept before the listeners are told, so that one subscribing later gets this token from
    // SubscribeTokenReceived.
    token_ = token;
    for (auto& [id, handler] : tokenHandlers_) Tell(id, token);
}

void LocalPushMessaging::DeliverMessage(const MessageReceivedEvent& message) {
    for (auto& [id, handler] : messageHandlers_) {
        // The message is copied into each queued call, so the caller's object need not outlive
        // this one.
        later_.Post([this, id = id, message] {
            auto it = messageHandlers_.find(id);
            if (it != messageHandlers_.end() && it->second) it->second(message);
        });
    }
}

int LocalPushMessaging::SubscribeTokenReceived(std::function<void(const TokenReceivedEvent&)> handler) {
    int id = nextId_++;
    tokenHandlers_[id] = std::move(handler);
    // An empty token counts as none known, so the new listener then waits for DeliverToken.
    if (!token_.empty()) Tell(id, token_);
    return id;
}

int LocalPushMessaging::SubscribeMessageReceived(std::function<void(const MessageReceivedEvent&)> handler) {
    int id = nextId_++;
    messageHandlers_[id] = std::move(handler);
    return id;
}

// Both kinds draw ids from one counter, so an id is in at most one map and erasing from both is
// harmless. An unknown id does nothing.
void LocalPushMessaging::Unsubscribe(int subscription) {
    tokenHandlers_.erase(subscription);
    messageHandlers_.erase(subscription);
}

}  // namespace svc::push
