// Readers of the versions file, pure functions over the reply's bytes (status
// line and header included), shared by the update checks and the suggestion
// windows. The file is tagged blocks: a product block ("<esdictionary>") holds
// language blocks ("<english>"), which hold the fields lastversion,
// downloadurl, titletext, infotext and senditem. A value runs to its field's
// first closing tag, keeps its line breaks and loses every tab.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace VersionsFile {

struct UpdateFields
{
    QString updateVersion; // lastversion
    QString updateURL;     // downloadurl
    QString updateTitle;   // titletext
    QString updateText;    // infotext
};

// The four update fields of the language block productLocalization inside the
// product block productTag (both lower-cased into tags). Every tag must lie in
// its block: the language block starts after the product's opening tag and
// both its tags come before the product's closing tag; each field's tags come
// after the language's opening tag and before its closing tag. True and all
// four set only when all four are found; out is left alone otherwise. A field
// whose closing tag comes first reads as "". Values are decoded as UTF-8.
bool ParseResult(QByteArrayView data, const QString& productTag, const QString& productLocalization,
                 UpdateFields& out);

// The suggestion mailbox as one piece of the reply gives it, with the looser
// rules of the recipient look-up: the first "<senditem>" after the language
// tag, which is searched after the product tag; a tag that is missing lets the
// next search start near the beginning of the piece instead (at the missing
// tag's length less one), and block ends play no part. Found when the value
// holds at least one byte before "</senditem>"; returned without its tabs
// (so it may be empty).
std::optional<QByteArray> senditem(QByteArrayView piece, const QString& productTag, const QString& language);

// The update decision: lastversion sorts after the installed version as text
// (so "1000" is not after "902"), letter case ignored.
bool IsNewer(const QString& updateVersion, const QString& productVersion);

} // namespace VersionsFile
