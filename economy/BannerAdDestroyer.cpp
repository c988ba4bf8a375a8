/*
 * Hides the banner through AdController when its object awakes.
 */
#include "economy/BannerAdDestroyer.h"

#include "economy/AdController.h"

void BannerAdDestroyer::Awake() { AdController::DestroyAllBanners(); }
