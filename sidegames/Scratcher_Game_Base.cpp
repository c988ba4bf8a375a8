/*
 * Holds the dealing, labelling and win-effect steps that the scratch cards share, along with the
 * prize cell, the prize slot and the popup that bursts over a win. A deal draws wins from a table,
 * then either fits them to a fixed number of cells or cuts them to three for the prize slots.
 * Awards, the jackpot check, labels and effects read that stored result and draw nothing new. The
 * effects run as a coroutine that makes one popup per win through DoEffect.
 */
#include "sidegames/Scratcher_Game_Base.h"

#include <algorithm>

#include "economy/CurrencyDB.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Log.h"
#include "sidegames/ScratchCardScratcherArea.h"

void ScratcherWinPopup::InitFromController(eng::Color c) {
    color = c;
    for (auto* p : {particles.Get(), particles2.Get()})
        if (p) p->main.startColor = eng::MinMaxGradient(c);
    if (AudioPlayerDef* sound = startSound.Get()) sound->Play();
    StartCoroutine(DestroyLaterCR(eng::Ref<eng::GameObject>(gameObject())));
}

eng::Routine ScratcherWinPopup::DestroyLaterCR(eng::Ref<eng::GameObject> go) {
    co_await eng::WaitForSeconds(kLifeSeconds);
    // The object may have been destroyed during the wait, so the Ref is resolved only now.
    if (auto* g = go.Get()) eng::Destroy(g);
}

void Scratcher_Game_Base::AwardItems() const {
    // Keeps no record of having run: a second call awards the same list again.
    for (const auto& win : GetWinDefs()) win.AwardItem();
}

bool Scratcher_Game_Base::HasWonJackpot() const {
    // GetWinDefs returns by value, so begin and end must come from this one copy.
    const auto wins = GetWinDefs();
    return std::any_of(wins.begin(), wins.end(), [](const LootBoxWinDef& w) { return w.itemDef.IsJackpot(); });
}

eng::Routine Scratcher_Game_Base::DoWinEffectsCR(eng::Ref<ScratchCardScratcherArea> surface, float seconds) {
    // WinEffects runs in this call, while the card still exists; the coroutine itself holds only a
    // Ref to it.
    return EffectsCR(eng::Ref<Scratcher_Game_Base>(this), std::move(surface), WinEffects(), seconds);
}

// The effects are worked out before the first wait, so a card dealt away meanwhile keeps the claim's
// timing and just shows no more sparkles.
eng::Routine Scratcher_Game_Base::EffectsCR(eng::Ref<Scratcher_Game_Base> card,
                                            eng::Ref<ScratchCardScratcherArea> surface, std::vector<WinEffect> effects,
                                            float seconds) {
    for (const auto& effect : effects) {
        if (auto* c = card.Get()) c->DoEffect(surface.Get(), effect.position, effect.color);
        // The wait follows the last effect too: three effects at 0.5 seconds take 1.5 seconds.
        co_await eng::WaitForSeconds(seconds);
    }
}

void Scratcher_Game_Base::AssignGradientColors(const std::vector<eng::Color>& colors) {
    // Takes four colours at most; a shorter list leaves fewer corners set.
    cornersGradient.assign(colors.begin(),
                           colors.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(colors.size(), 4)));
}

eng::Vector2 Scratcher_Game_Base::CanvasSize() const {
    auto* canvas = cardCanvas.Get();
    // The 1 by 1 fallback keeps the ranges that DoEffect scales from having no width.
    return canvas ? canvas->size() : eng::Vector2{1, 1};
}

void Scratcher_Game_Base::DoEffect(ScratchCardScratcherArea* surface, eng::Vector3 p, eng::Color c) {
    if (!surface || !winPopup) return;
    const eng::Vector2 size = CanvasSize();
    // Card positions count from the centre: on a canvas 400 wide, x = -200 gives u = 0, x = 0
    // gives 0.5 and x = 200 gives 1.
    const float u = KXUtils::ScaleTo(0, 1, -size.x / 2, size.x / 2, p.x);
    // The vertical axis is flipped, so the top edge gives v = 0 and the bottom edge 1.
    const float v = KXUtils::ScaleTo(1, 0, -size.y / 2, size.y / 2, p.y);
    eng::GameObject* go = eng::Instantiate(winPopup);
    if (!go) return;
    go->transform()->SetPosition(surface->GetWorldPosition(u, v));
    go->name = "POSMARKER";
    if (auto* popup = go->GetComponent<ScratcherWinPopup>()) popup->InitFromController(c);
}

eng::Vector2 Scratcher_Game_Base::PositionOnCard(const eng::GameObject* go) const {
    // No object reads as the card's own position.
    if (!go) return {0, 0};
    const eng::Vector3 d = go->transform()->position() - transform()->position();
    return {d.x, d.y};
}

std::vector<LootBoxWinDef> Scratcher_Game_Base::DrawWins(const LootBoxTypeDef& table) {
    std::vector<LootBoxWinDef> wins;
    // Items roll independently, so the result may be empty or as long as the table.
    for (const auto& item : table.GetItems())
        if (item.IndependentChance()) wins.push_back(item.CreateWinDef(0));
    return wins;
}

void Scratcher_Game_Base::CutToThree(std::vector<LootBoxWinDef>& wins) {
    auto jackpot = [](const LootBoxWinDef& w) { return w.itemDef.IsJackpot(); };
    // With wins A, J, B, C, D and J the jackpot, A goes first, then B, since J is now in front; J,
    // C, D stay. A size above three also means that wins[0] and wins[1] exist.
    while (wins.size() > 3) {
        if (!jackpot(wins[0])) {
            wins.erase(wins.begin());
        } else if (!jackpot(wins[1])) {
            wins.erase(wins.begin() + 1);
        } else {
            // Two jackpots in front (a table with several): the first other win goes, else the first.
            auto other = std::find_if_not(wins.begin(), wins.end(), jackpot);
            wins.erase(other != wins.end() ? other : wins.begin());
        }
    }
}

std::vector<std::optional<LootBoxWinDef>> Scratcher_Game_Base::FitToCells(std::vector<LootBoxWinDef> wins,
                                                                          size_t count) {
    std::vector<std::optional<LootBoxWinDef>> cells;
    for (auto& w : wins) {
        // Two wins on five cells give two filled entries and three empty ones; six wins on five
        // cells lose the sixth.
        if (cells.size() == count) break;
        cells.emplace_back(std::move(w));
    }
    while (cells.size() < count) cells.emplace_back(std::nullopt);
    // Shuffling comes after the padding, or the wins would sit in the first cells and the misses
    // behind them.
    KXUtils::ShuffleT_Fisher(cells);
    return cells;
}

std::vector<LootBoxWinDef> Scratcher_Game_Base::NonEmpty(const std::vector<std::optional<LootBoxWinDef>>& cells) {
    std::vector<LootBoxWinDef> wins;
    for (const auto& c : cells)
        if (c) wins.push_back(*c);
    return wins;
}

std::string Scratcher_Game_Base::WinLabel(const LootBoxWinDef& win) {
    if (win.itemDef.IsCurrency()) return std::to_string(win.winAmount) + " " + win.itemDef.GetDisplayName();
    return win.itemDef.GetDisplayName();
}

std::string Scratcher_Game_Base::CurrencySprite(const LootBoxWinDef& win) {
    // A missing database and a missing definition both end in an empty sprite name.
    const CurrencyDB* db = CurrencyDB::Get();
    const CurrencyDef* def = db ? db->GetCurrencyDef(win.itemDef.currencyType) : nullptr;
    return def ? def->sprite : "";
}

bool Scratcher_Game_Base::ShowCurrencyWin(const LootBoxWinDef& win, eng::Image* picture, eng::Text* amount) {
    if (!win.itemDef.IsCurrency()) {
        eng::Log::Error("windef isn't currency'");
        return false;
    }
    // Either target may be null; the result is still true, as it reports the kind of prize.
    if (picture) picture->sprite = CurrencySprite(win);
    if (amount) amount->text = std::to_string(win.winAmount);
    return true;
}

void Scratcher_PrizeCell::SetWinDef(std::optional<LootBoxWinDef> win) {
    // Stored before the calls below, because SetWin reads winDef.
    winDef = std::move(win);
    if (winDef)
        SetWin();
    else
        SetLose();
}

void Scratcher_PrizeCell::SetWin() {
    // The result isn't used, so the win box opens even for a prize that can't be pictured.
    if (winDef) Scratcher_Game_Base::ShowCurrencyWin(*winDef, resultImage.Get(), winText.Get());
    if (auto* g = winBoxGO.Get()) g->SetActive(true);
}

void ScratcherGame_PrizeSlot::SetNoPrize() {
    // An empty entry makes CellLabels read the slot as "-".
    shown.reset();
    if (auto* i = prizeImage.Get()) i->gameObject()->SetActive(false);
    if (auto* t = amountText.Get()) t->gameObject()->SetActive(false);
}

void ScratcherGame_PrizeSlot::SetPrize(const LootBoxWinDef& win) {
    shown = win;
    if (auto* i = prizeImage.Get()) {
        // Undoes SetNoPrize, which switched the object off.
        i->gameObject()->SetActive(true);
        i->sprite = Scratcher_Game_Base::CurrencySprite(win);
    }
    if (auto* t = amountText.Get()) {
        t->gameObject()->SetActive(true);
        t->text = std::to_string(win.winAmount);
    }
}

void Scratcher_Game_ThreePrizes::InitFromController(const LootBoxTypeDef& table,
                                                    const std::vector<eng::Color>& colors) {
    AssignGradientColors(colors);
    winDefs = DrawWins(table);
    winDefPositions.clear();
    CutToThree(winDefs);
    const auto slots = PrizeSlots();
    // Content is checked before dealing; a short slot list still never shows more wins than it holds.
    if (winDefs.size() > slots.size()) winDefs.resize(slots.size());
    const int k = static_cast<int>(winDefs.size());
    ShowSymbols(k);
    // Clears the whole row first; a deal with fewer wins than the last would otherwise leave old
    // prizes showing.
    for (auto* slot : slots) slot->SetNoPrize();
    for (int i = 0; i < k; ++i) {
        slots[static_cast<size_t>(i)]->SetPrize(winDefs[static_cast<size_t>(i)]);
        // Added in step with winDefs, since WinEffects pairs the two lists by index.
        winDefPositions.push_back(PositionOnCard(slots[static_cast<size_t>(i)]->gameObject()));
    }
}

std::vector<Scratcher_Game_Base::WinEffect> Scratcher_Game_ThreePrizes::WinEffects() const {
    std::vector<WinEffect> effects;
    for (size_t i = 0; i < winDefPositions.size() && i < winDefs.size(); ++i)
        effects.push_back({{winDefPositions[i].x, winDefPositions[i].y, 0}, winDefs[i].itemDef.GetColor()});
    return effects;
}

std::vector<ScratcherCellLabel> Scratcher_Game_ThreePrizes::CellLabels() const {
    std::vector<ScratcherCellLabel> labels = SymbolLabels();
    for (auto* slot : PrizeSlots())
        labels.push_back({PositionOnCard(slot->gameObject()), slot->shown ? WinLabel(*slot->shown) : "-"});
    return labels;
}

std::optional<std::string> Scratcher_Game_ThreePrizes::PrizeSlotProblem() const {
    // Lists built by LiveSlots leave out references that don't resolve, so those don't count
    // towards the three.
    const size_t n = PrizeSlots().size();
    if (n < 3) return GetTitleText() + " has " + std::to_string(n) + " prize slots (3 needed)";
    return std::nullopt;
}
