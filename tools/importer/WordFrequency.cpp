// WordFrequency: the lists are read once; a word's rank is looked up in
// small letters, a text's words split at anything not a letter.
#include "tools/importer/WordFrequency.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/ImportError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace {

// The words of a list file, a word a line, the commonest first; what
// follows a tab (the English list's count) is not read.
QStringList listedWords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Cannot read the word-frequency list %1").arg(path));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        throw ImportError(QStringLiteral("%1 is not UTF-8 text").arg(path));
    QStringList words;
    for (const QString& line : text.split(u'\n'))
        words << line.section(u'\t', 0, 0).trimmed();
    return words;
}

QString withoutMarks(const QString& word)
{
    QString plain;
    for (const QChar c : word.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    return plain;
}

} // namespace

WordFrequency WordFrequency::load(const QString& folder)
{
    WordFrequency frequency;
    for (const auto& [language, name] : { std::pair{ Language::English, "english" },
                                          std::pair{ Language::Spanish, "spanish" } }) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".txt"));
        frequency.add(language, listedWords(path));
        if (frequency.m_rank[language].isEmpty())
            throw ImportError(QStringLiteral("The word-frequency list %1 holds no word").arg(path));
    }
    return frequency;
}

void WordFrequency::add(Language language, const QStringList& words)
{
    QHash<QString, int>& ranks = m_rank[language];
    for (const QString& word : words) {
        const QString small = word.toLower();
        if (small.isEmpty() || ranks.contains(small)) // a word listed twice keeps its first rank
            continue;
        m_words[language] << small;
        ranks.insert(small, int(m_words[language].size()));
    }
}

void WordFrequency::rankLemmas(Language language, const QHash<QString, QStringList>& readings)
{
    QHash<QString, int>& ranks = m_rank[language];
    QHash<QString, double> uses;
    for (const QString& form : std::as_const(m_words[language])) {
        const auto found = readings.constFind(form);
        if (found == readings.cend())
            continue;
        const double formUses = 1.0 / ranks.value(form);
        QStringList of;
        QSet<std::pair<QString, QString>> parts; // lemma, mark
        for (const QString& reading : *found) {
            const qsizetype tag = reading.indexOf(u'<');
            const QString lemma = reading.left(tag).toLower();
            if (!of.contains(lemma))
                of << lemma;
            const QString label = tag < 0 ? QString() : partOfSpeechLabel(reading.mid(tag + 1).chopped(1));
            if (!label.isEmpty())
                parts.insert({ lemma, label + u' ' });
        }
        for (const auto& [lemma, mark] : parts)
            m_partUses[language][lemma][mark] += formUses / double(parts.size());
        // A pronominal verb is its verb ("casarse", "casar").
        of.removeIf([&of](const QString& lemma) { return lemma.endsWith(QStringLiteral("se")) && of.contains(lemma.chopped(2)); });
        if (of.size() == 1)
            uses[of.front()] += formUses;
    }
    for (auto lemma = uses.cbegin(); lemma != uses.cend(); ++lemma) {
        const int together = std::max(1, int(1.0 / lemma.value() + 0.5));
        int& rank = ranks.insert(lemma.key(), ranks.value(lemma.key(), unranked(language))).value();
        rank = std::min(rank, together);
    }
}

double WordFrequency::partUses(Language language, const QString& lemma, const QString& mark) const
{
    return m_partUses[language].value(lemma.toLower()).value(mark);
}

int WordFrequency::rank(Language language, const QString& text) const
{
    static const QRegularExpression nonLetter(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
    const QHash<QString, int>& ranks = m_rank[language];
    int rarest = 0;
    for (const QString& word : text.toLower().split(nonLetter, Qt::SkipEmptyParts)) {
        const int none = unranked(language);
        int rank = ranks.value(word, none);
        // English lists spell "naïve" and "café" without their marks.
        if (rank == none && language == Language::English)
            rank = ranks.value(withoutMarks(word), none);
        rarest = std::max(rarest, rank);
    }
    return rarest == 0 ? unranked(language) : rarest;
}
