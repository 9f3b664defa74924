// FreeDict rows repaired or left out (entries copied from Debian's
// dict-freedict-eng-spa and dict-freedict-spa-eng), with a small lexicon
// standing in for the Apertium analyser.
#include "tools/importer/FreeDictRepair.h"

#include <gtest/gtest.h>

namespace {

FreeDictRow row(const char* text)
{
    std::optional<FreeDictRow> parsed = parseFreeDictRow(QByteArray(text), QString());
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(FreeDictRow{});
}

KnownWords lexicon(QStringList words)
{
    return [words](const QStringList& asked) {
        QSet<QString> known;
        for (const QString& word : asked)
            if (words.contains(word))
                known.insert(word);
        return known;
    };
}

QStringList shown(const std::vector<ImportEntry>& entries)
{
    QStringList lines;
    for (const ImportEntry& entry : entries)
        lines << entry.headword + " — " + entry.translation;
    return lines;
}

TEST(FreeDictRepair, EnglishSpanishRowsCutFromPhrasesAreLeftOutTheRestRepaired)
{
    const std::vector<FreeDictRow> rows = {
        row("apple /æpl/\nmanzana\n"),
        row("apple /æpldʒuːs/\njugodemanzana\n"),            // goes on past "apple /æpl/"
        row("apple /ˈapəl/\ntartademanzana\n"),              // second transcription of "apple"
        row("make /meik/\nhacer\n"),
        row("make /meikəmisteik/\nequivocarse\n"),
        row("be /bdipendəntwʌn/\ndependerde\n"),              // 13 sounds for 2 letters
        row("Red /ridkrɔs/\nCruzRoja\n"),                     // 7 sounds for 3 letters
        row("agent /eidʒənt/\nagente\n"),                     // a sound more than its letters: kept
        row("ABC /eibiːsiː/\nabecé, alfabeto\n"),             // three more: kept
        row("kiwi /kˈiːwiː/\nkiwi\n"),                        // stressed, but the only one: kept
        row("abroad /əbrɔːd/\nenelextranjero\n"),
        row("abhorrence /əbhɔrəns/\n1. aversión, horror\n"),
        row("abate /əbeit/\n1. calmarse\n2. amainar\n"),
        row("fire‐alarm /faiərəlɑːm/\nalarma‑contra‐incendios\n"),
        row("mermelada /mɜːməlɑːdə/\nsalsademalzanas\n"),     // "malzanas" is no word: left
        row("stammerer /stæmərər/\ntartamudo\n"),             // a word the lexicon knows: left
        row("hoof /huːf/\npezuña\n"),
        row("Shrove Tuesday /ʃrouvtjuːzdei/\nmartesdecarnestolendas\n"),
        row("blind alley /blaindæliː/\ncaminosinsalida\n"),
    };
    RepairCounts counts;
    // "pezuña" is no word of the lexicon, but one of another book.
    const RepairRules rules{ "ayo",
                             lexicon({ "en", "el", "extranjero", "salsa", "de", "mal", "manzana", "tarta",
                                       "tartamudo", "mudo", "aversión", "horror", "calmarse", "amainar", "pez",
                                       "uña", "martes", "carnes", "as", "camino", "caminos", "sin", "salida" }),
                             // "in" is an English word of another book, not a Spanish one.
                             { "pezuña", "carnestolendas", "in" }, true };
    EXPECT_EQ(shown(repairFreeDict(rows, rules, counts)),
              QStringList({
                  "apple — manzana",
                  "make — hacer",
                  "agent — agente",
                  "ABC — abecé, alfabeto",
                  "kiwi — kiwi",
                  "abroad — en el extranjero",
                  "abhorrence — aversión, horror",
                  "abate — 1. calmarse; 2. amainar",
                  "fire-alarm — alarma-contra-incendios",
                  "mermelada — salsademalzanas",
                  "stammerer — tartamudo",
                  "hoof — pezuña",
                  "Shrove Tuesday — martes de carnestolendas",
                  "blind alley — camino sin salida",
              }));
    EXPECT_EQ(counts, RepairCounts({ { "left out: headword cut from a phrase", 4 },
                                     { "left out: second transcription of a word already entered", 1 },
                                     { "repaired: Unicode hyphen", 1 },
                                     { "repaired: lone \"1.\"", 1 },
                                     { "repaired: run-together words split", 3 } }));
}

TEST(FreeDictRepair, SpanishEnglishRowsKeepTheirHeadwordsAndSplitAtCapitals)
{
    const std::vector<FreeDictRow> rows = {
        row("Extremo Oriente /ekstɾˈemo oɾjˈente/\ntheFarEast\n"),
        row("estrecho de Gibraltar /estɾˈetʃo ðe xiβɾaltˈaɾ/\nStraitofGibraltar\n"),
        row("ya /ʝˈa/\nalready\n"),
    };
    RepairCounts counts;
    // "theFar" would make fewer pieces, but a piece never runs into a capital.
    const RepairRules rules{ "aI", lexicon({ "the", "theFar", "Far", "East", "Strait", "of", "Gibraltar", "already" }),
                             {}, false };
    EXPECT_EQ(shown(repairFreeDict(rows, rules, counts)),
              QStringList({ "Extremo Oriente — the Far East", "estrecho de Gibraltar — Strait of Gibraltar",
                            "ya — already" }));
    EXPECT_EQ(counts, RepairCounts({ { "repaired: run-together words split", 2 } }));
}

TEST(FreeDictRepair, SplitsOnlyIntoWordsAndAllowedSingleLetters)
{
    const QSet<QString> known = { "casa", "blanca", "agua", "sal", "ame", "nudo", "menudo" };
    struct Case
    {
        const char* token;
        QStringList split;
    };
    const Case cases[] = {
        { "casablanca", { "casa", "blanca" } },
        { "aguaysal", { "agua", "y", "sal" } },
        { "aguaxsal", {} }, // "x" stands for no word
        { "casab", {} },
        { "amenudo", { "a", "menudo" } }, // not "ame nudo"
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitRunTogether(c.token, known, "aeouy"), c.split) << c.token;
}

} // namespace
