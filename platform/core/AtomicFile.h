// AtomicFile: replacing a file's bytes so that a full disk, a failed write
// or a kill at any moment leaves either the old file or the new one, whole.
// The bytes go to a temporary file beside the target, written unbuffered so
// every short write is seen, synced, then renamed over the target in one step.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace AtomicFile {

// Throws IOException naming the failure and path (never the temporary
// file); the target is then untouched and the temporary file gone. A link at
// path that leads to a plain file stays: the file it leads to is replaced. A
// link that leads to nothing, or into a folder this user cannot enter, stays
// as it is and the write fails. A file replaced keeps its permissions; a new
// one is readable by its owner only.
void write(const QString& path, const QByteArray& bytes);

// Where a write of path puts the bytes: the plain file that a link (or a
// chain of links) at path leads to, else path itself. Empty, with the reason
// in *refusal, for a link whose chain ends in nothing (a disk not mounted: a
// file made there would be lost from sight) or in a folder that cannot be
// entered; replacing the link instead would lose the user's own link.
QString writeTarget(const QString& path, QString* refusal = nullptr);

// The temporary file a write of path uses: ".<name>.<32 hex>.tmp" beside it.
QString temporaryPathFor(const QString& path);

// True when fileName is what an interrupted write of targetName leaves, and
// nothing else: ".<name>.<32 hex>.tmp", as temporaryPathFor() names it.
bool isLeftoverOf(const QString& fileName, const QString& targetName);

// Removes, in folder only, the plain files left by interrupted writes of the
// named targets; returns how many went.
int removeLeftovers(const QString& folder, const QStringList& targetNames);

} // namespace AtomicFile
