/*
 * Runs a photo booth whose pictures come live from map scenes. After login, a first pass loads the
 * scenes of unlocked spots that lack a cached thumbnail, one after another, and renders the
 * missing files; the photo list appears when it is done. Opening a photo loads its scene, places a
 * camera rig in it and applies the chosen filter and border. The rigs draw into one shared render
 * target, which the screen displays and the save button reads. The scene work runs in static
 * routines that look the screen up again after their waits, since it may close meanwhile.
 */
#include "progression/UI_View_Photos.h"

#include "backend/PlayFabCustomEvent_photo_saved.h"
#include "foundation/media/ImageCache.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/device/Device.h"
#include "platform/render/Texture.h"
#include "progression/UnlocksDB.h"

namespace {
// Null comes back when the prefab, the parent or the wanted component is missing; the callers then
// skip that entry and carry on with the rest.
template <class T>
T* Under(const eng::Prefab& prefab, eng::Transform* parent) {
    if (!prefab || !parent) return nullptr;
    eng::GameObject* go = eng::Instantiate(prefab, parent, false);
    return go ? go->GetComponent<T>() : nullptr;
}

void Show(const eng::Ref<eng::GameObject>& go, bool show) {
    if (auto* g = go.Get()) g->SetActive(show);
}

// The thumbnail pass looks for this name and SaveThumbnail writes it, so both must build it here.
// A spot with the id "pier" gives "pier.jpg".
std::string ThumbnailKey(const SelfieCamDef& spot) { return spot.GetUniqueID() + ".jpg"; }

// The pixels a camera target holds now, as a readable picture.
std::unique_ptr<eng::Texture2D> ReadTarget(const std::shared_ptr<eng::RenderTexture>& target) {
    auto picture = std::make_unique<eng::Texture2D>(target->width(), target->height(), eng::TextureFormat::RGB24);
    // ReadPixels reads from the active render target, so the wanted one is made active for the
    // read and the earlier one is put back for whoever was using it.
    const auto previous = eng::RenderTexture::active();
    eng::RenderTexture::SetActive(target);
    picture->ReadPixels({0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())}, 0, 0);
    picture->Apply();
    eng::RenderTexture::SetActive(previous);
    return picture;
}
}  // namespace

void UI_View_Photos::Awake() {
    // Pan and zoom need two fingers; the screen gives back what it found when it goes.
    prevMultitouchState = eng::Application::multiTouchEnabled;
    eng::Application::multiTouchEnabled = true;
}

void UI_View_Photos::Start() {
    Self self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_View_Photos::OnDestroy() {
    eng::Application::multiTouchEnabled = prevMultitouchState;
    // The target is made after login, so a screen closed before that has none to release.
    if (newRenderTexture) newRenderTexture->Release();
}

void UI_View_Photos::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    Self self(this);
    if (auto* b = buttonExitSinglePhoto.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->ExitSinglePhotoPressed();
        });
    if (auto* b = buttonSavePhoto.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->SavePhotoPressed();
        });
    newRenderTexture =
        std::make_shared<eng::RenderTexture>(kPhotoSize, kPhotoSize, 24, eng::RenderTextureFormat::ARGB32);
    // The raw image below refers to the target by this name, so the two must agree.
    newRenderTexture->name = "SelfiePhoto";
    newRenderTexture->Create();
    if (auto* raw = uiRawImage.Get()) raw->texture = newRenderTexture->name;
    if (auto* area = panZoomController.Get())
        area->InitFromController([self](eng::Vector2 angle, float zoom) {
            // The rig is looked up at the time of the gesture, because opening another photo
            // replaces it.
            if (auto* s = self.Get())
                if (auto* rig = s->selfieCam.Get()) rig->SetCamPanAndZoomOffset(angle, zoom);
        });
    // Both photo panels stay hidden behind the progress panel until ThumbnailPassCR is through.
    Show(singlePhotoPanel, false);
    Show(allPhotosPanel, false);
    AddFilterButtons();
    AddBorderButtons();
    Show(preRenderingPanel, true);
    StartCoroutine(ThumbnailPassCR(self));
}

std::string UI_View_Photos::FilterTitle(const std::string& presetName) {
    // "Look_Warm_Sepia" becomes "Sepia"; a name without an underscore is kept whole.
    const size_t cut = presetName.rfind('_');
    return cut == std::string::npos ? presetName : presetName.substr(cut + 1);
}

void UI_View_Photos::AddFilterButtons() {
    Self self(this);
    for (size_t i = 0; i < postProcessPresets.size(); ++i) {
        auto* button = Under<UI_PhotoImageFilterButton>(filterButtonPrefab, filterParent.Get());
        // A skipped button does not renumber the others: each one carries its preset's index, not
        // its place in filterButtons, and SetSelectedButtons relies on that.
        if (!button) continue;
        // The picture list may be shorter than the preset list; presets beyond its end get an
        // empty picture name.
        const std::string picture = i < postProcessPresetImages.size() ? postProcessPresetImages[i] : "";
        button->InitFromController(static_cast<int>(i), picture, FilterTitle(postProcessPresets[i].name),
                                   [self](int index) {
                                       if (auto* s = self.Get()) s->FilterPressed(index);
                                   });
        filterButtons.emplace_back(button);
    }
}

void UI_View_Photos::AddBorderButtons() {
    Self self(this);
    for (size_t i = 0; i < borderImages.size(); ++i) {
        auto* button = Under<UI_PhotoImageBorderButton>(borderButtonPrefab, bordersParent.Get());
        if (!button) continue;
        button->InitFromController(static_cast<int>(i), borderImages[i], [self](int index) {
            if (auto* s = self.Get()) s->BorderPressed(index);
        });
        borderButtons.emplace_back(button);
    }
}

// Goes through the spots one at a time, as just one map scene is kept loaded. Spots with a cached
// file are passed over, so a later visit mostly goes straight to the list.
eng::Routine UI_View_Photos::ThumbnailPassCR(Self self) {
    int k = 0;
    for (size_t i = 0;; ++i) {
        // Looked up anew each round, and the spot is cloned, so nothing borrowed from the database
        // is held across the waits below.
        const UnlocksDB* db = UnlocksDB::Get();
        if (!db || i >= db->selfieCamAssetDefs.size()) break;
        const SelfieCamDef spot = db->selfieCamAssetDefs[i].def.Clone();
        // Locked spots do not count in k. With spot 0 locked, spot 1 cached and spot 2 new, k is 1
        // when spot 2 is rendered, although its database index is 2.
        if (!GameVars::IsSelfieImageUnlocked(spot)) continue;
        if (ImageCache::FileExists(ThumbnailKey(spot), kThumbnailFolder, false)) {
            ++k;
            continue;
        }
        if (auto* s = self.Get()) {
            s->currentDef = spot;
            s->currentIndex = k;
        }
        eng::Routine load = SwitchSceneCR(self, spot.sceneName);
        co_await std::move(load);
        UI_View_Photos* s = self.Get();
        if (!s) co_return;
        // If no rig can be made, this spot gets no thumbnail and the pass goes on to the next.
        if (s->MakeRig(spot)) {
            // First thumbnails are taken with the clean preset, whatever filter is selected.
            if (auto* rig = s->selfieCam.Get())
                if (auto* effect = rig->postProcess.Get()) effect->Apply(s->cleanPostProcessFilter);
            // The new rig stays in the scene for two frame ends before its picture is taken. The
            // screen may close in that time, hence the second lookup.
            co_await eng::EndOfFrame();
            co_await eng::EndOfFrame();
            s = self.Get();
            if (!s) co_return;
            s->SaveThumbnail();
        }
        if (auto* t = s->preRenderingText.Get()) t->text = "rendering " + std::to_string(k) + " -  " + spot.titleText;
        ++k;
    }
    UI_View_Photos* s = self.Get();
    if (!s) co_return;
    // Built after the pass, so the thumbnails it wrote are in the cache before the buttons are
    // created.
    s->BuildPhotoList();
    Show(s->allPhotosPanel, true);
    Show(s->preRenderingPanel, false);
}

void UI_View_Photos::BuildPhotoList() {
    const UnlocksDB* db = UnlocksDB::Get();
    if (!db) return;
    Self self(this);
    for (size_t i = 0; i < db->selfieCamAssetDefs.size(); ++i) {
        const SelfieCamDef& spot = db->selfieCamAssetDefs[i].def;
        eng::Log::Info(std::to_string(i) + ": " + spot.GetUniqueID());
        if (!spot.canUseInGallery) continue;
        auto* button = Under<UI_PhotoImageSelectButton>(photoButtonPrefab, photosParent.Get());
        if (!button) continue;
        // The index handed over is the database position, counting skipped spots too; OpenPhoto
        // keeps it as currentIndex, which the photo-saved event reports.
        button->InitFromController(spot, static_cast<int>(i), [self](const SelfieCamDef& chosen, int index) {
            if (auto* s = self.Get()) s->OpenPhoto(chosen, index);
        });
        selectButtons.emplace_back(button);
    }
}

void UI_View_Photos::OpenPhoto(const SelfieCamDef& spot, int index) {
    currentDef = spot.Clone();
    currentIndex = index;
    Show(allPhotosPanel, false);
    Show(singlePhotoPanel, true);
    if (auto* g = genericUI.Get()) g->ShowTopBar(false);
    UpdatePhotoLabel();
    // The routine takes its own copy of the spot, so choosing another photo during the load does
    // not change what this run asks for.
    StartCoroutine(OpenPhotoCR(Self(this), currentDef));
}

eng::Routine UI_View_Photos::OpenPhotoCR(Self self, SelfieCamDef spot) {
    eng::Routine load = SwitchSceneCR(self, spot.sceneName);
    co_await std::move(load);
    UI_View_Photos* s = self.Get();
    if (!s || !s->MakeRig(spot)) co_return;
    // A new rig knows nothing of earlier choices, so the current filter and border are applied
    // again; they carry over from one photo to the next.
    s->FilterPressed(s->currentFilterIndex);
    s->BorderPressed(s->currentBorderIndex);
}

// Replaces the loaded map scene with the named one, and returns at once if that one is already in.
// The live picture is switched off for the duration and comes back after a successful load.
eng::Routine UI_View_Photos::SwitchSceneCR(Self self, std::string name) {
    UI_View_Photos* s = self.Get();
    if (!s || name == s->previousSceneName) co_return;
    if (auto* raw = s->uiRawImage.Get()) raw->SetEnabled(false);
    const std::string previous = s->previousSceneName;
    eng::Log::Info("unloading " + previous);
    // Both objects belong to the scene about to be unloaded, so the references are dropped first.
    // Filter and border presses during the switch then find no rig and just record the choice.
    s->bgScene = nullptr;
    s->selfieCam = nullptr;
    if (!previous.empty()) {
        eng::AsyncOp unload = eng::SceneManager::UnloadSceneAsync(previous);
        co_await unload;
    }
    // Cleared between unload and load: if the load fails, the old name must not remain, or a
    // return to the old scene would be taken as already loaded.
    if (auto* still = self.Get()) still->previousSceneName.clear();
    eng::AsyncOp load = eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
    co_await load;
    co_await eng::EndOfFrame();
    s = self.Get();
    if (!s) co_return;
    if (load->failed()) {
        eng::Log::Error("Photos: the map scene '" + name + "' could not be loaded");
        co_return;
    }
    s->previousSceneName = name;
    if (eng::Scene* loaded = eng::SceneManager::GetSceneByName(name))
        for (auto* root : loaded->GetRootGameObjects())
            if (auto* background = root->GetComponentInChildren<BackgroundScene>(true)) {
                s->bgScene = background;
                break;
            }
    // Only the rig's cameras draw the map here.
    if (auto* background = s->bgScene.Get()) background->RemoveAllCameras();
    if (auto* raw = s->uiRawImage.Get()) raw->SetEnabled(true);
}

SelfieCam* UI_View_Photos::MakeRig(const SelfieCamDef& spot) {
    // Earlier rigs are removed, inactive ones too, because they would draw into the same shared
    // target.
    for (auto* old : eng::FindObjectsOfType<SelfieCam>(true)) eng::Destroy(old->gameObject());
    selfieCam = nullptr;
    eng::Transform* parent = nullptr;
    // The rig hangs under the map's background, or under the scene's first root object if there is
    // no background. Either way it belongs to the map scene and is unloaded with it.
    if (auto* background = bgScene.Get()) {
        parent = background->transform();
    } else if (eng::Scene* loaded = eng::SceneManager::GetSceneByName(previousSceneName)) {
        for (auto* root : loaded->GetRootGameObjects()) {
            parent = root->transform();
            break;
        }
    }
    if (!parent) {
        // Without its map there is nothing to photograph.
        eng::Log::Error("Photos: no map scene for " + spot.GetUniqueID());
        return nullptr;
    }
    eng::GameObject* go = selfieCamPrefab ? eng::Instantiate(selfieCamPrefab, parent, false) : nullptr;
    SelfieCam* rig = go ? go->GetComponent<SelfieCam>() : nullptr;
    if (!rig) return nullptr;
    rig->InitFromController(spot);
    // The pan area must be given the new camera, since the previous rig's camera goes away with
    // that rig.
    if (auto* area = panZoomController.Get()) area->cam = rig->cam;
    rig->SetCamRT(newRenderTexture);
    selfieCam = rig;
    return rig;
}

void UI_View_Photos::FilterPressed(int index) {
    // With 3 presets, 0 to 2 are accepted; anything else leaves the current choice as it was.
    if (index < 0 || index >= static_cast<int>(postProcessPresets.size())) return;
    currentFilterIndex = index;
    // Without a rig, as during a scene switch, the choice is still stored and marked on the
    // buttons; OpenPhotoCR applies it once the rig exists.
    if (auto* rig = selfieCam.Get()) {
        if (auto* effect = rig->postProcess.Get()) effect->Apply(postProcessPresets[static_cast<size_t>(index)]);
        rig->SetCamRT(newRenderTexture);
    }
    SetSelectedButtons();
    UpdatePhotoLabel();
}

void UI_View_Photos::BorderPressed(int index) {
    if (index < 0 || index >= static_cast<int>(borderImages.size())) return;
    currentBorderIndex = index;
    if (auto* rig = selfieCam.Get())
        if (auto* border = rig->borderImage.Get()) {
            const std::string& picture = borderImages[static_cast<size_t>(index)];
            border->sprite = picture;
            // An empty entry switches the border image off. With the list "", "gold", index 0
            // shows no border and index 1 shows "gold".
            border->enabled = !picture.empty();
        }
    SetSelectedButtons();
    UpdatePhotoLabel();
}

void UI_View_Photos::SetSelectedButtons() {
    for (auto& ref : filterButtons)
        if (auto* b = ref.Get()) b->SetSelected(b->index == currentFilterIndex);
    for (auto& ref : borderButtons)
        if (auto* b = ref.Get()) b->SetSelected(b->index == currentBorderIndex);
}

void UI_View_Photos::UpdatePhotoLabel() {
    auto* raw = uiRawImage.Get();
    if (!raw) return;
    // For the title "Harbour", the preset "Look_Warm" and a bordered entry 2, the label reads
    // "Photo: Harbour (Warm, border 2)". An index outside its list gives an empty filter name or
    // "no border".
    std::string filter = currentFilterIndex >= 0 && currentFilterIndex < static_cast<int>(postProcessPresets.size())
                             ? FilterTitle(postProcessPresets[static_cast<size_t>(currentFilterIndex)].name)
                             : "";
    const bool bordered = currentBorderIndex >= 0 && currentBorderIndex < static_cast<int>(borderImages.size()) &&
                          !borderImages[static_cast<size_t>(currentBorderIndex)].empty();
    raw->label = "Photo: " + currentDef.titleText + " (" + filter + ", " +
                 (bordered ? "border " + std::to_string(currentBorderIndex) : std::string("no border")) + ")";
}

void UI_View_Photos::ExitSinglePhotoPressed() {
    Show(allPhotosPanel, true);
    Show(singlePhotoPanel, false);
    if (auto* g = genericUI.Get()) g->ShowTopBar(true);
    // Written before the matching button reloads, so the button picks up the new file. The
    // thumbnail now shows the photo as the player left it, with its filter, border and framing.
    SaveThumbnail();
    const std::string id = currentDef.GetUniqueID();
    for (auto& ref : selectButtons)
        if (auto* b = ref.Get(); b && b->def.GetUniqueID() == id) b->LoadImage();
}

// Takes a small picture by lending the rig a temporary target for one render, then returns the rig
// to the shared one so that the live view goes on. Without a rig or camera nothing is written and
// an older file stays.
void UI_View_Photos::SaveThumbnail() {
    SelfieCam* rig = selfieCam.Get();
    eng::Camera* cam = rig ? rig->GetMainCam() : nullptr;
    if (!cam) return;
    auto small =
        std::make_shared<eng::RenderTexture>(kThumbnailSize, kThumbnailSize, 24, eng::RenderTextureFormat::ARGB32);
    small->Create();
    rig->SetCamRT(small);
    // Draws at once instead of waiting for the next frame, so the small target is filled before
    // the camera is moved back.
    cam->Render();
    rig->SetCamRT(newRenderTexture);
    const std::vector<uint8_t> jpeg = ReadTarget(small)->EncodeToJPG();
    small->Release();
    // Named after the rig's own spot, not currentDef, which may already point to another photo
    // whose scene is still loading.
    ImageCache::WriteFileNow(ThumbnailKey(rig->internalDef), kThumbnailFolder, jpeg);
}

void UI_View_Photos::SavePhotoPressed() {
    // Reports the press itself: it goes out before the gallery has answered, so it does not tell
    // whether the save worked.
    PlayFabCustomEvent_photo_saved(currentIndex).Send();
    if (!newRenderTexture) return;
    // Reads the shared target at its full 1024 by 1024 pixels, as last drawn, filter included.
    const std::unique_ptr<eng::Texture2D> picture = ReadTarget(newRenderTexture);
    // The result handler captures nothing of the screen, so an answer that arrives after the
    // screen has closed can still notify the player.
    svc::device::Device::Current().SaveToGallery(
        *picture, kGalleryAlbum, kGalleryFilePattern, [](const svc::device::GallerySaveResult& result) {
            // The permission's text serves as the error message when access was not granted; a
            // failed write under granted access uses the result's own error.
            const std::string name = svc::device::ToString(result.permission);
            // Permission alone does not make a saved photo: a write that failed says so.
            if (result.permission == svc::device::GalleryPermission::Granted && result.saved)
                GameVars::AddIngameNotification(
                    "Photo Saved OK", "Photo saved to 'Tollymere' in your Gallery. Why not share with your friends! ");
            else
                GameVars::AddIngameNotification(
                    "Error Saving Note",
                    "Error: " + (result.permission == svc::device::GalleryPermission::Granted ? result.error : name));
            eng::Log::Info("SaveImage " + name);
        });
}
