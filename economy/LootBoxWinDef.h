#pragma once
#include "economy/CurrencyType.h"
#include "economy/LootBoxItemAwardResult.h"
#include "economy/LootBoxItemDef.h"

// One drawn prize: the item won (a copy, so it outlives a replacement of its table) and the amount.
struct LootBoxWinDef {
    LootBoxItemDef itemDef;
    int winAmount = 0;

    // winAmount += ceil(winAmount x factor).
    void AddMultipler(float factor) { winAmount = AddCeilProduct(winAmount, factor); }
    LootBoxWinDef Clone() const { return *this; }
    LootBoxItemAwardResult GetRewardResult() const;
    // Gives the prize: a shop item is owned, an inventory item granted, a currency added (after its
    // prize-income statistic is raised).
    void AwardItem() const;

    // Tallies a currency win into a balancing simulation's result instead of awarding it.
    template <class TotalAutoPlayResult>
    void AwardItemAutoPlay(TotalAutoPlayResult& result) const {
        if (!itemDef.IsCurrency()) return;
        auto& chest = result.totals.chestWins;
        switch (itemDef.currencyType) {
            case CurrencyType::Coins: chest.coins += winAmount; break;
            case CurrencyType::BingoTokens: chest.bingoTokens += winAmount; break;
            case CurrencyType::HighRoller:
                result.hrTokens.won += winAmount;
                chest.highRollerTokens += winAmount;
                break;
            case CurrencyType::Powerups:
                result.powerupTokens.total += winAmount;
                result.powerupTokens.won += winAmount;
                chest.powerupTokens += winAmount;
                break;
            case CurrencyType::FunFairTokens:
                result.totalFunFairTokens += winAmount;
                chest.funFairTokens += winAmount;
                break;
            case CurrencyType::PictureTokens:
                result.totalPictureTokens += winAmount;
                chest.pictureTokens += winAmount;
                break;
            case CurrencyType::StampCollection: chest.stampCollection += winAmount; break;
            default: break;
        }
    }
};
