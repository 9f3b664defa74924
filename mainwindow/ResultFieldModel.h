// What the result field shows, kept by the field itself: the UTF-8 text with
// CR line breaks and its style runs, moved from byte offsets to the field's
// character positions once, when the text is set.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

class ResultFieldModel
{
public:
    struct Run
    {
        int position = 0;   // first character
        int length = 0;     // characters
        QString font;       // empty: the field's own font
        int size = 0;       // 0: the field's own size
        bool bold = false;
        bool italic = false;
        QColor color = QColor(0, 0, 0);
    };

    // Text and style scrap in one go. A scrap that does not fit the text
    // leaves the text unstyled; returns whether the scrap was used.
    bool set(const QByteArray& utf8, const QByteArray& scrap);
    void setPlain(const QString& text);

    const QString& text() const { return m_text; }
    const QByteArray& utf8() const { return m_utf8; }
    const QList<Run>& runs() const { return m_runs; }
    // The scrap the runs came from; empty for unstyled text.
    const QByteArray& scrap() const { return m_scrap; }

    // The run that styles the character at position, or nullptr where no run
    // does (unstyled text).
    const Run* runAt(int position) const;

    // The character position of a UTF-8 byte offset; an offset inside a
    // character counts that character as before it.
    static int positionOfByte(const QByteArray& utf8, qsizetype byte);

private:
    QByteArray m_utf8;
    QString m_text;
    QList<Run> m_runs;
    QByteArray m_scrap;
};
