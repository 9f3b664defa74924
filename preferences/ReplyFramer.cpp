// ReplyFramer: Content-Length framing.
#include "preferences/ReplyFramer.h"

#include <algorithm>

namespace {

const QByteArray kContentLength = QByteArrayLiteral("Content-Length: ");

// First position of needle in haystack at or after from, ignoring ASCII case, or -1.
qsizetype indexOfIgnoringCase(const QByteArray& haystack, const QByteArray& needle, qsizetype from)
{
    const qsizetype last = haystack.size() - needle.size();
    for (qsizetype i = from; i <= last; ++i) {
        if (QByteArrayView(haystack).sliced(i, needle.size()).compare(needle, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

ReplyFramer::State ReplyFramer::Append(QByteArrayView chunk)
{
    if (m_tooLarge || m_buffer.size() + chunk.size() > kMaxReply) {
        m_tooLarge = true;
        return State::TooLarge;
    }
    m_buffer.append(chunk);
    if (!m_gotLen)
        readContentLength();
    if (m_gotLen && m_streamLen > kMaxReply) {
        m_tooLarge = true;
        return State::TooLarge;
    }
    return m_gotLen && bodyComplete() ? State::Complete : State::Incomplete;
}

void ReplyFramer::readContentLength()
{
    const qsizetype p = indexOfIgnoringCase(m_buffer, kContentLength, m_lengthSearchFrom);
    if (p < 0) {
        m_lengthSearchFrom = std::max<qsizetype>(0, m_buffer.size() - kContentLength.size() + 1);
        return;
    }
    if (m_crSearchFrom < 0)
        m_crSearchFrom = p + kContentLength.size();
    m_lengthSearchFrom = p;
    // The value runs to the first CR; until it has come the header may still be cut.
    const qsizetype q = m_buffer.indexOf('\r', m_crSearchFrom);
    if (q < 0) {
        m_crSearchFrom = m_buffer.size();
        return;
    }
    // The value's leading decimal digits; anything else reads as 0. Digits
    // beyond the largest reply we accept only need to stay above it.
    qint64 value = 0;
    qsizetype i = p + kContentLength.size();
    while (i < q && (m_buffer.at(i) == ' ' || m_buffer.at(i) == '\t'))
        ++i;
    for (; i < q; ++i) {
        const char c = m_buffer.at(i);
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > kMaxReply) {
            value = kMaxReply + 1;
            break;
        }
    }
    m_streamLen = value;
    m_gotLen = true;
}

bool ReplyFramer::bodyComplete()
{
    // The LF ending the last header line, followed by the blank line's CR; the body starts 3 bytes on.
    if (m_headerEnd < 0) {
        m_headerEnd = m_buffer.indexOf("\n\r", m_headerEndSearchFrom);
        if (m_headerEnd < 0) {
            m_headerEndSearchFrom = std::max<qsizetype>(0, m_buffer.size() - 1);
            return false;
        }
    }
    const qsizetype bodyLength = m_buffer.size() - (m_headerEnd + 3);
    return bodyLength >= 1 && bodyLength == m_streamLen;
}
