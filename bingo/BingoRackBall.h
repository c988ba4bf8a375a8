#pragma once
#include <memory>
#include <string>

#include "bingo/BingoRackBallAnims.h"
#include "bingo/IBingoRackBall.h"
#include "foundation/anim/Animer_Base.h"
#include "foundation/media/MaterialPackerAsset.h"
#include "platform/frontend/ScreenGrid.h"
#include "platform/render/Renderer.h"

// A number ball of the rack: its body coloured by its column, its number and letter mapped from
// the atlas onto copies of the authored meshes.
class BingoRackBall : public Animer_Base, public IBingoRackBall, public eng::frontend::LabelledQuads {
public:
    eng::Ref<eng::MeshRenderer> ball_MeshRenderer;
    std::shared_ptr<eng::Material> ball_originalMaterial;
    eng::Ref<eng::MeshRenderer> number_MeshRenderer;
    eng::Ref<eng::MeshFilter> number_meshFilter;
    std::shared_ptr<eng::Material> number_originalMaterial;
    eng::Ref<eng::MeshRenderer> letter_MeshRenderer;
    eng::Ref<eng::MeshFilter> letter_meshFilter;
    std::shared_ptr<eng::Material> letter_originalMaterial;
    // Items 0 to 74 the numbers, 75 to 79 the column letters.
    DefRef<MaterialPackerAsset> number_packerAsset;
    BingoRackBallAnims anims;

    int ballNumberIndex = 0;
    int ballColorIndex = 0;
    std::shared_ptr<eng::Material> newMaterial1, newMaterial2, newMaterial3;
    std::shared_ptr<eng::Mesh> newMesh1, newMesh2;

    void InitBall(int index);
    void PlayAnim(int index, float callSpeedModifier) override { anims.Play(this, index, callSpeedModifier); }
    void DestroyBall() override;
    BingoBagItemType GetBallType() const override { return BingoBagItemType::Ball; }
    void Update() override;
    void OnDestroy() override;

    // "B12": the letter's and the number's labels.
    std::vector<eng::frontend::LabelledQuad> Quads() const override;

private:
    // A copy of the filter's mesh with its texture coordinates spanning atlas item `item`.
    std::shared_ptr<eng::Mesh> MapMesh(eng::MeshFilter* filter, int item);
    std::shared_ptr<eng::Material> CopyWithAtlas(const std::shared_ptr<eng::Material>& original);
};
