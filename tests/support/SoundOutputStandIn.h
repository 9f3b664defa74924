// SoundOutputStandIn: a sound output that records what it is given, in place
// of the system's for the length of a scope. It can refuse to open (no sound
// server) and fail while playing (the server went away), each a given number
// of times, then work again, as a sound server that is restarted does.
#pragma once

#include "platform/speech/AudioOutput.h"

#include <QMutex>
#include <QMutexLocker>
#include <QVector>
#include <memory>

namespace testsupport {

class SoundOutputStandIn
{
private:
    struct State
    {
        QMutex mutex;
        int refusals = 0;
        int writeFailures = 0;
        int openings = 0;
        int rate = 0;
        QVector<qint16> heard;
    };

    class Output : public AudioOutput
    {
    public:
        explicit Output(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        bool Open(int sampleRate) override
        {
            QMutexLocker lock(&m_state->mutex);
            ++m_state->openings;
            if (m_state->refusals > 0) {
                --m_state->refusals;
                return false;
            }
            m_state->rate = sampleRate;
            if (m_state->writeFailures > 0) {
                --m_state->writeFailures;
                m_failing = true;
            }
            return true;
        }
        bool Write(const qint16* samples, int count) override
        {
            if (m_failing)
                return false;
            QMutexLocker lock(&m_state->mutex);
            m_state->heard.append(QVector<qint16>(samples, samples + count));
            return true;
        }
        void Drain() override {}
        void Flush() override {}

    private:
        std::shared_ptr<State> m_state;
        bool m_failing = false;
    };

    template <class F>
    auto locked(F f) const
    {
        QMutexLocker lock(&m_state->mutex);
        return f(*m_state);
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();

public:
    SoundOutputStandIn()
    {
        AudioOutput::setFactoryForTesting([state = m_state] { return std::make_unique<Output>(state); });
    }
    ~SoundOutputStandIn() { AudioOutput::setFactoryForTesting({}); }
    SoundOutputStandIn(const SoundOutputStandIn&) = delete;
    SoundOutputStandIn& operator=(const SoundOutputStandIn&) = delete;

    // The next n openings fail.
    void refuseOpenings(int n) { locked([&](State& s) { s.refusals = n; }); }
    // The next n outputs fail at their first write.
    void failWrites(int n) { locked([&](State& s) { s.writeFailures = n; }); }

    int openings() const { return locked([](State& s) { return s.openings; }); }
    qsizetype samplesHeard() const { return locked([](State& s) { return s.heard.size(); }); }
    int sampleRate() const { return locked([](State& s) { return s.rate; }); }
};

} // namespace testsupport
