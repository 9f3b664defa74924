// ReadSources: each source file read once; the Apertium rows are made here,
// as telling a name from a word both languages share needs both files.
#include "tools/importer/ReadSources.h"
#include "tools/importer/ApertiumFile.h"
#include "tools/importer/DictdFile.h"
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/WordCheckers.h"

#include <algorithm>
#include <iterator>

namespace {

FreeDictSource readFreeDict(const QString& folder, const QString& name, Language language)
{
    const DictdFile file = readDictdFile(folder, name);
    FreeDictSource source{ file.name, file.modified, language, {}, {}, 0 };
    for (const DictdRecord& record : file.records) {
        source.keys << record.key;
        std::optional<FreeDictRow> row = record.valid ? parseFreeDictRow(record.text, record.key) : std::nullopt;
        if (row)
            source.rows.push_back(std::move(*row));
        else
            ++source.unparsed;
    }
    return source;
}

struct ApertiumRead
{
    Language language;
    ApertiumFile file;
};

std::vector<ApertiumRead> readApertiumFiles(const FurtherDictionaries& further, QStringList& problems)
{
    std::vector<ApertiumRead> read;
    for (const ApertiumSource& source : further.apertium) {
        try {
            read.push_back({ source.language,
                             readApertiumFile(further.reader, source.path, further.timeoutMs, source.generators) });
        } catch (const ImportError& e) {
            problems << QStringLiteral("\"%1\" not imported: %2")
                            .arg(wordBook(BookSource::Apertium, source.language).name, QString::fromUtf8(e.what()));
        }
    }
    return read;
}

// Whether every word of a phrase is spelt right; "internet": the
// dictionaries spell some nouns with a capital.
bool speltAsPhrase(const SpeltWord& speller, const QString& phrase)
{
    if (!speller)
        return false;
    const QStringList parts = phrase.split(u' ', Qt::SkipEmptyParts);
    return !parts.isEmpty() && std::all_of(parts.begin(), parts.end(), [&](const QString& part) {
        return speller(part) || speller(part.left(1).toUpper() + part.mid(1));
    });
}

// The words that read the same in both languages and that each language
// knows: Spanish by its analyser or its spelling dictionary, English by its
// spelling dictionaries (every word of a phrase), since the package's
// English analyser also holds the Spanish and Basque words it leaves
// untranslated ("ikastola").
WordOfBoth cognates(const std::vector<ApertiumRead>& files, const WordCheckers& checkers)
{
    QSet<QString> candidates;
    for (const ApertiumRead& read : files)
        for (const ApertiumPair& pair : read.file.pairs)
            if (cognateCandidate(pair))
                candidates.insert(pair.sourceForm.isEmpty() ? pair.source : pair.sourceForm);
    const QStringList words(candidates.begin(), candidates.end());
    const KnownWords spanishLexicon = checkers.known(Language::Spanish);
    const QSet<QString> spanishKnown = spanishLexicon ? spanishLexicon(words) : QSet<QString>();
    const SpeltWord spanishSpelt = checkers.spelt(Language::Spanish);
    const SpeltWord englishSpelt = checkers.spelt(Language::English);
    QSet<QString> both;
    for (const QString& word : words)
        if ((spanishKnown.contains(word) || speltAsPhrase(spanishSpelt, word)) && speltAsPhrase(englishSpelt, word))
            both.insert(word);
    return [both](const QString& word) { return both.contains(word); };
}

// The pronouns and determiners of each file's other direction, turned round
// ("ese prn tn m pl → that": "those → esos"), as the forms are few.
std::vector<std::vector<ApertiumPair>> turnedRoundPairs(const std::vector<ApertiumRead>& files)
{
    std::vector<std::vector<ApertiumPair>> turned(files.size());
    if (files.size() == 2)
        for (size_t i = 0; i < files.size(); ++i)
            for (const ApertiumPair& other : files[1 - i].file.pairs)
                if (turnsRound(other))
                    turned[i].push_back(turnedRound(other));
    return turned;
}

std::vector<ApertiumSourceRows> readApertium(const FurtherDictionaries& further, const WordCheckers& checkers,
                                             QStringList& problems)
{
    std::vector<ApertiumRead> files = readApertiumFiles(further, problems);
    const WordOfBoth wordOfBoth = cognates(files, checkers);
    std::vector<std::vector<ApertiumPair>> turned = turnedRoundPairs(files);
    std::vector<ApertiumSourceRows> sources;
    for (size_t i = 0; i < files.size(); ++i) {
        ApertiumFile& file = files[i].file;
        const int pairsRead = int(file.pairs.size());
        // Taken over, not copied: each file's pairs are the largest thing read.
        std::vector<ApertiumPair> pairs = std::move(file.pairs);
        pairs.insert(pairs.end(), std::make_move_iterator(turned[i].begin()), std::make_move_iterator(turned[i].end()));
        sources.push_back({ files[i].language, file.name, file.modified, pairsRead, apertiumRows(pairs, wordOfBoth) });
    }
    return sources;
}

// The lists with each lemma ranked by its forms and its parts of speech
// counted, through Apertium's analysers; where one cannot be run, its
// language's words by their own form alone (warned of). The rarer English
// forms change nothing and are left unread.
WordFrequency lemmasRanked(WordFrequency frequency, const FurtherDictionaries& further, ImportCounts& counts)
{
    constexpr qsizetype kFormsRead = 30000;
    for (const auto& [language, analyser] : { std::pair{ Language::Spanish, further.spanishAnalyser },
                                              std::pair{ Language::English, further.englishAnalyser } }) {
        if (analyser.isEmpty())
            continue;
        try {
            frequency.rankLemmas(language, readingsOf(further.reader, analyser,
                                                    frequency.words(language).mid(0, kFormsRead), further.timeoutMs));
        } catch (const ImportError& e) {
            counts.warnings << QStringLiteral("%1 words ranked by their own form alone: %2")
                                   .arg(language == Language::English ? QStringLiteral("English") : QStringLiteral("Spanish"),
                                        QString::fromUtf8(e.what()));
        }
    }
    return frequency;
}

} // namespace

SourceRows readSources(const QString& dictdFolder, const FurtherDictionaries& further, const WordCheckers& checkers,
                       ImportCounts& counts)
{
    SourceRows sources;
    sources.freeDict.push_back(readFreeDict(dictdFolder, QStringLiteral("freedict-eng-spa"), Language::English));
    sources.freeDict.push_back(readFreeDict(dictdFolder, QStringLiteral("freedict-spa-eng"), Language::Spanish));
    if (!further.reviewedRows.isEmpty())
        sources.reviewed = ReviewedRows::load(further.reviewedRows);
    counts.warnings << sources.reviewed.versionWarnings(ReviewedRows::parseVersions(further.installedVersions));
    if (!further.supplementaryRows.isEmpty())
        sources.supplementary = SupplementaryRows::load(further.supplementaryRows);
    if (!further.wordFrequency.isEmpty())
        sources.frequency = lemmasRanked(WordFrequency::load(further.wordFrequency), further, counts);
    sources.apertium = readApertium(further, checkers, counts.problems);
    return sources;
}
