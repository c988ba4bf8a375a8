#pragma once
#include <vector>

#include "bingo/BingoCardLayer.h"
#include "platform/engine/GameObject.h"

// The board of called numbers: a layer of number tiles over a layer of coloured backs, filled
// from the left of the top row in call order.
class CalledNumbersCardType2 : public eng::Behaviour {
public:
    BingoCardLayer cardLayer;
    BingoCardLayer backCardLayer;
    float clipRange = 1;

    int nextNumberLocationX = 0;
    int nextNumberLocationY = 0;
    std::vector<int> numbersCalled;

    // Rebuilt for every game: numbers hidden, backs shown in the unused colour.
    void InitFromController();
    void SetNumberCalled(int numberIndex, int colorIndex);
    // The back of that number turns black; a number not on the board changes nothing.
    void SetNumberDaubed(int numberIndex);
    int GetNumNumbers() const { return static_cast<int>(numbersCalled.size()); }
    void OnDestroy() override;
};
