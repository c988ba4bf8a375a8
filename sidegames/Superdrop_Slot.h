#pragma once
#include "economy/LootBoxWinDef.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

class ConsumableAwardCard;
class SuperdropController;

// A prize slot at the bottom of the pin board: its card, and a trigger area that takes the token.
class Superdrop_Slot : public eng::Behaviour, public eng::CollisionListener2D {
public:
    eng::Ref<eng::Transform> cardPosition;
    eng::Prefab awardCardPrefab;
    int slotIndex = 0;
    bool isActive = false;
    LootBoxWinDef lootBoxWinDef;
    eng::Ref<SuperdropController> controller;
    eng::Ref<ConsumableAwardCard> card;

    void InitFromController(SuperdropController* owner, const LootBoxWinDef& win, int index);
    void InitCard();
    void DestroyCard();
    void InitForGame() { isActive = true; }
    void FinishGame() { isActive = false; }
    void UpdateWinDefFromAutoPlay(const LootBoxWinDef& win) { lootBoxWinDef = win; }
    void OnTriggerEnter2D(eng::Collider2D* other) override;
};

// A row of pins swinging sideways.
class Superdrop_Row : public eng::Behaviour {
public:
    float speed = 1;     // radians of phase per second
    float distance = 0;  // swing amplitude
    float timer = 0;
    eng::Vector3 startPosition;

    void Start() override;
    void Update() override;
};

class Superdrop_Pin : public eng::Behaviour {};

// The falling token: pushed up when it comes to rest, knocking on the wood as it hits.
class Superdrop_Token : public eng::Behaviour, public eng::CollisionListener2D {
public:
    static constexpr float kUnstickImpulse = 0.6f;

    float audio_MinVel = 1, audio_MaxVel = 8;
    DefRef<AudioPlayerDef> hitWoodSound;
    eng::Ref<eng::Rigidbody2D> rb;

    void InitFromController() {}
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    // Pushes the token 0.6 upward and to a random side.
    void Unstick();
};

// The effect at a winning slot; gone after a few seconds.
class Superdrop_WinEffect : public eng::Behaviour {
public:
    void InitFromController();
    static eng::Routine StopCR(eng::Ref<eng::GameObject> effect, float timeSeconds);
};
