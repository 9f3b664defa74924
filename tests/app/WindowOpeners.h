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

// Runs `check` once for a window without pages, else once on each page
// (the page shown first).
void forEachPage(Window* window, const std::function<void(int page)>& check);

// Closes a window an opener opened, and the example window it may have
// opened beside it, and lets both go.
void closeOpened(Window* window);

// The primary screen's available area.
QRect availableArea();
