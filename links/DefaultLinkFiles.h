// DefaultLinkFiles: makes the "Links" tree of the data folder when it is
// missing: the six language folders and the edition's default link files.
// The tree is built in a temporary sibling folder and renamed into place
// only when complete, so a failure part-way leaves no "Links" and the next
// start tries again.
#pragma once

#include "links/DefaultLinkTexts.h"
#include "platform/core/FolderItem.h"

#include <QByteArray>
#include <QString>

namespace DefaultLinkFiles {

// The line end written after each default link text: the texts break their
// lines with CR, so the file ends the same way.
inline constexpr char kLineEnd = '\r';

enum class Outcome {
    Present,  // an item named "Links" exists (a folder or anything else): nothing done
    Created,  // the tree is in place
    Failed,   // nothing left behind; `error` says what failed
};

struct Result
{
    Outcome outcome = Outcome::Present;
    QString error;
};

// The bytes of a default link file: the text in Mac Roman and one line end.
QByteArray fileBytes(const QString& text);

// Removes the hidden build folders of `dataFolder` that a build ended by a
// crash or a kill left (only folders named as a build names them, never a
// link); returns how many went. One running copy per data folder, so no
// build is under way.
int removeInterruptedBuilds(const FolderItem& dataFolder);

// Makes `dataFolder`/"Links" unless an item of that name exists, after
// removing interrupted builds. The texts are fetched only when the tree is
// made; a fetch that throws counts as a failure.
Result ensure(const FolderItem& dataFolder, const QList<DefaultLinkTexts::File>& files, DefaultLinkTexts& texts);

} // namespace DefaultLinkFiles
