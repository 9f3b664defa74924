// RepairSources: the books' words are gathered once for both FreeDict
// files; the Apertium books count in full, FreeDict's translations only
// where a rule must not trust the run-together words they hold.
#include "tools/importer/RepairSources.h"
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/FreeDictRepair.h"
#include "tools/importer/ReadSources.h"
#include "tools/importer/RowText.h"
#include "tools/importer/WordCheckers.h"

namespace {

// What the books' text says of words, by language.
struct BookText
{
    QSet<QString> vocabulary; // every word of every book (small letters), both languages
    ByLanguage<QSet<QString>> lexiconWords; // the Apertium books' words (small letters)
    ByLanguage<WordCounts> counts;
    ByLanguage<WordCounts> lexiconCounts; // without FreeDict's translations
    // A word (small letters) → what the books translate it into, small letters.
    ByLanguage<QHash<QString, QStringList>> wayBack;
};

void learnVocabulary(QSet<QString>& vocabulary, const QString& text)
{
    for (const QString& word : letterRuns(text))
        vocabulary.insert(word.toLower());
}

void countWords(WordCounts& counts, const QString& text)
{
    for (const QString& word : wordsOf(text))
        ++counts[word.toLower()];
}

void learnWayBack(QHash<QString, QStringList>& wayBack, const ImportEntry& entry)
{
    for (const QString& other : splitAlternatives(entry.translation))
        wayBack[entry.headword.toLower()] << plainHyphens(other).toLower();
}

void learnApertiumRow(BookText& text, const ImportEntry& entry, Language from)
{
    const Language to = otherLanguage(from);
    learnVocabulary(text.vocabulary, entry.headword);
    learnVocabulary(text.vocabulary, entry.translation);
    for (const QString& word : wordsOf(entry.headword))
        text.lexiconWords[from].insert(word.toLower());
    for (const QString& word : wordsOf(entry.translation))
        text.lexiconWords[to].insert(word.toLower());
    countWords(text.counts[from], entry.headword);
    countWords(text.counts[to], entry.translation);
    learnWayBack(text.wayBack[from], entry);
}

BookText bookText(const SourceRows& sources)
{
    BookText text;
    for (const ApertiumSourceRows& source : sources.apertium)
        for (const auto* list : { &source.rows.entries, &source.rows.phrases })
            for (const ImportEntry& entry : *list)
                learnApertiumRow(text, entry, source.language);
    for (const FreeDictSource& source : sources.freeDict) {
        for (const QString& key : source.keys)
            learnVocabulary(text.vocabulary, key);
        for (const FreeDictRow& row : source.rows)
            countWords(text.counts[source.language], row.entry.headword);
    }
    text.lexiconCounts = text.counts;
    for (const FreeDictSource& source : sources.freeDict)
        for (const FreeDictRow& row : source.rows) {
            countWords(text.counts[otherLanguage(source.language)], row.entry.translation);
            learnWayBack(text.wayBack[source.language], row.entry);
        }
    return text;
}

// The rules for a FreeDict source, whose translations are in the other language.
RepairRules rulesFor(const FreeDictSource& source, const BookText& text, const WordCheckers& checkers)
{
    // The letters that stand alone as words of the translations' language.
    static const ByLanguage<QString> singleLetterWords{ QStringLiteral("aI"), QStringLiteral("ayo") };
    const Language from = source.language;
    const Language to = otherLanguage(from);
    return { singleLetterWords[to],
             checkers.known(to),
             text.vocabulary,
             // FreeDict's English-Spanish file is the one whose entries were cut from phrases.
             from == Language::English,
             text.counts[to],
             text.lexiconCounts[to],
             checkers.spelt(to),
             checkers.known(from),
             checkers.spelt(from),
             text.lexiconWords[to],
             text.lexiconWords[from],
             text.wayBack[to] };
}

} // namespace

std::vector<std::vector<ImportEntry>> repairSources(const SourceRows& sources, const WordCheckers& checkers,
                                                    ImportCounts& counts)
{
    const BookText text = bookText(sources);
    std::vector<std::vector<ImportEntry>> repaired;
    for (const FreeDictSource& source : sources.freeDict) {
        const int rows = int(source.rows.size());
        ImportCounts::Source read{ source.name, rows + source.unparsed, source.unparsed, {} };
        repaired.push_back(repairFreeDict(source.rows, rulesFor(source, text, checkers), read.changes));
        read.skipped += rows - int(repaired.back().size());
        counts.sources.push_back(read);
    }
    for (const ApertiumSourceRows& source : sources.apertium) {
        ImportCounts::Source read{ source.name, source.pairs, source.rows.leftOut, {} };
        for (const auto& [reason, rows] : source.rows.reasons)
            read.changes[reason] += rows;
        counts.sources.push_back(read);
    }
    return repaired;
}
