// Rules of the preferences window that need no window: which font the General
// page selects, where the Speech page's tick marks stand, and the Updates
// page's status line.
#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QRect>
#include <QSize>

#include <functional>

namespace PreferencesRules {

// The first-run font, and the one Restore goes back to.
inline const QString kDefaultFont = QStringLiteral("Baskerville");
inline constexpr int kDefaultSize = 16;
inline constexpr int kDefaultRate = 175;

// The font the General page selects: the stored one when installed; else the
// installed family the result is really drawn in for it (`drawn`), so the page
// shows the face the user sees; with nothing stored "Baskerville" when
// installed; else the system's default family, so the page never offers an
// empty font name to store.
QString FontToSelect(const QString& stored, const std::function<bool(const QString&)>& installed,
                     const std::function<QString(const QString&)>& drawn, const QString& systemDefault);

// The font preview's box on a page `pageWidth` wide: the design's box, grown
// about its middle to hold text of the size given, with `margin` around it,
// and kept on the page.
QRect PreviewBox(const QRect& design, const QSize& text, int margin, int pageWidth);

// x of each tick under the rate slider on a canvas `width` wide: 12 equal
// steps from 7 to width - 7, both ends marked (none when the step would be 0).
QList<int> SpeedTickPositions(int width);

// The page's own check ended with `code` (the update checker's result codes:
// -1 time-out, 0 no newer version, 1 unusable reply, else a socket error).
QString CheckResultStatus(int code);

// The status line from the stored "LastUpdateCheck": "never run." for the
// Date at total seconds 0, else when it ran, in the locale's short formats.
QString LastRunStatus(const QDateTime& lastCheck, double totalSeconds, const QLocale& locale = QLocale());

} // namespace PreferencesRules
