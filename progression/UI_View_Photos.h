#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/BackgroundScene.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/render/PostProcess.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"
#include "progression/SelfieCam.h"
#include "progression/UI_PhotoImageBorderButton.h"
#include "progression/UI_PhotoImageFilterButton.h"
#include "progression/UI_PhotoImageSelectButton.h"
#include "progression/UI_PhotoPanZoom.h"

// The photo screen ("scene_view_photos"): every selfie spot as a thumbnail; an open one is shown
// live from its map scene, loaded beside the screen, with a filter and a border to pick and a
// button that saves the picture to the device's gallery.
class UI_View_Photos : public UI_Screen_Base {
public:
    static constexpr int kPhotoSize = 1024;
    static constexpr int kThumbnailSize = 256;
    static constexpr const char* kThumbnailFolder = "Selfies";  // in the image cache
    static constexpr const char* kGalleryAlbum = "Tollymere";
    static constexpr const char* kGalleryFilePattern = "TollymereSelfie {0}.png";

    eng::Ref<UI_PhotoPanZoom> panZoomController;
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Prefab selfieCamPrefab;
    eng::Ref<Buttoner> buttonExitSinglePhoto;
    eng::Ref<Buttoner> buttonSavePhoto;
    eng::Prefab filterButtonPrefab;
    eng::Prefab photoButtonPrefab;
    eng::Prefab borderButtonPrefab;
    eng::Ref<eng::Transform> filterParent;
    eng::Ref<eng::Transform> photosParent;
    eng::Ref<eng::Transform> bordersParent;
    std::vector<eng::PostProcessPreset> postProcessPresets;
    eng::PostProcessPreset cleanPostProcessFilter;
    std::vector<std::string> postProcessPresetImages;
    std::vector<std::string> borderImages;  // an empty entry is "no border"
    eng::Ref<eng::RawImage> uiRawImage;
    eng::Ref<eng::GameObject> singlePhotoPanel;
    eng::Ref<eng::GameObject> allPhotosPanel;
    eng::Ref<eng::GameObject> preRenderingPanel;
    eng::Ref<eng::Text> preRenderingText;
    bool TEST_showAllPhotos = false;

    eng::Ref<BackgroundScene> bgScene;
    std::shared_ptr<eng::RenderTexture> newRenderTexture;
    eng::Ref<SelfieCam> selfieCam;
    int currentFilterIndex = 0;
    int currentBorderIndex = 0;
    std::vector<eng::Ref<UI_PhotoImageSelectButton>> selectButtons;
    std::vector<eng::Ref<UI_PhotoImageBorderButton>> borderButtons;
    std::vector<eng::Ref<UI_PhotoImageFilterButton>> filterButtons;
    SelfieCamDef currentDef;
    int currentIndex = 0;
    bool prevMultitouchState = true;
    std::string previousSceneName;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void StartPostPlayfab();

    void OpenPhoto(const SelfieCamDef& spot, int index);
    void ExitSinglePhotoPressed();
    void SavePhotoPressed();
    void FilterPressed(int index);
    void BorderPressed(int index);
    void SetSelectedButtons();
    void SaveThumbnail();
    // The preset's name after its last "_".
    static std::string FilterTitle(const std::string& presetName);

private:
    using Self = eng::Ref<UI_View_Photos>;
    static eng::Routine ThumbnailPassCR(Self self);
    static eng::Routine OpenPhotoCR(Self self, SelfieCamDef spot);
    static eng::Routine SwitchSceneCR(Self self, std::string name);
    void AddFilterButtons();
    void AddBorderButtons();
    void BuildPhotoList();
    // A new rig for the spot in the loaded map scene, in place of any there.
    SelfieCam* MakeRig(const SelfieCamDef& spot);
    void UpdatePhotoLabel();
};
