#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/services/push/PushMessaging.h"

// Holder of the push-message hook-up, kept across scene changes. After the title screen's login it
// subscribes to the push service's registration tokens (each is registered with the backend for
// push notifications) and received messages (each notification becomes an in-game notice). Without
// the push service's application handle nothing subscribes and push messages stay inactive.
class SplashScreenGoogle : public eng::Behaviour {
public:
    static constexpr const char* kCreatedName = "SplashScreenGoogle CreatedInternally";

    static SplashScreenGoogle* Inst();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitCloudMessagingAfterLogin();
    void OnTokenReceived(const svc::push::TokenReceivedEvent& token);
    void OnMessageReceived(const svc::push::MessageReceivedEvent& message);

private:
    static eng::Ref<SplashScreenGoogle> instance;
    std::vector<int> subscriptions_;
};
