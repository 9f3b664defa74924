// Preferences window rules: font fallback, tick marks, status texts.
#include "preferences/PreferencesRules.h"

#include "ui/Locales.h"

#include <algorithm>

namespace PreferencesRules {

// Tries each choice in turn: the stored name, then the family the result is drawn in for it, then
// kDefaultFont, then the system default. An empty stored name skips the first two. Example: stored
// "Foo" is not installed and drawn("Foo") gives "Bar", which is installed, so "Bar" comes back.
QString FontToSelect(const QString& stored, const std::function<bool(const QString&)>& installed,
                     const std::function<QString(const QString&)>& drawn, const QString& systemDefault)
{
    if (!stored.isEmpty()) {
        if (installed(stored))
            return stored;
        // drawn may give an empty name, and an empty name is not looked up.
        const QString face = drawn(stored);
        if (!face.isEmpty() && installed(face))
            return face;
    }
    if (installed(kDefaultFont))
        return kDefaultFont;
    return systemDefault;
}

QRect PreviewBox(const QRect& design, const QSize& text, int margin, int pageWidth)
{
    // A page not laid out yet is as wide as the design's box reaches.
    const int page = std::max(pageWidth, design.right() + 1);
    // Example: the design box is 239×30 at left 152, the text is 300×40, the margin is 3 and the
    // page is 642 wide. Width is max(239, 306) = 306, height is max(30, 46) = 46, and left is
    // clamp(152 − 33, 0, 336) = 119.
    const int width = std::min(std::max(design.width(), text.width() + 2 * margin), page);
    const int height = std::max(design.height(), text.height() + 2 * margin);
    const int left = std::clamp(design.left() - (width - design.width()) / 2, 0, page - width);
    // The top stays: the controls above keep their room.
    return QRect(left, design.top(), width, height);
}

QList<int> SpeedTickPositions(int width)
{
    QList<int> ticks;
    // The step is truncated. At width 230 it is int(216 / 12.0) = 18, which gives 13 ticks at 7,
    // 25 … 223. The last tick reaches width − 7 only when width − 14 divides by 12. Below width 26
    // the step is 0 and no ticks come back.
    const int step = int((width - 14) / 12.0);
    if (step <= 0)
        return ticks;
    for (int x = 7; x <= width - 7; x += step)
        ticks << x;
    return ticks;
}

QString CheckResultStatus(int code)
{
    QString message;
    switch (code) {
    case -1: message = Locales::kPrefWDErrMsg1TEXT(); break;
    case 0: message = Locales::kPrefWDErrMsg2TEXT(); break;
    case 1: message = Locales::kPrefWDErrMsg3TEXT(); break;
    case 100: message = Locales::kPrefWDErrMsg4TEXT(); break;
    case 101: message = Locales::kPrefWDErrMsg5TEXT(); break;
    case 103: message = Locales::kPrefWDErrMsg6TEXT(); break;
    case 104: message = Locales::kPrefWDErrMsg7TEXT(); break;
    // Any other code is shown as its number in parentheses after the general text.
    default: message = Locales::kPrefWDErrMsg8TEXT() + QStringLiteral("(%1)").arg(code); break;
    }
    return Locales::kPrefWDStatusTEXT() + message;
}

QString LastRunStatus(const QDateTime& lastCheck, double totalSeconds, const QLocale& locale)
{
    // A total of exactly 0 seconds marks a check that has never run.
    if (totalSeconds == 0.0)
        return Locales::kPrefWDStatusTEXT() + Locales::kPrefWDNeverUpdatedTEXT();
    return Locales::kPrefWDStatusTEXT() + Locales::kPrefWDLastCheckTEXT() + QLatin1Char(' ')
           + locale.toString(lastCheck.time(), QLocale::ShortFormat) + QLatin1Char(' ')
           + Locales::kPrefWDLastCheckPrefixTEXT() + QLatin1Char(' ')
           + locale.toString(lastCheck.date(), QLocale::ShortFormat);
}

} // namespace PreferencesRules
