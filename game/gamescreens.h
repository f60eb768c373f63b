#pragma once

#include "app/screengraph.h"

// The screen graph of the game: every screen of a run, each with its class,
// caption and icon, the screen it leads to and the screens it reads from.
ScreenGraph gameScreens();
