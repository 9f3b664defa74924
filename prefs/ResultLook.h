// The result's face and size the preferences hold now, read in one way for
// every window that shows result text (the result, the suggestion windows,
// the list of words not found). A history entry or a snapshot keeps the
// style scrap it was stored with and is laid out in the current look only
// when it is shown (mainwindow/ResultRestyle.h).
#pragma once

#include <QString>

class TolvekPrefs;

struct ResultLook
{
    QString font;     // "MainWDTextFont"
    qint32 size = 0;  // "MainWDTextSize"

    // A face and a size to show text in; before the first run's values there are none.
    bool isSet() const { return !font.isEmpty() && size > 0; }

    // No store: no look.
    static ResultLook stored(const TolvekPrefs* prefs);
};
