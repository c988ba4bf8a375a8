#pragma once
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "progression/PictureAlbumDef.h"

// The album-cover part of an album's 3D book model: shows the album's cover picture and title.
class DauberAnimPictureAlbum : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> meshRenderer;
    std::shared_ptr<eng::Material> albumMaterial;
    eng::Ref<eng::TextMesh> titleText;
    eng::Coroutine cr;
    std::shared_ptr<eng::Material> newMat;
    std::shared_ptr<eng::Texture2D> newTex;

    void SetAlbumCover(const PictureAlbumDef& album);
    void OnDestroy() override;

private:
    void CoverArrived(std::shared_ptr<eng::Texture2D> texture);
};
