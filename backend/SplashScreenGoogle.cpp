/*
 * Connects push messaging to the game through one holder object that survives scene changes. After
 * login, InitCloudMessagingAfterLogin subscribes to token and message events; tokens go on to the
 * backend, and notifications into the in-game list. OnDestroy ends the subscriptions by their
 * stored ids.
 */
#include "backend/SplashScreenGoogle.h"

#include "backend/PlayFabHelper.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/IngameNotification.h"
#include "platform/engine/Log.h"
#include "platform/services/MaskSecret.h"

eng::Ref<SplashScreenGoogle> SplashScreenGoogle::instance;

SplashScreenGoogle* SplashScreenGoogle::Inst() {
    // The new component sets instance in its Awake, which must have run by the time AddComponent
    // returns, or the next line would give null.
    if (!instance) eng::GameObject::Create(kCreatedName)->AddComponent<SplashScreenGoogle>();
    return instance.Get();
}

void SplashScreenGoogle::Awake() { instance = this; }

void SplashScreenGoogle::Start() { eng::DontDestroyOnLoad(gameObject()); }

void SplashScreenGoogle::OnDestroy() {
    // Push events outlive the holder; a handler must not reach a destroyed one.
    for (int id : subscriptions_) svc::push::PushMessaging::Current().Unsubscribe(id);
    subscriptions_.clear();
}

void SplashScreenGoogle::InitCloudMessagingAfterLogin() {
    auto& push = svc::push::PushMessaging::Current();
    // Without a push app nothing is subscribed, and the login goes on without notifications.
    if (!push.App()) return;
    eng::Ref<SplashScreenGoogle> self(this);
    subscriptions_.push_back(push.SubscribeTokenReceived([self](const svc::push::TokenReceivedEvent& e) {
        if (self) self->OnTokenReceived(e);
    }));
    subscriptions_.push_back(push.SubscribeMessageReceived([self](const svc::push::MessageReceivedEvent& e) {
        if (self) self->OnMessageReceived(e);
    }));
    eng::Log::Info("Notification  Init Cloud Messaging");
}

void SplashScreenGoogle::OnTokenReceived(const svc::push::TokenReceivedEvent& token) {
    // The token lets anyone push to this device: only its short form goes into the log.
    eng::Log::Info("Notification Received Registration Token: " + svc::MaskSecret(token.token));
    // The backend needs the full token; the masked form is for the log alone.
    PlayFabHelper::RegisterPushNotifications(token.token);
}

// The notification and the data are handled separately, as a message may carry either or both.
// Data is just logged.
void SplashScreenGoogle::OnMessageReceived(const svc::push::MessageReceivedEvent& message) {
    if (message.notification) {
        const auto& n = *message.notification;
        eng::Log::Info("Notification Received a new message from: " + message.from + " " + n.title + " " + n.body);
        GameVars::AddIngameNotification(n.title, n.body);
        eng::Log::Info("Notification message id " + message.messageId);
        eng::Log::Info(std::string("Notification opened ") + (message.notificationOpened ? "True" : "False"));
    }
    if (!message.data.empty()) {
        std::string raw;
        // The separator goes before each pair but the first: a=1 and b=2 become "a=1, b=2".
        for (const auto& [key, value] : message.data) raw += (raw.empty() ? "" : ", ") + key + "=" + value;
        eng::Log::Info("Notification raw data " + raw);
        eng::Log::Info("Notification data count " + std::to_string(message.data.size()));
    }
}
