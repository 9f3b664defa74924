// Cron: a timer with its period set at creation.
#include "preferences/Cron.h"

Cron::Cron(int period, QObject* parent) : Timer(parent)
{
    SetMode(ModeOff);
    SetPeriod(period);
    connect(this, &Timer::Action, this, &Cron::Event_Action);
}

void Cron::Event_Action() {}
