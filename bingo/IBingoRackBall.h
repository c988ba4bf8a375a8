#pragma once
#include "bingo/BingoBagItemType.h"

// A ball in the rack: a number ball or a power-up ball.
class IBingoRackBall {
public:
    virtual ~IBingoRackBall() = default;
    // 0 come on, 1 roll, 2 go off, at speed callSpeedModifier; any other index does nothing.
    virtual void PlayAnim(int index, float callSpeedModifier) = 0;
    virtual void DestroyBall() = 0;
    virtual BingoBagItemType GetBallType() const = 0;
};
