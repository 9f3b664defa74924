// QuitReport: what an end of the run that nobody watched (a signal, a
// logout) could not store. No alert may hold such an end, so the failures
// are written to a small file and told at the next start. The file goes to
// the first folder that takes it: the settings folder, else the data folder.
#pragma once

#include <QString>
#include <QStringList>

namespace QuitReport {

inline const QString kFileName = QStringLiteral("Not Saved at Last Quit");

// Adds the lines to the report in the first of `folders` that takes it;
// false when none did.
bool keep(const QStringList& folders, const QStringList& lines);
// Every report's lines, the files gone; empty when there is none.
QStringList take(const QStringList& folders);

} // namespace QuitReport
