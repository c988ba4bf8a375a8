/*
 * Builds the title screen in code: version and privacy parts for UI_TitleScreen, and a login node
 * whose UI_TitleScreenLogin receives its panels, texts and buttons. The welcome panel, the main
 * buttons and the social link hang from the safe-area node; the spinner, login error and
 * no-internet panels sit beside it, so hiding that node leaves them visible. BuildSocialLinkPanel
 * works on a holder that Build must have set on the login first. RegisterTemplates supplies a
 * preview object for the same gift item the link panel offers.
 */
#include "backend/scenes/TitleScreenContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "backend/UI_LoginAddFacebook.h"
#include "backend/UI_TitleScreen.h"
#include "backend/UI_TitleScreenLogin.h"
#include "economy/InventoryItemDB.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "platform/render/Camera.h"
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

// Used both for the link panel's reward and for the preview template, so the two cannot name
// different items.
constexpr const char* kLinkGiftItem = "chest.bronze";
using eng::Transform;
using eng::Vector2;

// Anchors and pivot are all at the middle, so a position is the distance from the parent's centre
// to the node's centre.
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
    // Stretched to the button, so the label follows when a button is given another size after
    // MakeButton, as Help, No and Yes are below.
    eng::AsRect(MakeText("Label", go->transform(), label, {0, 0})->gameObject())->Stretch();
    return b;
}

// The background lets presses through by default; the account choice turns that back on for
// itself.
GameObject* Panel(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    auto* go = Node(name, parent, position, size);
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = "UI/popup_panel";
    img->raycastTarget = false;
    return go;
}

// The social-link panel in its holder: Connect with the link gift's preview beside it, help, the
// link error and the choice between this device's account and the one owning the social login.
void BuildSocialLinkPanel(UI_TitleScreenLogin* login) {
    GameObject* holder = login->addFacebookHolderGO.Get();
    Transform* h = holder->transform();
    auto* panel = holder->AddComponent<UI_LoginAddFacebook>();
    login->addFacebookItem = panel;
    panel->buttonAddFacebook = MakeButton("LinkSocial", h, "Connect", {0, 0});
    // Without the item database or the item, rewardItem keeps its default and the rest of the
    // panel is still built.
    if (const InventoryItemDB* items = InventoryItemDB::Get())
        if (const InventoryItemDef* gift = items->GetItemByUniqueID(kLinkGiftItem)) panel->rewardItem = *gift;
    auto* preview = Node("GiftPreview", h, {-330, 0}, {130, 130})->AddComponent<eng::RawImage>();
    preview->raycastTarget = false;
    preview->label = "Gift for connecting";
    panel->rawImage = preview;
    panel->buttoner_SupportPage = MakeButton("Support", h, "Help", {0, 0});
    // MakeButton's width of 420 would run into Connect, which ends at 210. At 180 wide and centred
    // on 400, Help begins at 310.
    eng::AsRect(panel->buttoner_SupportPage->gameObject())
        ->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 0}, {180, 130});

    auto* error = Panel("LinkError", h, {0, -150}, {900, 120});
    panel->linkErrorGO = error;
    panel->linkErrorInfoText = MakeText("Message", error->transform(), "", {0, 0}, 30);

    // The holder sits at -360, so 560 brings this to 200, the centre of the welcome panel. At 620
    // high it covers that panel's 500 and ends at -110, above Continue, whose top is at -135.
    auto* choice = Panel("LinkAccountChoice", h, {0, 560}, {900, 620});
    choice->GetComponent<eng::Image>()->raycastTarget = true;  // the welcome panel below takes no press
    panel->linkAccountGO = choice;
    Transform* c = choice->transform();
    MakeText("Heading", c, "This login already has an account", {0, 250}, 40);
    MakeText("Question", c, "Play on it on this device?", {0, 180}, 32);
    // Makes a heading with an info text under it and returns just the info, the part the panel
    // keeps a reference to. MakeText's width of 900 is cut to 420, so the columns centred on -220
    // and 220 stop at -10 and start at 10 without meeting.
    auto column = [&](const std::string& name, float x, const std::string& heading) {
        auto* t = MakeText(name + "Heading", c, heading, {x, 100}, 30);
        eng::AsRect(t->gameObject())->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 100}, {420, 60});
        auto* info = MakeText(name + "Info", c, "No saved game", {x, -20}, 30);
        eng::AsRect(info->gameObject())->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -20}, {420, 180});
        return info;
    };
    panel->accountInfoTextNo = column("ThisDevice", -220, "This device");
    panel->accountInfoTextYes = column("Other", 220, "With this login");
    panel->buttonLinkAccountNo = MakeButton("No", c, "No", {-220, -210});
    panel->buttonLinkAccountYes = MakeButton("Yes", c, "Yes", {220, -210});
    eng::AsRect(panel->buttonLinkAccountNo->gameObject())
        ->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-220, -210}, {300, 120});
    eng::AsRect(panel->buttonLinkAccountYes->gameObject())
        ->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, -210}, {300, 120});
}

void Build() {
    // A separate root object beside the canvas; the screen's buttons get their presses through it.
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
    // Log In takes the same spot and size as Continue, so showing both would lay one over the
    // other.
    login->loginGO = Node("LogInHolder", s, {0, -200}, {420, 130});
    login->buttonLogIn = MakeButton("LogIn", login->loginGO->transform(), "Log In", {0, 0});
    login->addFacebookHolderGO = Node("SocialLinkHolder", s, {0, -360}, {600, 130});
    // Needs addFacebookHolderGO, set just above, as it uses the holder without checking it.
    BuildSocialLinkPanel(login);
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
            // Parented to the canvas root, not the login node, before it is made the last sibling:
            // sibling order counts within the current parent, and being last draws it over the
            // other panels.
            KXUtils::SetTransformParentAndReset(go->transform(), r);
            if (auto* rect = eng::AsRect(go)) KXUtils::SetRectTransform(rect, 0, 0, 0, 0);
            go->transform()->SetAsLastSibling();
            if (auto* panel = go->GetComponent<UI_InternetTestPanel>()) {
                // The handler may run after the login node is gone, so it holds a Ref and does
                // nothing when that is empty.
                eng::Ref<UI_TitleScreenLogin> quitter(login);
                panel->quitAction = [quitter] {
                    if (auto* l = quitter.Get()) l->LogInQuitClicked();
                };
            }
        }
}

}  // namespace

void TitleScreenContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_title, Build); }

void TitleScreenContent::RegisterTemplates() {
    // The link gift's preview model, unless the chests' own screens brought it already.
    const InventoryItemDB* items = InventoryItemDB::Get();
    const InventoryItemDef* gift = items ? items->GetItemByUniqueID(kLinkGiftItem) : nullptr;
    // Leaves when the item is missing, names no model, or the model already has a template. The
    // last check sees only what is registered so far, so call this after the chests' screens have
    // registered theirs.
    if (!gift || gift->threeDeePrefab.empty() || eng::PrefabRegistry::Has(gift->threeDeePrefab)) return;
    // The lambda runs later, when the template is made, so it keeps its own copy of the name.
    const std::string name = gift->threeDeePrefab;
    eng::PrefabRegistry::Register({name, [name] {
                                       auto* go = GameObject::Create(name);
                                       auto* preview = go->AddComponent<RenderTextureObjRenderer>();
                                       auto* cam = GameObject::Create("Camera", go->transform());
                                       // The camera is a child of the preview, 3 units back and
                                       // slightly raised, so it keeps its view wherever the object
                                       // is placed.
                                       cam->transform()->localPosition = {0, 0.3f, -3};
                                       preview->cam = cam->AddComponent<eng::Camera>();
                                       return go;
                                   }});
}
