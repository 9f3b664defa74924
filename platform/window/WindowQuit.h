// WindowQuit: every window closing for a quit. Each open window is asked
// first (a window holding the user's unsent text asks the user), and one
// refusal ends the quit before any window closes. The quit lasts while the
// windows close: a window closed after it closes as usual again.
#pragma once

class WindowQuit
{
public:
    // False when a window refused.
    static bool CloseAll();
    // True only while CloseAll closes the windows.
    static bool IsQuitting() { return s_quitting; }

private:
    static bool s_quitting;
};
