/*
 * Builds one numbered ball from its index by giving it its own copies of the authored meshes and
 * materials, so that changes to one ball do not show on the others. InitBall does the work in
 * three passes, for the number, the letter and the body, and then prepares the animations that
 * Update advances each frame. The two mesh passes stretch one atlas item over a copied mesh, and
 * the matching materials take the atlas texture. Quads gives the same letter and number as a text
 * label.
 */
#include "bingo/BingoRackBall.h"

#include <algorithm>

#include "bingo/BingoLinks.h"
#include "foundation/core/ExtensionMethods.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXUtils.h"
#include "foundation/ui/BackgroundSceneHolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

// Returns null and leaves the filter alone when there is no mesh to copy. Without an atlas, a
// default item supplies the texture corners.
std::shared_ptr<eng::Mesh> BingoRackBall::MapMesh(eng::MeshFilter* filter, int item) {
    if (!filter || !filter->sharedMesh) return nullptr;
    auto mesh = std::make_shared<eng::Mesh>(*filter->sharedMesh);
    MaterialPackerAsset* atlas = number_packerAsset.Get();
    const MaterialPackerItem none;
    const MaterialPackerItem& it = atlas ? atlas->GetItem(item) : none;
    // The bounds start inside out so that the first vertex replaces them; this holds for
    // coordinates between -1000 and 1000.
    float xmin = 1000, ymin = 1000, xmax = -1000, ymax = -1000;
    for (const auto& v : mesh->vertices()) {
        xmin = std::min(xmin, v.x), xmax = std::max(xmax, v.x);
        ymin = std::min(ymin, v.y), ymax = std::max(ymax, v.y);
    }
    std::vector<eng::Vector2> uv;
    uv.reserve(mesh->vertices().size());
    // Each vertex is placed by its share of the mesh's extent: one at xmin gets uv0.x, one at xmax
    // gets uv1.x, and one halfway gets the value midway between them.
    for (const auto& v : mesh->vertices())
        uv.push_back({KXUtils::ScaleTo(it.uv0.x, it.uv1.x, xmin, xmax, v.x),
                      KXUtils::ScaleTo(it.uv0.y, it.uv1.y, ymin, ymax, v.y)});
    mesh->SetUVs(0, uv);
    filter->SetMesh(mesh);
    return mesh;
}

std::shared_ptr<eng::Material> BingoRackBall::CopyWithAtlas(const std::shared_ptr<eng::Material>& original) {
    auto copy = original ? std::make_shared<eng::Material>(*original) : std::make_shared<eng::Material>();
    if (MaterialPackerAsset* atlas = number_packerAsset.Get()) copy->SetMainTexture(atlas->GetPackTexture());
    return copy;
}

void BingoRackBall::InitBall(int index) {
    ballNumberIndex = index;
    // Fifteen numbers share a column, so index 37 gives column 2, and its letter is atlas item 77.
    ballColorIndex = index / 15;

    newMesh1 = MapMesh(number_meshFilter.Get(), ballNumberIndex);
    newMaterial2 = CopyWithAtlas(number_originalMaterial);
    if (number_MeshRenderer) number_MeshRenderer->SetSharedMaterial(newMaterial2);

    newMesh2 = MapMesh(letter_meshFilter.Get(), 75 + ballColorIndex);
    newMaterial3 = CopyWithAtlas(letter_originalMaterial);
    if (letter_MeshRenderer) letter_MeshRenderer->SetSharedMaterial(newMaterial3);

    newMaterial1 = ball_originalMaterial ? std::make_shared<eng::Material>(*ball_originalMaterial)
                                         : std::make_shared<eng::Material>();
    const GlobalDatabase* db = GlobalDatabase::Get();
    // A column with no entry in the colour list keeps the colour copied from the authored
    // material.
    if (db && ballColorIndex < static_cast<int>(db->ballColors.size()))
        newMaterial1->SetColor("_Color", db->ballColors[static_cast<size_t>(ballColorIndex)]);
    BingoLinks* links = BingoLinks::Inst();
    if (const BackgroundSceneHolder* holder = links ? links->backgroundSceneHolder.Get() : nullptr;
        holder && !holder->cubeMap.empty()) {
        newMaterial1->SetTexture("_Cube", eng::Texture::Find(holder->cubeMap));
        eng::Log::Info("adding cubemap");
    }
    if (ball_MeshRenderer) ball_MeshRenderer->SetSharedMaterial(newMaterial1);

    anims.InitAll(this);
}

void BingoRackBall::DestroyBall() { ExtensionMethods::DestroyEdOrPlay(gameObject()); }

void BingoRackBall::Update() { anims.Update(eng::Time::deltaTime()); }

void BingoRackBall::OnDestroy() {
    newMaterial1.reset();
    newMaterial2.reset();
    newMaterial3.reset();
    newMesh1.reset();
    newMesh2.reset();
}

std::vector<eng::frontend::LabelledQuad> BingoRackBall::Quads() const {
    const MaterialPackerAsset* atlas = number_packerAsset.Get();
    if (!atlas) return {};
    return {
        {transform()->position(), atlas->GetItem(75 + ballColorIndex).label + atlas->GetItem(ballNumberIndex).label}};
}
