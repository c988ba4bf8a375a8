/*
 * Tells whether a bag item is a ball or a power-up.
 */
#pragma once

enum class BingoBagItemType { Ball = 0, Powerup = 1 };
