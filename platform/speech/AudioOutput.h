// AudioOutput: where spoken samples are played (16-bit mono). The real one is
// the system's sound server or card; a test puts a stand-in in its place. A
// new output is made for each utterance, so a sound server that went away and
// came back is found again at the next Speak.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // False when no output can be opened now (no server, no card, a stale socket).
    virtual bool Open(int sampleRate) = 0;
    // Plays count samples, blocking while the output's buffer is full; false
    // when the output failed (its server went away).
    virtual bool Write(const qint16* samples, int count) = 0;
    // Waits until what was written has been heard.
    virtual void Drain() = 0;
    // Drops what was written and not yet heard. Called from another thread
    // while Write or Drain may be blocking.
    virtual void Flush() = 0;

    // A new output of the system (or of the test's stand-in).
    static std::unique_ptr<AudioOutput> Make();
    // Whether an output can really be opened now: opened and closed again.
    static bool CanOpen();

    using Factory = std::function<std::unique_ptr<AudioOutput>()>;
    // A stand-in's maker; an empty one brings the system's back.
    static void setFactoryForTesting(Factory factory);
};
