/*
 * Fills two matching tile layers one place at a time. InitFromController resets both layers and
 * the write position, SetNumberCalled fills the next place and records the number, and
 * SetNumberDaubed works back from that record to the tile. The recorded order and the tile order
 * must therefore stay in step.
 */
#include "bingo/CalledNumbersCardType2.h"

#include <algorithm>

#include "foundation/core/GlobalDatabase.h"

void CalledNumbersCardType2::InitFromController() {
    const GlobalDatabase* db = GlobalDatabase::Get();
    const eng::Color unused = db ? db->unusedBallColorInCalledNumbersCard : eng::Color::white();

    cardLayer.OnDestroy();
    cardLayer.InitFromController();
    for (size_t i = 0; i < cardLayer.tiles.size(); ++i) cardLayer.SetIndividualTileVisible(static_cast<int>(i), false);

    backCardLayer.OnDestroy();
    backCardLayer.InitFromController();
    const MaterialPackerAsset* atlas = backCardLayer.packerAsset.Get();
    // The backs all take the first item of the atlas's "extras" list, or item 0 without an atlas.
    const int extras = atlas ? atlas->GetSubListOffset("extras") : 0;
    for (size_t i = 0; i < backCardLayer.tiles.size(); ++i) {
        backCardLayer.SetIndividualTileUV(static_cast<int>(i), extras);
        backCardLayer.SetIndividualTileVertexColor(static_cast<int>(i), unused);
        backCardLayer.SetIndividualTileVisible(static_cast<int>(i), true);
    }
    for (BingoCardLayer* layer : {&cardLayer, &backCardLayer})
        if (layer->meshRenderer)
            if (auto material = layer->meshRenderer->sharedMaterial()) material->SetFloat("_ClipRange", clipRange);

    nextNumberLocationX = 0;
    // Rows are filled downwards from the highest y, so the last row is y 0.
    nextNumberLocationY = cardLayer.numTilesY - 1;
    numbersCalled.clear();
}

void CalledNumbersCardType2::SetNumberCalled(int numberIndex, int colorIndex) {
    // A board that is full takes no more tiles (the tuning never calls more than 75 numbers).
    if (numberIndex >= 0 && nextNumberLocationY >= 0 && nextNumberLocationX < cardLayer.numTilesX) {
        const int tile = cardLayer.GetTileIndex(nextNumberLocationX, nextNumberLocationY);
        cardLayer.SetIndividualTileUV(tile, numberIndex);
        cardLayer.SetIndividualTileVisible(tile, true);
        backCardLayer.SetIndividualTileVisible(tile, true);
        const GlobalDatabase* db = GlobalDatabase::Get();
        // A column without a colour leaves the back in the unused colour.
        if (db && colorIndex >= 0 && colorIndex < static_cast<int>(db->ballColors.size()))
            backCardLayer.SetIndividualTileVertexColor(tile, db->ballColors[static_cast<size_t>(colorIndex)]);
    }
    // The number is recorded and the place moved on even when no tile was filled, which keeps each
    // list position matched to its place.
    numbersCalled.push_back(numberIndex);
    if (++nextNumberLocationX >= cardLayer.numTilesX) {
        nextNumberLocationX = 0;
        --nextNumberLocationY;
    }
}

void CalledNumbersCardType2::SetNumberDaubed(int numberIndex) {
    auto it = std::find(numbersCalled.begin(), numbersCalled.end(), numberIndex);
    if (it == numbersCalled.end() || cardLayer.numTilesX <= 0) return;
    // This reverses the filling order: on a board 15 wide and 5 high, list position 17 is x 2, y
    // 3.
    const int place = static_cast<int>(it - numbersCalled.begin());
    const int x = place % cardLayer.numTilesX;
    const int y = cardLayer.numTilesY - 1 - place / cardLayer.numTilesX;
    // A number recorded after the board was full has no tile to colour.
    if (y < 0) return;
    backCardLayer.SetIndividualTileVertexColor(backCardLayer.GetTileIndex(x, y), eng::Color::black());
}

void CalledNumbersCardType2::OnDestroy() {
    cardLayer.OnDestroy();
    backCardLayer.OnDestroy();
}
