// Val: the leading decimal number of a text; a Double made Int32.
#include "platform/core/Val.h"

#include <cmath>
#include <limits>

double Val(const QString& text)
{
    // trimmed drops leading blanks. Characters outside Latin-1 become '?', which ends the number.
    const QByteArray t = text.trimmed().toLatin1();
    qsizetype n = 0;
    auto digits = [&] {
        const qsizetype from = n;
        while (n < t.size() && t[n] >= '0' && t[n] <= '9')
            ++n;
        return n - from;
    };
    // At most one leading sign is accepted.
    if (n < t.size() && (t[n] == '+' || t[n] == '-'))
        ++n;
    qsizetype mantissa = digits();
    if (n < t.size() && t[n] == '.') {
        ++n;
        mantissa += digits();
    }
    // The digit count spans both sides of the point, so ".5" is a number, while "." or "-" alone
    // give 0.
    if (mantissa == 0)
        return 0.0;
    qsizetype end = n;
    // The exponent is taken only when a digit follows it. In "12e" and "12e+x" the number ends
    // before the 'e', giving 12.
    if (n < t.size() && (t[n] == 'e' || t[n] == 'E')) {
        ++n;
        if (n < t.size() && (t[n] == '+' || t[n] == '-'))
            ++n;
        if (digits() > 0)
            end = n;
    }
    // "  -3.5e2xyz" is cut to "-3.5e2" and gives -350.
    return t.left(end).toDouble();
}

qint32 ClampToInt32(double v)
{
    // NaN and both infinities give 0.
    if (!std::isfinite(v))
        return 0;
    // For example, 3e9 clamps to 2147483647.
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    // Truncates toward zero, so -2.7 gives -2.
    return static_cast<qint32>(std::trunc(v));
}

qint32 CInt(const QString& text)
{
    // "12.9abc" gives Val 12.9 and then 12.
    return ClampToInt32(Val(text));
}
