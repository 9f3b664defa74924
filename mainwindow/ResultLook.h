// The result's face and size the preferences hold now. Every result shown
// takes them, whenever it was made: a history entry or a snapshot keeps the
// style scrap it was stored with and is laid out in the current look only
// when it is shown.
#pragma once

#include <QByteArray>
#include <QString>

class TolvekPrefs;

struct ResultLook
{
    QString font;     // "MainWDTextFont"
    qint32 size = 0;  // "MainWDTextSize"

    // A face and a size to show text in; before the first run's values there are none.
    bool isSet() const { return !font.isEmpty() && size > 0; }

    static ResultLook stored(const TolvekPrefs* prefs);

    // The runs of scrap (over text) in this face and size, with the face's
    // line height and ascent; bold, italic and colours kept. The scrap itself
    // when the look is not set or the scrap has no runs or does not fit the
    // text (the field then shows the text unstyled, as it would).
    QByteArray restyle(const QByteArray& text, const QByteArray& scrap) const;
};
