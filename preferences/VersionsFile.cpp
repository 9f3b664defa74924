// VersionsFile: the block and field searches.
#include "preferences/VersionsFile.h"

namespace {

// Tags are lower-cased here, but the searches in the data are case-sensitive, so the file must
// spell its tags in lower case; for example, "English" becomes "<english>".
QByteArray openTag(const QString& name)
{
    return "<" + name.toLower().toUtf8() + ">";
}

QByteArray closeTag(const QString& name)
{
    return "</" + name.toLower().toUtf8() + ">";
}

// Only tabs are dropped; line breaks and every other byte stay in the value.
QByteArray withoutTabs(QByteArrayView bytes)
{
    QByteArray result = bytes.toByteArray();
    result.removeIf([](char c) { return c == '\t'; });
    return result;
}

// One field's value inside [from, end); nullopt when a tag is missing or past end.
std::optional<QByteArray> field(QByteArrayView data, const char* name, qsizetype from, qsizetype end)
{
    const QByteArray open = openTag(QString::fromLatin1(name));
    // The opening and closing tags are both searched from the same start, so a closing tag that
    // lies before the opening tag can match.
    const qsizetype f1 = data.indexOf(open, from);
    const qsizetype f2 = data.indexOf(closeTag(QString::fromLatin1(name)), from);
    // The bound checks where each tag starts, so a tag only has to begin at or before end.
    if (f1 < 0 || f2 < 0 || f1 > end || f2 > end)
        return std::nullopt;
    const qsizetype start = f1 + open.size();
    // Example: in "<a>x\ty</a>" searched from 0, f1 is 0, start is 3 and f2 is 6, giving "xy".
    // When the closing tag comes first, f2 is not after start and the value is empty.
    return withoutTabs(f2 > start ? data.sliced(start, f2 - start) : QByteArrayView());
}

} // namespace

bool VersionsFile::ParseResult(QByteArrayView data, const QString& productTag,
                               const QString& productLocalization, UpdateFields& out)
{
    const QByteArray pOpen = openTag(productTag);
    const QByteArray lOpen = openTag(productLocalization);
    // Both product tags are taken at their first place anywhere in the reply, status line and
    // header included.
    const qsizetype p1 = data.indexOf(pOpen);
    const qsizetype p2 = data.indexOf(closeTag(productTag));
    if (p1 < 0 || p2 < 0)
        return false;
    const qsizetype l1 = data.indexOf(lOpen, p1 + pOpen.size());
    const qsizetype l2 = data.indexOf(closeTag(productLocalization), p1 + pOpen.size());
    if (l1 < 0 || l2 < 0 || l1 > p2 || l2 > p2)
        return false;
    // The fields are searched from just past the language's opening tag and bounded by the
    // position of its closing tag.
    const qsizetype from = l1 + lOpen.size();
    const auto version = field(data, "lastversion", from, l2);
    const auto url = field(data, "downloadurl", from, l2);
    const auto title = field(data, "titletext", from, l2);
    const auto text = field(data, "infotext", from, l2);
    // It is all or nothing: out is written only after all four fields are found.
    if (!version || !url || !title || !text)
        return false;
    out.updateVersion = QString::fromUtf8(*version);
    out.updateURL = QString::fromUtf8(*url);
    out.updateTitle = QString::fromUtf8(*title);
    out.updateText = QString::fromUtf8(*text);
    return true;
}

std::optional<QByteArray> VersionsFile::senditem(QByteArrayView piece, const QString& productTag,
                                                 const QString& language)
{
    // Each search starts just after the previous tag, or at that tag's length
    // less one when it was not found.
    auto after = [](qsizetype found, const QByteArray& tag) {
        // Example: when "<esdictionary>" (14 bytes) is missing, the next search starts at index
        // 13.
        return found < 0 ? tag.size() - 1 : found + tag.size();
    };
    const QByteArray product = openTag(productTag);
    const QByteArray lang = openTag(language);
    const QByteArray open = QByteArrayLiteral("<senditem>");
    const qsizetype p = piece.indexOf(product);
    const qsizetype l = piece.indexOf(lang, after(p, product));
    const qsizetype s = piece.indexOf(open, after(l, lang));
    const qsizetype e = piece.indexOf(QByteArrayLiteral("</senditem>"), after(l, lang));
    // This also rejects a missing closing tag (e is -1), a closing tag before the opening one, and
    // an empty value, where e equals s plus 10.
    if (s < 0 || s + open.size() >= e)
        return std::nullopt;
    return withoutTabs(piece.sliced(s + open.size(), e - s - open.size()));
}

bool VersionsFile::IsNewer(const QString& updateVersion, const QString& productVersion)
{
    // The texts are compared by code unit, so "2.0" counts as newer than "10.0".
    return QString::compare(updateVersion, productVersion, Qt::CaseInsensitive) > 0;
}
