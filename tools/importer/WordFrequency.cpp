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

// A lemma's part of speech read in the forms (lemma, mark).
using Part = std::pair<QString, QString>;

// A form of the list: its uses and the parts of speech it reads as.
struct ReadForm
{
    double uses = 0;
    std::vector<int> parts; // indexes into the parts
};

// Each part's uses, a form's uses going to its readings by how likely each
// is: by how much its part is used per form it shows. A noun shows two
// forms, a verb four, so "match" and "matches" go to the noun about as
// much as to the verb, whose own "matched" and "matching" are rare, and
// "drive" to the verb ("drove", "driving"); an even share makes both verbs.
// From an even share, a few rounds of expectation and maximisation: more
// let the commoner part take every shared form (six told the part a
// reader means for more of the judged headwords of
// tests/data/part-of-speech-verdicts.tsv than one or twelve). Only a
// noun and a verb are weighed so: a form read as any other part ("home":
// n., adv.) is shared evenly, as the other part shows fewer forms and
// would take them all.
std::vector<double> usesByLikelihood(const std::vector<ReadForm>& forms, const std::vector<Part>& partsRead)
{
    constexpr int kRounds = 6;
    const size_t parts = partsRead.size();
    auto weighed = [&](const ReadForm& form) {
        return std::all_of(form.parts.begin(), form.parts.end(), [&](int part) {
            const QString& mark = partsRead[size_t(part)].second;
            return mark == u"n. " || mark == u"v. ";
        });
    };
    std::vector<int> formsShown(parts, 0);
    for (const ReadForm& form : forms)
        for (int part : form.parts)
            ++formsShown[size_t(part)];
    std::vector<double> perForm(parts, 1.0);
    std::vector<double> uses(parts, 0.0);
    for (int round = 0; round < kRounds; ++round) {
        std::fill(uses.begin(), uses.end(), 0.0);
        for (const ReadForm& form : forms) {
            double likely = 0;
            for (int part : form.parts)
                likely += weighed(form) ? perForm[size_t(part)] : 0.0;
            for (int part : form.parts)
                uses[size_t(part)] += likely > 0 ? form.uses * perForm[size_t(part)] / likely
                                                 : form.uses / double(form.parts.size());
        }
        for (size_t part = 0; part < parts; ++part)
            perForm[part] = uses[part] / formsShown[part];
    }
    return uses;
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
    std::vector<ReadForm> forms;
    std::vector<Part> parts;
    QHash<Part, int> partIndex;
    for (const QString& form : std::as_const(m_words[language])) {
        const auto found = readings.constFind(form);
        if (found == readings.cend())
            continue;
        const double formUses = 1.0 / ranks.value(form);
        QStringList of;
        ReadForm read{ formUses, {} };
        for (const QString& reading : *found) {
            const qsizetype tag = reading.indexOf(u'<');
            const QString lemma = reading.left(tag).toLower();
            if (!of.contains(lemma))
                of << lemma;
            const QString label = tag < 0 ? QString() : partOfSpeechLabel(reading.mid(tag + 1).chopped(1));
            if (label.isEmpty())
                continue;
            const Part part{ lemma, label + u' ' };
            const int index = partIndex.value(part, int(parts.size()));
            if (index == int(parts.size())) {
                partIndex.insert(part, index);
                parts.push_back(part);
            }
            if (std::find(read.parts.begin(), read.parts.end(), index) == read.parts.end())
                read.parts.push_back(index);
        }
        if (!read.parts.empty())
            forms.push_back(read);
        // A pronominal verb is its verb ("casarse", "casar").
        of.removeIf([&of](const QString& lemma) { return lemma.endsWith(QStringLiteral("se")) && of.contains(lemma.chopped(2)); });
        if (of.size() == 1)
            uses[of.front()] += formUses;
    }
    const std::vector<double> partUses = usesByLikelihood(forms, parts);
    for (size_t i = 0; i < parts.size(); ++i)
        m_partUses[language][parts[i].first][parts[i].second] += partUses[i];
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
