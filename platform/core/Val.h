// Val: the framework's text-to-number conversions, and a Double made Int32.
#pragma once

#include <QString>

// The longest leading decimal number of text (sign, digits, fraction,
// exponent; leading blanks skipped) as a Double; 0 when text starts with none.
double Val(const QString& text);

// v truncated toward zero and clamped to the Int32 range; 0 for NaN.
qint32 ClampToInt32(double v);

// The leading number of text as Int32 (fraction dropped), 0 when none.
qint32 CInt(const QString& text);
