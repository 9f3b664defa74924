// Val: the framework's text-to-number conversion.
#pragma once

#include <QString>

// The longest leading decimal number of text (sign, digits, fraction,
// exponent; leading blanks skipped) as a Double; 0 when text starts with none.
double Val(const QString& text);
