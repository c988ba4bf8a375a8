#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/services/Deferred.h"
#include "platform/services/push/PushMessaging.h"

namespace svc::push {

// The push stand-in. It has no application handle unless a test gives it one. A test hands it
// tokens and messages, which reach every listener on a later frame; once a token is known, a
// new token listener is told it too, as the service tells each new listener.
class LocalPushMessaging : public PushMessaging {
public:
    LocalPushMessaging();
    ~LocalPushMessaging() override;

    void SetApp(std::optional<AppHandle> app) { app_ = std::move(app); }
    void DeliverToken(const std::string& token);
    void DeliverMessage(const MessageReceivedEvent& message);
    int TokenListeners() const { return static_cast<int>(tokenHandlers_.size()); }
    int MessageListeners() const { return static_cast<int>(messageHandlers_.size()); }

    std::optional<AppHandle> App() const override { return app_; }
    int SubscribeTokenReceived(std::function<void(const TokenReceivedEvent&)> handler) override;
    int SubscribeMessageReceived(std::function<void(const MessageReceivedEvent&)> handler) override;
    void Unsubscribe(int subscription) override;

private:
    void Tell(int subscription, const std::string& token);

    std::optional<AppHandle> app_;
    std::string token_;
    std::map<int, std::function<void(const TokenReceivedEvent&)>> tokenHandlers_;
    std::map<int, std::function<void(const MessageReceivedEvent&)>> messageHandlers_;
    int nextId_ = 1;
    Deferred later_;
};

}  // namespace svc::push
