// One style run of a result text: font, size, colour and face over a stretch
// of bytes. Offsets and lengths count UTF-8 bytes of the text, from 0.
#pragma once

#include <QColor>
#include <QString>

class CStyleData;

class CStyleRun
{
public:
    CStyleRun(qint32 start, qint32 length);

    // The receiver is the earlier run, other the later one; returns the
    // pieces that replace the two where they overlap. Neither is changed.
    CStyleData sum(const CStyleRun& other) const;

    qint32 end() const { return Start + Length; }   // first byte after the run
    bool sameLook(const CStyleRun& other) const;

    QString TextFont;
    qint32 Start = 0;
    QColor TextColor = QColor(0, 0, 0);
    qint32 Length = 0;
    bool Bold = false;
    bool Italic = false;
    qint32 TextSize = 0;
};

bool operator==(const CStyleRun& a, const CStyleRun& b);
