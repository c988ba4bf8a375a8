#include "backend/scenes/TitleScreenContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "backend/UI_LoginAddFacebook.h"
#include "backend/UI_TitleScreen.h"
#include "backend/UI_TitleScreenLogin.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_InternetTestPanel.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

using eng::GameObject;
using eng::Transform;
using eng::Vector2;

GameObject* Node(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<eng::RectTransform>();
    eng::AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return go;
}

eng::Text* MakeText(const std::string& name, Transform* parent, const std::string& text, Vector2 position,
                    int fontSize = 40) {
    auto* t = Node(name, parent, position, {900, 80})->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

Buttoner* MakeButton(const std::string& name, Transform* parent, const std::string& label, Vector2 position) {
    auto* go = Node(name, parent, position, {420, 130});
    go->AddComponent<eng::Image>()->sprite = "UI/button";
    auto* b = go->AddComponent<Buttoner>();
    b->buttonDef = "ButtonDef_Standard";
    b->SetBGSkinImageItem();
    eng::AsRect(MakeText("Label", go->transform(), label, {0, 0})->gameObject())->Stretch();
    return b;
}

GameObject* Panel(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    auto* go = Node(name, parent, position, size);
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = "UI/popup_panel";
    img->raycastTarget = false;
    return go;
}

void Build() {
    GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    auto* root = GameObject::Create("TitleScreen");
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasScaler>();
    root->AddComponent<eng::RectTransform>();
    eng::AsRect(root)->Stretch();
    auto* screen = root->AddComponent<UI_TitleScreen>();
    Transform* r = root->transform();
    MakeText("Title", r, "Tollymere Bingo", {0, 700}, 72);
    screen->versionText = MakeText("Version", r, "", {0, -880}, 28);
    screen->buttoner_PrivacyPolicy = MakeButton("Privacy", r, "Privacy", {0, -760});

    auto* loginRoot = Node("Login", r, {0, 0}, {1000, 1400});
    auto* login = loginRoot->AddComponent<UI_TitleScreenLogin>();
    Transform* l = loginRoot->transform();
    auto* safe = Node("SafeArea", l, {0, 0}, {1000, 1400});
    login->screenSafeGO = safe;
    Transform* s = safe->transform();

    auto* welcome = Panel("Welcome", s, {0, 200}, {900, 500});
    login->loggedInPanelGO = welcome;
    Transform* w = welcome->transform();
    login->loggedIn_loggedInText = MakeText("Greeting", w, "", {0, 170}, 48);
    login->loggedIn_displayName = MakeText("Name", w, "", {0, 80});
    login->loggedIn_playfabID = MakeText("PlayerId", w, "", {0, 0}, 32);
    login->userAvatarRawImage = Node("Avatar", w, {-330, 80}, {160, 160})->AddComponent<eng::RawImage>();
    login->loggedIn_FacebookIcon = Node("SocialIcon", w, {330, 80}, {80, 80});
    login->loggedIn_FacebookIcon->AddComponent<eng::Image>()->sprite = "UI/icon_social";
    login->buttonCopyID = MakeButton("CopyId", w, "Copy ID", {0, -140});

    login->buttonContinue = MakeButton("Continue", s, "Continue", {0, -200});
    login->loginGO = Node("LogInHolder", s, {0, -200}, {420, 130});
    login->buttonLogIn = MakeButton("LogIn", login->loginGO->transform(), "Log In", {0, 0});
    login->addFacebookHolderGO = Node("SocialLinkHolder", s, {0, -360}, {600, 130});
    MakeButton("LinkSocial", login->addFacebookHolderGO->transform(), "Connect", {0, 0});
    login->addFacebookItem = login->addFacebookHolderGO->AddComponent<UI_LoginAddFacebook>();
    login->infoText = MakeText("Info", s, "", {0, -480}, 32);

    auto* loading = Node("Loading", l, {0, -600}, {160, 160});
    loading->AddComponent<eng::Image>()->sprite = "UI/spinner";
    login->loadingGO = loading;

    auto* error = Panel("LoginError", l, {0, 0}, {900, 500});
    login->logInErrorGO = error;
    login->logInErrorText = MakeText("Message", error->transform(), "", {0, 80});
    login->logInQuitButton = MakeButton("Quit", error->transform(), "Quit", {0, -140});

    auto* noInternet = Panel("NoInternet", l, {0, 0}, {900, 500});
    login->noInternetPanelGO = noInternet;
    MakeText("Message", noInternet->transform(), "No internet connection", {0, 80});
    login->buttonRetryConnection = MakeButton("Retry", noInternet->transform(), "Retry", {0, -140});

    // The backend-error panel over everything: a failed step of Continue's chain waits here for
    // Retry. Quit leaves the game, as the login error's Quit does: the hub without the player's
    // data would save over the backend's copy.
    if (PrefabDB* db = PrefabDB::Get())
        if (GameObject* go = eng::Instantiate(PrefabDB::Resolve(db->internetTestPanel))) {
            KXUtils::SetTransformParentAndReset(go->transform(), r);
            if (auto* rect = eng::AsRect(go)) KXUtils::SetRectTransform(rect, 0, 0, 0, 0);
            go->transform()->SetAsLastSibling();
            if (auto* panel = go->GetComponent<UI_InternetTestPanel>()) {
                eng::Ref<UI_TitleScreenLogin> quitter(login);
                panel->quitAction = [quitter] {
                    if (auto* l = quitter.Get()) l->LogInQuitClicked();
                };
            }
        }
}

}  // namespace

void TitleScreenContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_title, Build); }
