// WordCheckers: the spelling dictionaries are loaded once; a word is looked
// up through the one object that owns them.
#include "tools/importer/WordCheckers.h"
#include "tools/importer/ApertiumFile.h"
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/ImportError.h"

namespace {

std::unique_ptr<Spelling> spellingOf(const QStringList& bases)
{
    // An empty list of bases gives no Spelling, so that language's check is none and spelt() later
    // returns an empty function.
    return bases.isEmpty() ? nullptr : std::make_unique<Spelling>(bases);
}

KnownWords analyserWords(const FurtherDictionaries& further, const QString& analyser)
{
    if (analyser.isEmpty())
        return {};
    // Reader, timeout and analyser are captured by value, so the function outlives `further`; an
    // ImportError while running the analyser answers with an empty set, as if it knew no word.
    return [reader = further.reader, timeoutMs = further.timeoutMs, analyser](const QStringList& words) {
        try {
            return knownWords(reader, analyser, words, timeoutMs);
        } catch (const ImportError&) {
            return QSet<QString>();
        }
    };
}

SpeltWord knownTo(const Spelling* spelling)
{
    if (!spelling)
        return {};
    // The function holds the raw pointer, so it is valid only while the owning WordCheckers lives.
    return [spelling](const QString& word) { return spelling->knows(word); };
}

} // namespace

WordCheckers::WordCheckers(const FurtherDictionaries& further)
{
    m_spelling.spanish = spellingOf(further.spanishSpelling);
    m_spelling.english = spellingOf(further.englishSpelling);
    m_known.spanish = analyserWords(further, further.spanishAnalyser);
    m_known.english = analyserWords(further, further.englishAnalyser);
    // Both dictionaries are needed; m_british and m_americanOnly are set before emplace because
    // the AmericanSpelling's checkers point into them.
    if (!further.britishSpelling.isEmpty() && !further.americanSpelling.isEmpty()) {
        m_british = std::make_unique<Spelling>(QStringList{ further.britishSpelling });
        m_americanOnly = std::make_unique<Spelling>(QStringList{ further.americanSpelling });
        m_american.emplace(knownTo(m_british.get()), knownTo(m_americanOnly.get()));
    }
}

SpeltWord WordCheckers::spelt(Language language) const
{
    return knownTo(m_spelling[language].get());
}
