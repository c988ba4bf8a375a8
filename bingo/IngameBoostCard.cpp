/*
 * Fills in a booster card and runs its animations. InitFromGame and InitFromEndCard both go
 * through ShowBooster for the text and icon, and the former then binds the flight anchors and
 * plays the appearance.
 */
#include "bingo/IngameBoostCard.h"

#include "economy/BoostsDB.h"

void IngameBoostCard::ShowBooster(BoosterType type) {
    boosterType = type;
    const BoostsDB* db = BoostsDB::Get();
    const BoostDef* def = db ? db->GetDefByType(type) : nullptr;
    // A missing database or unknown type leaves an empty text and an unnamed material instead of
    // the previous booster's.
    if (boostText) boostText->text = def ? def->displayName : "";
    if (boostIconMeshRenderer) {
        iconMaterial = std::make_shared<eng::Material>();
        iconMaterial->name = def ? def->endLevelMaterial : "";
        boostIconMeshRenderer->SetMaterial(iconMaterial);
    }
}

void IngameBoostCard::InitFromGame(BoosterType type, eng::Transform* startAnchor, eng::Transform* endAnchor) {
    ShowBooster(type);
    KXAnim::Animer* appear = ingameAppearAnimer.Get();
    if (!appear) return;
    for (auto& stream : appear->adHocStreams)
        for (auto& command : stream.commandList) {
            if (command.commandID == "mover1") command.linkedTransform = startAnchor;
            if (command.commandID == "mover2") command.linkedTransform = endAnchor;
        }
    // The anchors are linked before the animation is initialised and played.
    appear->InitAll();
    appear->PlayAnimer();
}

void IngameBoostCard::InitFromEndCard(BoosterType type) { ShowBooster(type); }

void IngameBoostCard::ExitFromGame() {
    if (!ingameDisappearAnimer) return;
    ingameDisappearAnimer->InitAll();
    ingameDisappearAnimer->PlayAnimer();
}
