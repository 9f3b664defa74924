// TimerOut: a versions request's single-shot time-out (the site's time-out).
// Dropping it stops it.
#pragma once

#include "platform/window/Timer.h"

class CheckSocket;

class TimerOut : public Timer
{
    Q_OBJECT
public:
    // The caller sets the mode (single-shot), which starts it.
    TimerOut(CheckSocket* owner, int periodMs);

    CheckSocket* owner;

private:
    void Event_Action();
};
