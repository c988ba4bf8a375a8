/*
 * Dresses one badge tile from its design and its saved record. InitFromController stores the
 * design, has ApplyDesign switch the tile's parts by badge type, then sets the amount, starts an
 * event picture and wires the click. Pictures come in through callbacks that end in ShowTexture,
 * which fills the image and keeps the texture. The callbacks hold the tile or the wall through
 * eng::Ref and look it up again, so a call that comes after its end does nothing.
 */
#include "progression/UI_BadgeComposite.h"

#include "bingo/GameModeBase.h"
#include "bingo/GameplayMode.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/media/ImageLoader.h"
#include "progression/GameEventDef.h"
#include "progression/GameEventHelper.h"
#include "progression/UI_Badges.h"

namespace {
// Overload for plain objects; the template below takes components and switches the object they sit
// on. Both skip an empty reference, so a tile may lack some parts.
void SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}
template <class T>
void SetActive(const eng::Ref<T>& c, bool active) {
    if (auto* g = c.Get()) g->gameObject()->SetActive(active);
}
}  // namespace

void UI_BadgeComposite::InitFromController(UI_Badges* controller_, const BadgeDefAsset& def_,
                                           const SaveData_Badge& badge) {
    controller = controller_;
    // Must come before ApplyDesign, which reads def for sprites, tints and titles.
    def = def_;
    ApplyDesign(badge.badgeType);
    SetAmount(badge.amount);
    if (badge.badgeType == BadgeType::GameEvent) {
        // Hidden until ShowTexture enables it, so no empty image is seen while loading. This must
        // precede the start of the load, or a picture that arrived at once would be hidden again.
        // If the id is refused, the image stays hidden.
        if (auto* image = gameEventBadgeImage.Get()) image->SetEnabled(false);
        StartGameEventPicture(badge.badgeID);
    }
    if (auto* b = buttonInfo.Get()) {
        eng::Ref<UI_Badges> wall(controller_);
        // The click handler gets its own copy of the design and doesn't depend on this tile still
        // existing.
        BadgeDefAsset shown = def;
        b->AddButton([wall, shown] {
            if (auto* w = wall.Get()) w->ShowInfo(shown);
        });
    }
}

void UI_BadgeComposite::SetAmount(int amount) {
    if (auto* t = textAmount.Get()) t->text = std::to_string(amount);
    // A single badge shows no counter; the number appears from 2 on.
    SetActive(amountHolder, amount > 1);
}

void UI_BadgeComposite::SetSash() {
    for (size_t i = 0; i < sashImages.size(); ++i)
        if (auto* sash = sashImages[i].Get()) {
            // At most one sash is shown; an index outside the list, such as -1, hides them all.
            sash->gameObject()->SetActive(static_cast<int>(i) == def.sashIndex);
            sash->color = def.sashTint;
        }
}

// Each handled type sets the shared parts both on and off, so parts from an earlier design don't
// linger. A new type must do the same; one without a case just hides questGO.
void UI_BadgeComposite::ApplyDesign(BadgeType type) {
    SetActive(questGO, false);
    switch (type) {
        case BadgeType::GameEvent: {
            SetActive(gameEventBadgeImage, true);
            SetActive(wholeBackground, false);
            SetActive(compositeSurrounds, true);
            SetSash();
            for (size_t i = 0; i < bodies.size(); ++i) SetActive(bodies[i], static_cast<int>(i) == def.bodyIndex);
            // An index outside the sprite list clears the sprite name instead of reading past the
            // end; the tint is applied either way.
            const bool known = def.maskedBackgroundIndex >= 0 &&
                               def.maskedBackgroundIndex < static_cast<int>(backgroundSprites.size());
            for (auto& ref : backgroundImages)
                if (auto* image = ref.Get()) {
                    image->sprite = known ? backgroundSprites[static_cast<size_t>(def.maskedBackgroundIndex)] : "";
                    image->color = def.maskedBackgroundTint;
                }
            if (auto* image = gameEventBadgeImage.Get()) image->label = def.displayTitle;
            SetActive(textQuestTitle, false);
            SetActive(questNameBoxGO, false);
            break;
        }
        case BadgeType::Standard:
        case BadgeType::Statistic:
            SetActive(gameEventBadgeImage, false);
            SetActive(wholeBackground, true);
            if (auto* whole = wholeBackground.Get()) {
                whole->sprite = def.standaloneSprite;
                // The quest designs tint this same image, so the colour is set back to white here.
                whole->color = eng::Color::white();
                whole->label = def.displayTitle;
            }
            SetActive(compositeSurrounds, false);
            SetSash();
            SetActive(textQuestTitle, false);
            SetActive(questNameBoxGO, false);
            break;
        case BadgeType::IslandQuest:
        case BadgeType::ForestQuest:
        case BadgeType::CandyQuest: {
            const eng::Color colour = type == BadgeType::IslandQuest   ? islandQuestColor
                                      : type == BadgeType::ForestQuest ? forestQuestColor
                                                                       : candyQuestColor;
            const char* title = type == BadgeType::IslandQuest   ? "ISLAND"
                                : type == BadgeType::ForestQuest ? "FOREST"
                                                                 : "CANDY";
            // Off until the picture arrives; it stays off if StartQuestPicture finds no rules
            // object for the mode.
            if (auto* image = questImage.Get()) image->SetEnabled(false);
            StartQuestPicture(type);
            SetActive(gameEventBadgeImage, false);
            SetActive(compositeSurrounds, false);
            SetActive(questGO, true);
            SetActive(wholeBackground, true);
            if (auto* whole = wholeBackground.Get()) {
                whole->sprite = questBackground;
                whole->color = colour;
                // The quest designs put the title in textTitle, so a label left by a standard
                // badge is removed.
                whole->label.clear();
            }
            if (auto* t = textTitle.Get()) t->text = def.displayTitle;
            SetActive(textQuestTitle, true);
            if (auto* t = textQuestTitle.Get()) {
                t->text = title;
                t->color = colour;
            }
            SetActive(questNameBoxGO, true);
            SetSash();
            break;
        }
        default: break;
    }
}

// The address of image decides which member keeps the texture, so callers must pass the member
// itself: a copy of questImage would be filed as the event texture. The image takes just the
// texture's name, while the member holds a share of the texture and lets go of the one before. The
// name has to be read before the move.
void UI_BadgeComposite::ShowTexture(eng::Ref<eng::RawImage>& image, std::shared_ptr<eng::Texture2D> texture) {
    // A picture that failed to load arrives as none: the image shows without one.
    if (auto* raw = image.Get()) {
        raw->texture = texture ? texture->name : "";
        raw->SetEnabled(true);
    }
    (&image == &questImage ? questTexture_ : eventTexture_) = std::move(texture);
}

void UI_BadgeComposite::StartQuestPicture(BadgeType type) {
    // Any type but island and forest ends up as candy, so call this for the three quest types
    // alone.
    const GameplayMode mode = type == BadgeType::IslandQuest   ? GameplayMode::IslandQuest
                              : type == BadgeType::ForestQuest ? GameplayMode::ForestQuest
                                                               : GameplayMode::CandyQuest;
    GameModeBase* rules = GameModeBase::GetGameModeObject(mode);
    if (!rules) return;
    eng::Ref<UI_BadgeComposite> self(this);
    // The load can finish after the tile is gone, so the callback captures a reference to look up,
    // not this.
    auto done = [self](std::shared_ptr<eng::Texture2D> texture) {
        if (auto* s = self.Get()) s->ShowTexture(s->questImage, std::move(texture));
    };
    CoroutineManager::Inst()->StartCoroutine(ImageLoader::LoadJpegCR(rules->GetIconFileName(def.questIndex), done,
                                                                     ImageLoader::FolderType::StreamingAssets));
}

void UI_BadgeComposite::StartGameEventPicture(const std::string& eventID) {
    // The id is from the save; an id not fit for a path gets no picture and fetches nothing.
    if (GameEventDef::GetImagePath_Icon_Static(GameEventDef::PathType::LoadPath, eventID).empty()) return;
    CoroutineManager::Inst()->StartCoroutine(GameEventPictureCR(eng::Ref<UI_BadgeComposite>(this), eventID));
}

// Both parameters are taken by value because the coroutine outlives the call that started it; a
// reference to the caller's id could dangle after the first suspension.
eng::Routine UI_BadgeComposite::GameEventPictureCR(eng::Ref<UI_BadgeComposite> view, std::string eventID) {
    eng::Routine cached = GameEventHelper::LoadGameEventIconImage_Coroutine(eventID);
    // Waits for the helper's icon load to end before the PNG is read from the persistent data
    // folder.
    co_await std::move(cached);
    // The tile may have been destroyed during the wait; then no picture is loaded.
    if (!view.Get()) co_return;
    auto done = [view](std::shared_ptr<eng::Texture2D> texture) {
        // Looked up once more, since the tile can also go away between the request and its result.
        if (auto* s = view.Get()) s->ShowTexture(s->gameEventBadgeImage, std::move(texture));
    };
    ImageLoader::Inst()->LoadPNG(GameEventDef::GetImagePath_Icon_Static(GameEventDef::PathType::LoadPath, eventID),
                                 done, ImageLoader::FolderType::PersistentData, false);
}
