// StartupProbe: with DICT_STARTUP_PROBE set, the program reports on
// standard error when the splash first paints, when it closes and when the
// main window first paints (wall clock, ns since the epoch, and the resident
// memory in kB then), and quits after the main window's paint:
// bench/startup-bench.sh measures the start with it. Set to "splash", it
// ends the program right after the splash's first paint (for profiling).
#pragma once

#include <QObject>

class StartupProbe : public QObject
{
public:
    // Installs the probe on the application when the variable is set.
    static void installIfAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_splashSeen = false;
    bool m_mainSeen = false;
};
