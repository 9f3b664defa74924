// ReplyFramer: decides when the reply to a versions request is complete. The
// whole reply is kept byte for byte; it is complete when a Content-Length has
// been read and the body after the header's end (the first LF CR) is exactly
// that long and at least one byte. A body longer than announced, a length of
// 0 or a missing header never complete: the server's close or the request's
// time-out ends them.
// A pure function of the bytes fed so far, so it can be tested and fuzzed
// without a socket.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

class ReplyFramer
{
public:
    enum class State { Incomplete, Complete, TooLarge };

    // Larger replies, or larger announced bodies, are not versions files.
    static constexpr qsizetype kMaxReply = 1024 * 1024;

    // Adds one chunk as received and says where the reply stands. After
    // TooLarge the framer takes nothing more.
    State Append(QByteArrayView chunk);

    const QByteArray& DataBuffer() const { return m_buffer; }
    bool gotLen() const { return m_gotLen; }
    qint64 streamLen() const { return m_streamLen; }

private:
    void readContentLength();
    bool bodyComplete();

    QByteArray m_buffer;
    // Where the searches go on: the bytes before them were searched already
    // and never change, so a reply fed byte by byte costs no more than one.
    qsizetype m_lengthSearchFrom = 0;
    qsizetype m_crSearchFrom = -1;
    qsizetype m_headerEndSearchFrom = 0;
    qsizetype m_headerEnd = -1;
    bool m_gotLen = false;
    qint64 m_streamLen = 0;
    bool m_tooLarge = false;
};
