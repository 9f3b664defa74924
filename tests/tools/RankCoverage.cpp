// RankCoverage: the suffix rule undoes the regular English endings only;
// irregular forms are the analyser's and Hunspell's.
#include "tests/tools/RankCoverage.h"

#include <QFile>
#include <QStringDecoder>

// Candidate bases are gathered in a fixed order: a plural or possessive ending, then -ed, then
// -ing, then -ly. One form can therefore yield bases from several rules: "carried" gives "carry"
// from -ied, then "carri" and "carrie" from -ed.
QStringList englishSuffixBases(const QString& form)
{
    QStringList bases;
    const auto add = [&](const QString& base) {
        // Bases under two letters are dropped, so "is" gives no "i". A base reached by two rules
        // is kept once.
        if (base.size() >= 2 && !bases.contains(base))
            bases << base;
    };
    // Cuts the ending's length off the end without checking the letters. Each call is guarded by
    // an endsWith test for an ending of the same length.
    const auto stripped = [&](const QString& ending) { return form.left(form.size() - ending.size()); };
    // "hugg" from "hugged" and "hugging": the doubled consonant undone too.
    const auto withStem = [&](const QString& stem) {
        add(stem);
        add(stem + u'e');
        // A stem whose last two letters match also gives itself with one of them removed: "hugg"
        // adds "hug". The size check leaves two-letter stems whole.
        if (stem.size() >= 3 && stem.back() == stem[stem.size() - 2])
            add(stem.chopped(1));
    };
    // These four rules exclude one another, so a form takes at most one of possessive, -ies/-ied,
    // -es and plain -s. The -s rule skips a double s, so "glass" gives no "glas".
    if (form.endsWith(QStringLiteral("'s")))
        add(stripped(QStringLiteral("'s")));
    else if (form.endsWith(QStringLiteral("ies")) || form.endsWith(QStringLiteral("ied")))
        add(stripped(QStringLiteral("ies")) + u'y');
    else if (form.endsWith(QStringLiteral("es")))
        withStem(stripped(QStringLiteral("es")));
    else if (form.endsWith(u's') && !form.endsWith(QStringLiteral("ss")))
        add(stripped(QStringLiteral("s")));
    // -ed and -ing are tried whatever the rules above did. A form cannot end in both, so at most
    // one of them applies.
    if (form.endsWith(QStringLiteral("ed")))
        withStem(stripped(QStringLiteral("ed")));
    if (form.endsWith(QStringLiteral("ing")))
        withStem(stripped(QStringLiteral("ing")));
    // "happily" becomes "happ" + "y" = "happy". Other -ly forms lose only the "ly": "slowly" gives
    // "slow".
    if (form.endsWith(QStringLiteral("ily")))
        add(stripped(QStringLiteral("ily")) + u'y');
    else if (form.endsWith(QStringLiteral("ly")))
        add(stripped(QStringLiteral("ly")));
    // Empty when no rule applies, as for "the".
    return bases;
}

QStringList spanishCliticBases(const QString& form)
{
    // Every pronoun that ends a word is tried, not only the longest, so "nos" and "os" both come
    // off a word ending in "nos".
    static const QStringList pronouns = { QStringLiteral("nos"), QStringLiteral("les"), QStringLiteral("los"),
                                          QStringLiteral("las"), QStringLiteral("me"),  QStringLiteral("te"),
                                          QStringLiteral("se"),  QStringLiteral("os"),  QStringLiteral("le"),
                                          QStringLiteral("lo"),  QStringLiteral("la") };
    QStringList bases;
    QStringList current = { form };
    // Two rounds peel at most two pronouns. Round one takes one off the form, round two one more
    // off each result, and the results of both rounds are returned.
    for (int pronounsTaken = 0; pronounsTaken < 2; ++pronounsTaken) {
        QStringList next;
        for (const QString& word : current)
            for (const QString& pronoun : pronouns)
                if (word.endsWith(pronoun) && word.size() > pronoun.size() + 1)
                    next << word.chopped(pronoun.size());
        for (const QString& base : next) {
            // The written accent only (á → a), not the ñ's tilde.
            const QString plain =
                base.normalized(QString::NormalizationForm_D).remove(QChar(0x0301)).normalized(QString::NormalizationForm_C);
            if (!bases.contains(plain))
                bases << plain;
        }
        // The next round peels the still-accented words; only the returned bases lose the accent.
        current = next;
    }
    return bases;
}

// Every unreadable line is reported rather than stopping at the first, so one run names all of
// them.
std::vector<CoverageExclusion> readCoverageExclusions(const QString& path, QStringList& errors)
{
    static const QStringList kinds = { QStringLiteral("name"),         QStringLiteral("interjection"),
                                       QStringLiteral("contraction"),  QStringLiteral("abbreviation"),
                                       QStringLiteral("not a word"),   QStringLiteral("foreign") };
    std::vector<CoverageExclusion> exclusions;
    QFile file(path);
    // A file that cannot be opened yields one error and no exclusions. An empty result says
    // nothing by itself; only `errors` tells the two cases apart.
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("cannot read %1").arg(path);
        return exclusions;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // A final newline leaves an empty last element, which the empty-line check skips.
    const QStringList lines = QString(utf8(file.readAll())).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        // A line is kept only with exactly four tab-separated fields: language "en" or "es", a
        // non-empty form, a kind from the list, and a note that is not blank. The note is stored
        // untrimmed.
        const bool readable = fields.size() == 4 && (fields[0] == u"en" || fields[0] == u"es")
            && !fields[1].isEmpty() && kinds.contains(fields[2]) && !fields[3].trimmed().isEmpty();
        if (!readable) {
            // The number is one-based and counts comment and blank lines, so it matches the line
            // as the file shows it.
            errors << QStringLiteral("line %1: %2").arg(i + 1).arg(line);
            continue;
        }
        // Duplicate lines are not detected; each becomes its own exclusion.
        exclusions.push_back({ fields[0] == u"en" ? Language::English : Language::Spanish, fields[1], fields[2],
                               fields[3] });
    }
    return exclusions;
}

RankCoverageResult rankCoverage(const QStringList& forms, const QHash<QString, QStringList>& bases,
                                const QSet<QString>& headwords, const QSet<QString>& uncounted)
{
    RankCoverageResult result;
    // Rank is the position in the full list, uncounted forms included, so reported ranks match the
    // frequency list even when earlier forms were left out.
    for (qsizetype rank = 0; rank < forms.size(); ++rank) {
        const QString& form = forms[rank];
        if (uncounted.contains(form))
            continue;
        ++result.counted;
        // A form with no key in `bases` gets an empty list from the const lookup, so it is covered
        // only if it is a headword itself.
        const QStringList& its = bases[form];
        // Forms and bases are compared with headwords exactly as given, so a capitalised form or
        // base matches no small-letter headword.
        const bool covered = headwords.contains(form)
            || std::any_of(its.begin(), its.end(), [&](const QString& base) { return headwords.contains(base); });
        if (!covered)
            result.missing << QStringLiteral("%1:%2").arg(rank + 1).arg(form);
    }
    return result;
}
