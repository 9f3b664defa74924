// TimerOut: the time-out fires once into its socket.
#include "preferences/TimerOut.h"

#include "preferences/CheckSocket.h"
#include "preferences/PreferencesLog.h"

TimerOut::TimerOut(CheckSocket* owner, int periodMs) : Timer(nullptr), owner(owner)
{
    SetLogCategory(lcPreferences());
    // Built switched off, so nothing fires until the caller sets single-shot mode; one Action
    // after periodMs then reaches the owning socket's TimedOut.
    SetMode(ModeOff);
    SetPeriod(periodMs);
    connect(this, &Timer::Action, this, &TimerOut::Event_Action);
}

void TimerOut::Event_Action()
{
    owner->TimedOut();
}
