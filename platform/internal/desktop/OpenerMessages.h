// While the desktop's URL opener runs, Qt's own lines saying that it found no
// web browser or launcher, or could not start one, are dropped: the program
// tells the user in its alert. Every other message goes on as before, and
// the filter is gone when the object is.
#pragma once

#include <QtGlobal>

class OpenerMessagesQuiet
{
public:
    OpenerMessagesQuiet();
    ~OpenerMessagesQuiet();
    OpenerMessagesQuiet(const OpenerMessagesQuiet&) = delete;
    OpenerMessagesQuiet& operator=(const OpenerMessagesQuiet&) = delete;

private:
    QtMessageHandler m_previous;
};
