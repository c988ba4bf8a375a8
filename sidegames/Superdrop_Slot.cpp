/*
 * Runs the pieces of the pin board: prize slots that report a landing, swinging pin rows, a token
 * that frees itself when at rest, and a win effect that removes itself. The controller deals a
 * slot its prize; the slot then ignores tokens until InitForGame makes it active. A landing goes
 * from the slot's trigger to the controller's BallInSlot.
 */
#include "sidegames/Superdrop_Slot.h"

#include <cmath>

#include "economy/ConsumableAwardCard.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "sidegames/SuperdropController.h"

// InitCard comes last because the card is filled from the prize and index stored just above it.
void Superdrop_Slot::InitFromController(SuperdropController* owner, const LootBoxWinDef& win, int index) {
    controller = owner;
    lootBoxWinDef = win;
    slotIndex = index;
    isActive = false;
    InitCard();
}

// An earlier card is not removed here, so call DestroyCard before dealing a slot again.
void Superdrop_Slot::InitCard() {
    if (!awardCardPrefab) return;
    eng::GameObject* go = eng::Instantiate(awardCardPrefab);
    if (!go) return;
    KXUtils::SetTransformParentAndReset(go->transform(), cardPosition.Get() ? cardPosition.Get() : transform());
    if (auto* c = go->GetComponent<ConsumableAwardCard>()) {
        c->InitFromController(transform(), lootBoxWinDef, slotIndex);
        c->SetVisible();
        card = c;
    }
}

void Superdrop_Slot::DestroyCard() {
    if (auto* c = card.Get()) eng::Destroy(c->gameObject());
    card.Reset();
}

void Superdrop_Slot::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!isActive || !other) return;
    auto* token = other->GetComponentInParent<Superdrop_Token>();
    if (!token) return;
    SuperdropController* c = controller.Get();
    if (!c) return;
    c->BallInSlot(this);
    // During the simulation the token is removed after its landing is counted; in a paid play this
    // handler leaves it alone.
    if (c->autoPlayIsActive) eng::Destroy(token->gameObject());
}

void Superdrop_Row::Start() {
    startPosition = transform()->localPosition;
    timer = 0;
}

void Superdrop_Row::Update() {
    timer += eng::Time::deltaTime() * speed;
    // With speed 2 and distance 0.5, the phase reaches about 1.57 after 0.785 seconds and the row
    // stands 0.5 to the right of its start.
    transform()->localPosition = {startPosition.x + distance * std::sin(timer), startPosition.y, startPosition.z};
}

void Superdrop_Token::Unstick() {
    auto* body = rb.Get();
    if (!body) return;
    const eng::Vector2 push{KXRandom::RandBetweenFloat(-1, 1), 1};
    // Dividing by the length keeps the total impulse at 0.6 whatever the side: a draw of 0 gives
    // (0, 0.6), a draw of 1 about (0.42, 0.42). The fixed 1 upward keeps the length from being
    // zero.
    body->AddForce(push * (kUnstickImpulse / push.magnitude()), eng::ForceMode2D::Impulse);
}

void Superdrop_Token::Update() {
    auto* body = rb.Get();
    if (!body) return;
    if (body->IsSleeping() || eng::Input::GetKeyDown(eng::KeyCode::A)) Unstick();
}

void Superdrop_Token::OnCollisionEnter2D(const eng::Collision2D& collision) {
    AudioPlayerDef* sound = hitWoodSound.Get();
    const float speed = collision.relativeVelocity.magnitude();
    if (!sound || speed < audio_MinVel) return;
    const float v = KXUtils::ScaleToPreLimit(0, 1, audio_MinVel, audio_MaxVel, speed);
    AudioSys::Inst()->PlayClip(sound, v, -1, -1);
}

void Superdrop_WinEffect::InitFromController() {
    CoroutineManager::Inst()->StartCoroutine(StopCR(eng::Ref<eng::GameObject>(gameObject()), 5));
}

eng::Routine Superdrop_WinEffect::StopCR(eng::Ref<eng::GameObject> effect, float timeSeconds) {
    co_await eng::WaitForSeconds(timeSeconds);
    // The effect may already be gone after the wait, so the weak reference is read again.
    if (auto* go = effect.Get()) eng::Destroy(go);
}
