// Base64 as the framework offers it: encoding in lines of a fixed width and a
// decoder that takes back what the encoder writes (line breaks skipped).
#pragma once

#include <QByteArray>
#include <optional>

// Lines of lineLength characters joined by LF, no line end after the last;
// lineLength 0 gives one line.
QByteArray EncodeBase64(const QByteArray& data, int lineLength = 0);

// CR and LF anywhere are skipped; any other character outside the Base64
// alphabet, or bad padding, gives nullopt.
std::optional<QByteArray> DecodeBase64(const QByteArray& text);
