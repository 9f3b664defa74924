// WordCheckers: what the import asks about words, by language: Hunspell's
// spelling dictionaries, Apertium's analysers (through the reader program)
// and the American spelling of British words. Each is none where its files
// were not given, and the rules that need it are then skipped.
#pragma once

#include "tools/importer/AmericanSpelling.h"
#include "tools/importer/Books.h"
#include "tools/importer/FreeDictRepair.h"
#include "tools/importer/Spelling.h"

#include <memory>
#include <optional>

struct FurtherDictionaries;

class WordCheckers
{
public:
    // Throws ImportError when a spelling dictionary named cannot be read.
    explicit WordCheckers(const FurtherDictionaries& further);

    SpeltWord spelt(Language language) const;
    // An analyser that cannot be run knows no word (words then stay as they are).
    KnownWords known(Language language) const { return m_known[language]; }
    AmericanSpelling* american() { return m_american ? &*m_american : nullptr; }

private:
    ByLanguage<std::unique_ptr<Spelling>> m_spelling;
    ByLanguage<KnownWords> m_known;
    std::unique_ptr<Spelling> m_british;
    std::unique_ptr<Spelling> m_americanOnly;
    std::optional<AmericanSpelling> m_american;
};
