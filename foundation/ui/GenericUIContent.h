#pragma once

// Registers the shared screen templates (curtain, bars, standard buttons, popups, panels, toasts)
// and the menu background scene "menu_background" with the engine.
void RegisterGenericUIContent();
