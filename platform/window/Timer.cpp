// Timer on top of QTimer; the tick goes through a guard so a failing
// handler is reported and the timer keeps its schedule.
#include "platform/window/Timer.h"

#include "platform/core/GuardedCall.h"
#include "platform/window/Window.h"

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&m_clock, &QTimer::timeout, this, &Timer::Tick);
    Restart();
}

void Timer::SetMode(int mode)
{
    m_mode = mode;
    Restart();
}

void Timer::SetPeriod(int milliseconds)
{
    m_period = milliseconds < 0 ? 0 : milliseconds;
    Restart();
}

void Timer::SetHeld(bool held)
{
    m_held = held;
    Restart();
}

void Timer::Tick()
{
    if (m_mode == ModeSingle)
        SetMode(ModeOff);
    const QLoggingCategory& category = m_category ? *m_category : Window::LogCategoryOf(this);
    GuardedCall(category, QStringLiteral("Timer %1.Action").arg(objectName()), [this] { emit Action(); });
}

void Timer::Restart()
{
    m_clock.stop();
    if (m_held || m_mode == ModeOff)
        return;
    m_clock.setSingleShot(m_mode == ModeSingle);
    m_clock.start(m_period);
}
