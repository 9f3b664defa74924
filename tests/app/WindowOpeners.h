// Each window of the program opened as its command opens it, for the tests
// that check every window on a given screen; and that screen's area.
#pragma once

#include <QRect>
#include <functional>
#include <vector>

class Window;

struct WindowOpener
{
    const char* name;
    std::function<Window*()> open;
};

// Every window but the main one, which must be open already.
std::vector<WindowOpener> everyWindowOpener();

// The primary screen's available area.
QRect availableArea();
