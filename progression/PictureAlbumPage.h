#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bingo/BingoCardLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "progression/PictureAlbumDefNode.h"

class UI_PictureAlbumController;

// One page of the album book: the picture under a grid of cover tiles, one tile taken away per
// piece used, in an order that depends only on the grid size. The page turns about the spine.
class PictureAlbumPage : public eng::Behaviour {
public:
    enum class State { Still = 0, Opening = 1, Closing = 2 };

    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<eng::MeshRenderer> frontMR;       // the page surface with the picture
    eng::Ref<eng::MeshRenderer> frontCoverMR;  // the cover surface
    eng::Ref<eng::TextMesh> infoText2;
    eng::Ref<eng::Transform> fillBar;  // scaled along x from 0 to 1
    BingoCardLayer overlayLayer;       // the cover tiles
    std::shared_ptr<eng::Material> normalPageMaterial, revealPageMaterial;
    eng::Ref<eng::Camera> cam;
    bool overwriteCoverTextureWithImage = false;

    State state = State::Still;
    float rot = 0, toRot = 0, rotSpeed = 0;  // degrees, degrees per second
    int numReveals = 0;
    int maxNumReveals = 0;
    int maxNumRevealsAxis = 0;
    PictureAlbumDefNode pageDef;
    eng::Ref<UI_PictureAlbumController> controller;
    bool picLoaded = false;
    std::shared_ptr<eng::Material> coverMat, pageMat;

    void Awake() override;
    void InitFromController(UI_PictureAlbumController* owner, const std::string& albumID, int pageIndex, int reveals);
    void Open();
    void Close();
    void SetReveals();
    // Whether the page lies face up on top of the right-hand stack (the others show no face).
    void ShowFace(bool show);
    void Update() override;
    void OnDestroy() override;

    // The reveal order of a grid of m tiles: the same list for every page of that size, every time.
    static std::vector<int> RevealOrder(int m);

private:
    void PictureArrived(std::shared_ptr<eng::Texture2D> texture);
    std::shared_ptr<eng::Texture2D> picture_;
};
