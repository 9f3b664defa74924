// Cron: the update schedule's timer, owned by the application object. The
// daily check it starts arrives with the update checker; until then a tick
// does nothing.
#pragma once

#include "platform/Timer.h"

class Cron : public Timer
{
    Q_OBJECT
public:
    // The caller sets the Mode.
    explicit Cron(int period, QObject* parent = nullptr);

private:
    void Event_Action();
};
