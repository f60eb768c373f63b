#pragma once

#include "app/screenid.h"

class Screen;
class ScreenHost;
class Services;

// Builds any of the eighteen screens with its design values.
Screen *createScreen(ScreenId id, ScreenHost &host, Services &services);
