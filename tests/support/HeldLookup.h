// HeldLookup: a main window's look-up that waits for the test before it
// answers, so a test can act while a look-up runs. Its answer is found
// entries: the typed word as the whole result ("\r  word\r").
#pragma once

#include "lookup/SearchThread.h"

#include <QSemaphore>

class HeldLookup
{
public:
    // Must outlive every look-up the thread starts from now on.
    explicit HeldLookup(SearchThread* thread, int displayed = 1)
    {
        thread->setLookup([this, displayed](const LookupRequest& r) {
            m_started.release();
            m_release.acquire();
            LookupResult result;
            result.setError(LookupError::None);
            result.displayed = displayed;
            result.text = "\r  " + r.typedText.toUtf8() + "\r";
            return result;
        });
    }

    // True once a look-up has started and waits.
    bool waitUntilStarted(int timeoutMs = 10000) { return m_started.tryAcquire(1, timeoutMs); }
    // Lets n waiting (or next) look-ups answer.
    void release(int n = 1) { m_release.release(n); }

private:
    QSemaphore m_started;
    QSemaphore m_release;
};
