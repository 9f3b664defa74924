// The framework's timer: `Mode` (0 off, 1 once, 2 repeating) and `Period` in
// milliseconds; each tick raises `Action`. A timer placed on a window is held
// until the window opens, so it never ticks before the window's Open event.
#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QTimer>

class Timer : public QObject
{
    Q_OBJECT
public:
    enum { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    explicit Timer(QObject* parent = nullptr);

    int Mode() const { return m_mode; }
    void SetMode(int mode);
    int Period() const { return m_period; }
    void SetPeriod(int milliseconds);

    // Held timers keep their mode but do not run; the owning window releases them.
    void SetHeld(bool held);

    // One tick, as the clock gives it: raises Action and turns a single-shot timer off.
    // Tests call it to drive a timer without waiting.
    void Tick();

    bool IsRunning() const { return m_clock.isActive(); }

    // The category a failing tick is logged under; by default the one of the
    // window holding the timer.
    void SetLogCategory(const QLoggingCategory& category) { m_category = &category; }

signals:
    void Action();

private:
    void Restart();

    QTimer m_clock;
    int m_mode = ModeMultiple;
    int m_period = 1000;
    bool m_held = false;
    const QLoggingCategory* m_category = nullptr;
};
