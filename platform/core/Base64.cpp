// Base64 in fixed-width lines, and its strict decoder.
#include "platform/core/Base64.h"

// e.g. 100 bytes encode to 136 characters; with lineLength 64 they become lines of 64, 64 and 8
// characters, joined by two LFs.
QByteArray EncodeBase64(const QByteArray& data, int lineLength)
{
    const QByteArray flat = data.toBase64();
    if (lineLength <= 0 || flat.size() <= lineLength)
        return flat;
    QByteArray out;
    // One extra byte is reserved per full line, for the LFs between lines.
    out.reserve(flat.size() + flat.size() / lineLength);
    for (qsizetype i = 0; i < flat.size(); i += lineLength) {
        if (i > 0)
            out.append('\n');
        out.append(flat.mid(i, lineLength));
    }
    return out;
}

std::optional<QByteArray> DecodeBase64(const QByteArray& text)
{
    QByteArray flat;
    flat.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n')
            flat.append(c);
    }
    // Aborting on errors turns any character outside the alphabet, or bad padding, into a failed
    // result rather than skipping it, so the caller gets nullopt.
    auto result = QByteArray::fromBase64Encoding(flat, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}
