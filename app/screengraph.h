#pragma once

#include "app/screenid.h"

#include <memory>
#include <optional>
#include <span>

class Screen;
class ScreenHost;
class Services;
struct ScreenRow;

// Builds the screen of a row; the host parents it to the frame.
using ScreenFactory = std::unique_ptr<Screen> (*)(const ScreenRow &row, ScreenHost &host, Services &services);

// One screen of a run: what it is, how it looks in the frame, and which
// screens it leads to and reads from.
struct ScreenRow {
    ScreenId screen;
    ScreenFactory create;
    const char *caption;
    const char *iconPath;
    // What the screen's forward handler opens: "Answer", the full loading
    // bar, "Go to the Prizes", a double-click on a prize.
    std::optional<ScreenId> next = std::nullopt;
    // The question screen whose player name this one shows; a question
    // screen with none asks the player.
    std::optional<ScreenId> nameFrom = std::nullopt;
    // The question screen whose aid buttons this one carries on.
    std::optional<ScreenId> aidsFrom = std::nullopt;
};

// Every screen of a run, the first row the one a run starts with.
using ScreenGraph = std::span<const ScreenRow>;

// The factory of a screen class built from its row alone.
template <typename ScreenClass>
std::unique_ptr<Screen> makeScreen(const ScreenRow &row, ScreenHost &host, Services &services)
{
    return std::make_unique<ScreenClass>(row, host, services);
}
