// WindowQuit: every window closing for a quit. Each open window is asked
// first (a window holding the user's unsent text asks the user), and one
// refusal ends the quit before any window closes. The quit lasts while the
// windows close: a window closed after it closes as usual again.
#pragma once

class WindowQuit
{
public:
    // Asks every open window whether the quit may go on; false at the first refusal.
    static bool ConfirmAll();
    // Closes every window, after ConfirmAll when `ask`; false when one stays.
    static bool CloseAll(bool ask);
    // True only while CloseAll closes the windows.
    static bool IsQuitting() { return s_quitting; }

private:
    static bool s_quitting;
};
