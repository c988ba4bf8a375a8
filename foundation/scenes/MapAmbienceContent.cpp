/*
 * Builds four templates in code: three small moving objects, each a root with a motion component
 * and one particle child, and a controller that refers to those three. RegisterTemplates hands the
 * builder functions to PrefabRegistry under the names in the header. The controller's builder
 * later fetches the other three by the same names, so the names are what tie the pieces together.
 */
#include "foundation/scenes/MapAmbienceContent.h"

#include "foundation/anim/MapSceneEffects.h"
#include "platform/engine/Scene.h"
#include "platform/render/ParticleSystem.h"

using namespace eng;

namespace {

// Soft spring colours for the butterflies, warm yellows for the fireflies.
const std::vector<Color> kButterflyTints{
    {1, 0.6f, 0.8f, 1}, {0.6f, 0.8f, 1, 1}, {1, 0.9f, 0.4f, 1}, {0.8f, 1, 0.6f, 1}};
const std::vector<Color> kFireflyTints{{1, 0.95f, 0.5f, 1}, {0.9f, 1, 0.4f, 1}};

// One sprite-like particle that the template's tint colours.
void AddSprite(GameObject* root, float size) {
    // The particle sits on a child of the root, so it follows whatever movement the root makes.
    auto* sprite = GameObject::Create("Sprite", root->transform());
    auto* ps = sprite->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.startLifetime = MinMaxCurve(1.0f);
    ps->main.startSize = MinMaxCurve(size);
    // With a lifetime of 1, a rate of 1 per second and at most one particle alive, the loop
    // replaces each particle about when it dies, which keeps a single sprite on show.
    ps->main.maxParticles = 1;
    ps->emission.rateOverTime = MinMaxCurve(1.0f);
}

GameObject* BuildButterfly() {
    auto* root = GameObject::Create(MapAmbienceContent::kButterflyTemplate);
    auto* b = root->AddComponent<MapSceneButterfly>();
    b->start_dx = {-4, 4};
    b->start_dy = {1, 2.5f};
    b->start_dz = {-4, 4};
    b->move_dx = {-1.5f, 1.5f};
    b->move_dy = {-0.5f, 0.5f};
    b->move_dz = {-1.5f, 1.5f};
    b->move_dTime = {1, 2};
    b->move_dNum = {2, 5};
    b->maxSpeed = 2.5f;
    b->judder = 0.02f;
    b->colorTints = kButterflyTints;
    AddSprite(root, 0.4f);
    return root;
}

GameObject* BuildFirefly() {
    auto* root = GameObject::Create(MapAmbienceContent::kFireflyTemplate);
    auto* f = root->AddComponent<MapSceneFirefly>();
    f->start_dx = {-5, 5};
    f->start_dy = {0.5f, 2};
    f->start_dz = {-5, 5};
    f->move_dx = {-2, 2};
    f->move_dy = {-0.5f, 0.5f};
    f->move_dz = {-2, 2};
    f->pause_dTime = {0.3f, 1.2f};
    f->move_dTime = {0.4f, 1};
    f->move_dNum = {3, 6};
    f->maxSpeed = 4;
    f->judder = 0.03f;
    f->colorTints = kFireflyTints;
    AddSprite(root, 0.15f);
    return root;
}

GameObject* BuildDustMote() {
    auto* root = GameObject::Create(MapAmbienceContent::kDustMoteTemplate);
    auto* d = root->AddComponent<MapSceneDustMote>();
    // The start range is wholly negative and the x velocities are wholly positive, so motes drift
    // towards positive x. Over a maxTime of 12, 0.3 to 0.8 comes to 3.6 to 9.6.
    d->start_dx = {-8, -4};
    d->start_dy = {0.5f, 3};
    d->start_dz = {-6, 6};
    d->vel_dx = {0.3f, 0.8f};
    d->offsetSpeed_d = {1, 2.5f};
    d->offsetAmt_d = {0.1f, 0.4f};
    d->maxTime = 12;
    AddSprite(root, 0.08f);
    return root;
}

GameObject* BuildEffects() {
    auto* root = GameObject::Create(MapAmbienceContent::kEffectsTemplate);
    auto* e = root->AddComponent<MapSceneEffects>();
    // Looked up while this builder runs, so the three templates must be registered by then.
    e->butterflyPrefab = PrefabRegistry::Get(MapAmbienceContent::kButterflyTemplate);
    e->maxButterflies = 3;
    e->fireflyPrefab = PrefabRegistry::Get(MapAmbienceContent::kFireflyTemplate);
    e->maxFireflies = 4;
    e->dustMotePrefab = PrefabRegistry::Get(MapAmbienceContent::kDustMoteTemplate);
    e->maxDustMotes = 6;
    e->dustMoteTimer = 1.5f;
    return root;
}

}  // namespace

void MapAmbienceContent::RegisterTemplates() {
    PrefabRegistry::Register({kButterflyTemplate, BuildButterfly});
    PrefabRegistry::Register({kFireflyTemplate, BuildFirefly});
    PrefabRegistry::Register({kDustMoteTemplate, BuildDustMote});
    // Last, because its builder looks up the three names above.
    PrefabRegistry::Register({kEffectsTemplate, BuildEffects});
}
