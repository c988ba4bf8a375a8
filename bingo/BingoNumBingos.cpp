/*
 * Shows the bingo count and animates it on a change; setting up returns to 0 and the animation's
 * start without playing it.
 */
#include "bingo/BingoNumBingos.h"

#include <string>

void BingoNumBingos::InitFromController() {
    numBingos = 0;
    if (textNumBingos) textNumBingos->text = std::to_string(numBingos);
    if (onChangedAnimer) onChangedAnimer->EvaluateAtStart();
}

void BingoNumBingos::SetNumBingos(int n) {
    if (n == numBingos) return;
    numBingos = n;
    if (textNumBingos) textNumBingos->text = std::to_string(n);
    if (onChangedAnimer) onChangedAnimer->PlayAnimer();
}
