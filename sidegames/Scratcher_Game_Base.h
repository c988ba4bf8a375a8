#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/LootBoxTypeDef.h"
#include "economy/LootBoxWinDef.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class ScratchCardScratcherArea;

// The burst of sparkles and the sound where a won prize sits on the card; gone after two seconds.
class ScratcherWinPopup : public eng::Behaviour {
public:
    static constexpr float kLifeSeconds = 2;
    eng::Ref<eng::ParticleSystem> particles;
    eng::Ref<eng::ParticleSystem> particles2;
    DefRef<AudioPlayerDef> startSound;
    eng::Color color = eng::Color::white();

    void InitFromController(eng::Color c);

private:
    static eng::Routine DestroyLaterCR(eng::Ref<eng::GameObject> go);
};

// A backdrop behind a card, with the camera that renders it once into the surface's texture.
class Scratcher_CardBackground : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> backgroundCamera;
};

// One cell of a card as the terminal shows it once scratched: its place relative to the card and
// what it reads.
struct ScratcherCellLabel {
    eng::Vector2 position;
    std::string label;
};

// A card game on the scratch-card screen. Its prizes are fixed when it is dealt and its cells are laid
// out to show exactly those; how the player scratches never changes the outcome.
class Scratcher_Game_Base : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> cardCanvas;
    eng::Ref<eng::Camera> cardCamera;
    eng::Ref<eng::Camera> overlayCamera;
    std::vector<eng::Prefab> backgrounds;
    std::vector<eng::Prefab> backgroundsPremium;
    // Top-left, top-right, bottom-left, bottom-right.
    std::vector<eng::Color> cornersGradient;
    eng::Prefab winPopup;
    std::string pickerSprite;

    virtual std::string GetCardTypeId() const = 0;
    virtual std::string GetTitleText() const = 0;
    virtual void InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) = 0;
    // Gives every prize the card shows, in cell order.
    virtual void AwardItems() const;
    virtual bool HasWonJackpot() const;
    // One win effect per win, in cell order, waiting the given seconds after each.
    virtual eng::Routine DoWinEffectsCR(eng::Ref<ScratchCardScratcherArea> surface, float seconds);
    virtual std::vector<LootBoxWinDef> GetWinDefs() const = 0;

    // Why the authored card can't be dealt (a cell count the game's rules can't fill); none when sound.
    virtual std::optional<std::string> Problem() const = 0;
    // What each cell reads, at its place relative to the card, for a front end without pictures.
    virtual std::vector<ScratcherCellLabel> CellLabels() const = 0;

    void AssignGradientColors(const std::vector<eng::Color>& colors);
    void DoEffect(ScratchCardScratcherArea* surface, eng::Vector3 p, eng::Color color);
    // Where the object sits relative to the card (world position minus the card's).
    eng::Vector2 PositionOnCard(const eng::GameObject* go) const;
    // The card face's size: where cell positions map onto the surface.
    eng::Vector2 CanvasSize() const;

    // Each item of the table that passes its own chance yields one win at level 0, in table order.
    static std::vector<LootBoxWinDef> DrawWins(const LootBoxTypeDef& table);
    // Keeps at most three wins, a jackpot among them when one was won.
    static void CutToThree(std::vector<LootBoxWinDef>& wins);
    // Pads with misses or drops the last wins to fill count cells, then shuffles.
    static std::vector<std::optional<LootBoxWinDef>> FitToCells(std::vector<LootBoxWinDef> wins, size_t count);
    // What a won prize reads on a cell: "120 Coins", or the item's name.
    static std::string WinLabel(const LootBoxWinDef& win);
    // The sprite of the prize item's currency, whatever kind of prize it is.
    static std::string CurrencySprite(const LootBoxWinDef& win);
    // A currency prize on a cell: its currency's picture and the amount. Another kind of prize can't
    // be pictured there: logged, and the cell keeps its authored picture and text. True when shown.
    static bool ShowCurrencyWin(const LootBoxWinDef& win, eng::Image* picture, eng::Text* amount);

protected:
    // Where each win's effect goes, relative to the card, with its colour; in cell order.
    struct WinEffect {
        eng::Vector3 position;
        eng::Color color;
    };
    virtual std::vector<WinEffect> WinEffects() const = 0;
    static std::vector<LootBoxWinDef> NonEmpty(const std::vector<std::optional<LootBoxWinDef>>& cells);

private:
    static eng::Routine EffectsCR(eng::Ref<Scratcher_Game_Base> card, eng::Ref<ScratchCardScratcherArea> surface,
                                  std::vector<WinEffect> effects, float seconds);
};

// A cell that shows one prize or a miss: the prize's currency picture and amount in its win box.
class Scratcher_PrizeCell : public eng::Behaviour {
public:
    eng::Ref<eng::Image> resultImage;
    eng::Ref<eng::Text> winText;
    eng::Ref<eng::GameObject> winBoxGO;
    std::optional<LootBoxWinDef> winDef;

    // Keeps the entry and shows it: SetWin for a prize, SetLose for none.
    void SetWinDef(std::optional<LootBoxWinDef> win);
    virtual void SetWin();
    virtual void SetLose() = 0;
    const std::optional<LootBoxWinDef>& GetWinDef() const { return winDef; }
};

// The games with one prize-or-miss cell per prize: the wins, padded with misses or cut from the end,
// shuffled over the cells. Each cell keeps its entry (winDef) and shows it (SetWinDef).
template <class Cell>
class Scratcher_Game_OneCellPerPrize : public Scratcher_Game_Base {
public:
    std::vector<std::optional<LootBoxWinDef>> winDefs;

    void InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) override {
        AssignGradientColors(colors);
        const auto& cells = Cells();
        winDefs = FitToCells(DrawWins(table), cells.size());
        for (size_t i = 0; i < cells.size(); ++i)
            if (auto* cell = cells[i].Get()) cell->SetWinDef(winDefs[i]);
    }
    std::vector<LootBoxWinDef> GetWinDefs() const override { return NonEmpty(winDefs); }
    std::optional<std::string> Problem() const override {
        if (Cells().empty()) return GetTitleText() + " has no cells";
        return std::nullopt;
    }
    std::vector<ScratcherCellLabel> CellLabels() const override {
        std::vector<ScratcherCellLabel> labels;
        for (const auto& ref : Cells())
            if (auto* cell = ref.Get())
                labels.push_back(
                    {PositionOnCard(cell->gameObject()), cell->winDef ? WinLabel(*cell->winDef) : MissLabel()});
        return labels;
    }

protected:
    virtual const std::vector<eng::Ref<Cell>>& Cells() const = 0;
    // What a cell without a prize reads.
    virtual std::string MissLabel() const = 0;
    std::vector<WinEffect> WinEffects() const override {
        std::vector<WinEffect> effects;
        for (const auto& ref : Cells())
            if (auto* cell = ref.Get(); cell && cell->winDef) {
                const eng::Vector2 p = PositionOnCard(cell->gameObject());
                effects.push_back({{p.x, p.y, 0}, cell->winDef->itemDef.GetColor()});
            }
        return effects;
    }
};

// A prize slot of the games that show at most three prizes: the prize's currency picture and amount.
class ScratcherGame_PrizeSlot : public eng::Behaviour {
public:
    eng::Ref<eng::Image> prizeImage;
    eng::Ref<eng::Text> amountText;
    std::optional<LootBoxWinDef> shown;

    void SetNoPrize();
    void SetPrize(const LootBoxWinDef& win);
};

// The three-prize games: their wins cut to three, each in a prize slot, above a symbol field.
class Scratcher_Game_ThreePrizes : public Scratcher_Game_Base {
public:
    std::vector<LootBoxWinDef> winDefs;
    std::vector<eng::Vector2> winDefPositions;

    void InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) override;
    std::vector<LootBoxWinDef> GetWinDefs() const override { return winDefs; }
    std::vector<ScratcherCellLabel> CellLabels() const override;

protected:
    virtual std::vector<ScratcherGame_PrizeSlot*> PrizeSlots() const = 0;
    // Fills the symbol field for k kept wins.
    virtual void ShowSymbols(int k) = 0;
    virtual std::vector<ScratcherCellLabel> SymbolLabels() const = 0;
    std::optional<std::string> PrizeSlotProblem() const;
    template <class Slot>
    static std::vector<ScratcherGame_PrizeSlot*> LiveSlots(const std::vector<eng::Ref<Slot>>& list) {
        std::vector<ScratcherGame_PrizeSlot*> slots;
        for (const auto& p : list)
            if (auto* s = p.Get()) slots.push_back(s);
        return slots;
    }
    std::vector<WinEffect> WinEffects() const override;
};
