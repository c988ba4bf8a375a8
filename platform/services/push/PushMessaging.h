#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace svc::push {

// The push service's application handle: who the app is to the service.
struct AppHandle {
    std::string name;
};

// A device's registration token (a secret: never log it in the clear).
struct TokenReceivedEvent {
    std::string token;
};

struct Notification {
    std::string title;
    std::string body;
};

struct MessageReceivedEvent {
    std::optional<Notification> notification;
    std::map<std::string, std::string> data;
    std::string from;  // the sender
    std::string messageId;
    bool notificationOpened = false;  // the player opened the app from this message
};

// Push messaging: registration tokens and received messages, on the frame-loop thread.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    // The installed service; a local stand-in (LocalPushMessaging) unless one was installed.
    static PushMessaging& Current();
    static void Install(std::shared_ptr<PushMessaging> push);

    // Absent unless the push service has been set up for this app.
    virtual std::optional<AppHandle> App() const = 0;
    // Each subscription is one more listener; the id unsubscribes it.
    virtual int SubscribeTokenReceived(std::function<void(const TokenReceivedEvent&)> handler) = 0;
    virtual int SubscribeMessageReceived(std::function<void(const MessageReceivedEvent&)> handler) = 0;
    virtual void Unsubscribe(int subscription) = 0;
};

}  // namespace svc::push
