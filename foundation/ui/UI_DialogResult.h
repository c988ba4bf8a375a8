/*
 * The answers a popup can pass to its result callback.
 */
#pragma once

enum class UI_DialogResult { None = 0, Cancel = 1, Yes = 2, No = 3 };
