// Cron: the update schedule's timer, the application's `CheckTimer`. While its
// mode is repeating (automatic checking on), each tick starts a background
// check once more than a day has passed since the last check of any kind and
// none is running.
#pragma once

#include "platform/window/Timer.h"

class Cron : public Timer
{
    Q_OBJECT
public:
    // The caller sets the Mode.
    explicit Cron(int period, QObject* parent = nullptr);

    // The daily rule: strictly more than 86400 s since last, and no check running.
    static bool ShouldStartBackgroundCheck(double now, double last, bool checkInProgress);

    void Event_Action();
};
