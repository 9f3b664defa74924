// ReviewedRows: reads the reviewed list and takes its alternatives out of
// the rows as they are shown.
#include "tools/importer/ReviewedRows.h"

#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/ImportEntry.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ReaderList.h"
#include "tools/importer/RowText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Notes arrive trimmed, so the header is recognised by this prefix without its trailing space,
// while its versions are read from after the full prefix.
const QString kReadAgainst = QStringLiteral("# read against: ");

QString keyOf(const Book& book, const QString& headword)
{
    return book.name + u'\t' + headword;
}

// "2. " in front of a sense.
const QRegularExpression& senseNumber()
{
    // The pattern is anchored at the start, so only one leading number such as "12. " is removed.
    static const QRegularExpression number(QStringLiteral("^\\d+\\. "));
    return number;
}

QString withoutNumber(QString text)
{
    return text.remove(senseNumber());
}

} // namespace

ReviewedRows ReviewedRows::load(const QString& path)
{
    ReviewedRows reviewed;
    readReaderList(
        path,
        { QStringLiteral("book"), QStringLiteral("headword"), QStringLiteral("alternative"),
          QStringLiteral("verdict") },
        [&](const ReaderListLine& line) {
            // Only these three verdicts pass, and "unreadable" is then treated exactly like
            // "wrong".
            const QString verdict = line.fields[3].trimmed();
            // A typo would take a right pair out both ways round, unseen.
            if (verdict != u"wrong" && verdict != u"unreadable" && verdict != u"form")
                throw ImportError(QStringLiteral("%1: the verdict \"%2\" is none of wrong, unreadable, form")
                                      .arg(line.where, verdict));
            const Judged judged = verdict == u"form" ? Judged::FormThere : Judged::Wrong;
            reviewed.add(line.book, line.fields[1], line.fields[2], line.where, judged);
        },
        [&](const QString& note) {
            if (note.startsWith(kReadAgainst.trimmed()))
                reviewed.m_readAgainst = parseVersions(note.mid(kReadAgainst.size()));
        });
    return reviewed;
}

void ReviewedRows::add(const Book& book, const QString& headword, const QString& alternative, const QString& where,
                       Judged judged)
{
    // The key is the alternative as shown. A leading number is stripped, then an Apertium book's
    // part-of-speech mark, then a number after that mark, so "2. n. blueberry" is keyed
    // "blueberry" when the mark found is "n. ".
    QString shown = withoutNumber(alternative.trimmed());
    if (book.isApertium())
        shown.remove(0, partOfSpeechMark(shown).size());
    shown = withoutNumber(shown);
    // operator[] inserts a Line with order 0. Stored orders start at 1, so a non-zero order means
    // the same alternative of this row was listed before.
    Line& line = m_out[keyOf(book, headword)][shown];
    if (line.order != 0)
        throw ImportError(QStringLiteral("%1: \"%2\" of %3 / %4 is listed already at %5")
                              .arg(where, shown, book.name, headword, line.where));
    // The message text keeps the alternative as written, mark and number included, while the key
    // uses the stripped form.
    line = { where, keyOf(book, headword) + u'\t' + alternative.trimmed(), ++m_lines, false };
    // A right pair shown wrongly there says nothing of the other way round.
    if (shown == u"*" || judged == Judged::FormThere)
        return;
    // A phrase book's headwords are of either language.
    for (const Language language : { Language::English, Language::Spanish })
        if (!book.language || *book.language != language)
            m_otherWay[language][shown.toLower()][headword.toLower()] << LineKey{ keyOf(book, headword), shown };
}

// The alternative is looked up exactly as given. A row holding a "*" line is left to the other-way
// table only, since no single line there names the alternative.
bool ReviewedRows::matchWrongLine(const Book& book, const QString& headword, const QString& alternative,
                                  QStringList* lines)
{
    const auto found = m_out.find(keyOf(book, headword));
    if (found != m_out.end() && !found->contains(QStringLiteral("*"))) {
        const auto line = found->find(alternative);
        if (line != found->end()) {
            line->matched = true;
            if (lines)
                *lines << line->said();
            return true;
        }
    }
    return judgedWrongOtherWay(book, headword, alternative, lines);
}

bool ReviewedRows::judgedWrongOtherWay(const Book& book, const QString& headword, const QString& alternative,
                                       QStringList* lines)
{
    bool judged = false;
    for (const Language language : { Language::English, Language::Spanish }) {
        if (book.language && *book.language != language)
            continue;
        const auto ofHeadword = m_otherWay[language].constFind(headword.toLower());
        if (ofHeadword == m_otherWay[language].cend())
            continue;
        // value() gives an empty list when the alternative was never judged wrong for this
        // headword.
        for (const LineKey& key : ofHeadword->value(alternative.toLower())) {
            Line& line = m_out[key.first][key.second];
            line.matched = true;
            if (lines)
                *lines << line.said() + QStringLiteral(" (the other way round)");
            judged = true;
        }
    }
    return judged;
}

ReviewedRows::Kept ReviewedRows::apply(ImportEntry& entry, const Book& book, int* otherWay, QStringList* lines)
{
    const auto found = m_out.find(keyOf(book, entry.headword));
    const QString small = entry.headword.toLower();
    // This is checked first, so a row that no line can touch returns before its translation is
    // parsed.
    const bool anyOtherWay = ((!book.language || *book.language == Language::English) && m_otherWay.english.contains(small))
        || ((!book.language || *book.language == Language::Spanish) && m_otherWay.spanish.contains(small));
    if (found == m_out.end() && !anyOtherWay)
        return Kept::All;
    // An empty table stands in when only other-way lines could apply, so listed() needs no second
    // branch.
    QHash<QString, Line> none;
    QHash<QString, Line>& out = found == m_out.end() ? none : *found;
    // Takes the alternative out when listed, and notes that its line matched.
    auto listed = [&](const QString& alternative) {
        const auto line = out.find(alternative);
        if (line == out.end()) {
            // Only an alternative absent from the row's own lines is tried the other way round,
            // and each such hit adds one to `otherWay`.
            if (!anyOtherWay || !judgedWrongOtherWay(book, entry.headword, alternative, lines))
                return false;
            if (otherWay)
                ++*otherWay;
            return true;
        }
        line->matched = true;
        if (lines)
            *lines << line->said();
        return true;
    };
    if (listed(QStringLiteral("*")))
        return Kept::None;

    RowParts parts = RowParts::of(entry.translation, book.isApertium());
    // An Apertium sense is one translation, a FreeDict one a list of them.
    std::vector<QStringList> senses;
    bool dropped = false;
    for (QStringList synonyms : parts.senses) {
        // A FreeDict sense listed whole, with its synonyms joined by ", ", goes at once: a listed
        // "azul, triste" drops that whole sense.
        if (listed(synonyms.join(QStringLiteral(", ")))) {
            dropped = true;
            continue;
        }
        const qsizetype before = synonyms.size();
        // listed() marks each line it finds as matched, so every removed synonym is recorded even
        // when its sense survives.
        synonyms.removeIf(listed);
        dropped = dropped || synonyms.size() != before;
        if (!synonyms.isEmpty())
            senses.push_back(synonyms);
    }
    if (senses.empty())
        return Kept::None;
    if (!dropped)
        return Kept::All;
    // Numbering is recomputed from what is left: three senses cut to one lose their number, while
    // three cut to two keep it.
    parts.numbered = senses.size() > 1;
    parts.senses = std::move(senses);
    entry.translation = parts.text();
    return Kept::Some;
}

QString ReviewedRows::Line::said() const
{
    return where.isEmpty() ? text : where + QStringLiteral(": ") + text;
}

QStringList ReviewedRows::unmatched() const
{
    std::vector<const Line*> lines;
    for (const QHash<QString, Line>& row : m_out)
        for (const Line& line : row)
            if (!line.matched)
                lines.push_back(&line);
    // QHash iteration order is arbitrary, so the lines are sorted by the order add() gave them,
    // which follows the file.
    std::sort(lines.begin(), lines.end(), [](const Line* a, const Line* b) { return a->order < b->order; });
    QStringList said;
    for (const Line* line : lines)
        said << line->said();
    return said;
}

QStringList ReviewedRows::versionWarnings(const Versions& installed) const
{
    // An empty map means the installed versions are unknown, so there is nothing to compare.
    if (installed.empty())
        return {};
    if (m_readAgainst.empty())
        return { QStringLiteral("the reviewed list names no package versions it was read against") };
    QStringList said;
    for (const auto& [package, version] : m_readAgainst) {
        const auto now = installed.find(package);
        // A package the list names but that isn't installed is reported with the version "none".
        const QString installedVersion = now == installed.end() ? QStringLiteral("none") : now->second;
        if (installedVersion != version)
            said << QStringLiteral("the reviewed list was read against %1 %2, installed is %3: its rows may no "
                                   "longer be the ones judged")
                        .arg(package, version, installedVersion);
    }
    return said;
}

ReviewedRows::Versions ReviewedRows::parseVersions(const QString& text)
{
    Versions versions;
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        // simplified() collapses inner whitespace, so " name  version" splits into two parts.
        // Items of any other shape are ignored, and a package named twice keeps its last version.
        const QStringList parts = item.simplified().split(u' ');
        if (parts.size() == 2)
            versions[parts[0]] = parts[1];
    }
    return versions;
}
