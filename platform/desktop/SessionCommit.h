// SessionCommit: the desktop session manager's request, as the user's session
// ends, that the program store what it holds. The program may ask the user
// only while allowsInteraction() says so, and may ask the session manager
// to stop the logout with cancel(). Tests give their own.
#pragma once

class SessionCommit
{
public:
    virtual ~SessionCommit() = default;
    // True when the user may be asked now; the session manager then waits
    // until release().
    virtual bool allowsInteraction() = 0;
    // The questions are over; the logout may go on.
    virtual void release() = 0;
    // The user chose to stay: the session manager stops the logout.
    virtual void cancel() = 0;
};
