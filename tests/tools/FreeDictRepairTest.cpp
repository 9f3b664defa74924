// FreeDict rows repaired or left out (entries copied from Debian's
// dict-freedict-eng-spa and dict-freedict-spa-eng), with a small lexicon
// standing in for the Apertium analyser and a word list for the spelling
// dictionary.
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


SpeltWord spelling(QStringList words)
{
    return [words](const QString& word) { return words.contains(word); };
}

// Spanish-English rows: a misspelt headword leaves its row out, a misspelt
// word its comma alternative (the row when none is left), and senses are
// numbered again. Names the other language's dictionary knows are words.
TEST(FreeDictRepair, MisspeltWordsLeaveTheirAlternativeOrRowOut)
{
    const std::vector<FreeDictRow> rows = {
        row("conseguir\nget, obtain, acquire\n"),
        row("asaltar\n1. assault\n2. asalter\n"),                       // sense 2 misspelt: goes
        row("hacer incribir\nregister\n"),                        // misspelt headword
        row("de veras\nabsolutely, genuinly, really\n"),
        row("kun\nwith\n"),                                       // no Spanish word
        row("digresar\nwander\n"),
        row("Sahara\nSahara\n"),                                  // a name either language knows
        row("feliz\ngenuinly\n"),                                 // nothing left
        row("bife\nsteak\n"),                                     // the Apertium books know it
        row("hace\n1. %h...ago\n2. ago\n"),                     // a template of the source
    };
    RepairCounts counts;
    RepairRules rules{ "aI", lexicon({}), {}, false };
    rules.spelt = spelling({ "get", "obtain", "acquire", "assault", "register", "absolutely", "really", "with",
                             "wander", "Sahara", "steak" });
    rules.headwordKnown = lexicon({ "conseguir" });
    rules.headwordSpelt = spelling({ "asaltar", "hacer", "de", "veras", "feliz" });
    rules.lexiconWords = { "ago" };
    rules.headwordLexiconWords = { "bife", "hace" };
    EXPECT_EQ(shown(repairFreeDict(rows, rules, counts)),
              QStringList({ "conseguir — get, obtain, acquire", "asaltar — assault", "de veras — absolutely, really",
                            "Sahara — Sahara", "bife — steak", "hace — ago" }));
    EXPECT_EQ(counts, RepairCounts({ { "left out: misspelt headword", 3 },
                                     { "left out: every translation misspelt", 1 },
                                     { "repaired: misspelt translation left out", 3 } }));
}

// The books' word counts choose among splits; a word the spelling dictionary
// knows is split only where its pieces are commoner than it.
TEST(FreeDictRepair, SplitsChooseTheCommonestPieces)
{
    const QSet<QString> known = { "no", "now", "wand", "and", "then", "set", "seta", "trap", "for", "The",
                                  "Hague", "Year's", "Day", "New", "where", "fore", "turn", "on", "day" };
    const WordCounts counts = { { "no", 90 },  { "now", 40 },   { "wand", 1 },     { "and", 400 },  { "then", 30 },
                                { "set", 22 }, { "a", 350 },    { "seta", 0.2 },   { "trap", 3 },   { "for", 176 },
                                { "the", 900 }, { "hague", 1 }, { "year's", 2 },   { "day", 40 },   { "where", 20 },
                                { "fore", 0.2 }, { "turn", 40 }, { "on", 300 } };
    struct Case
    {
        const char* token;
        std::optional<double> wholeSeen; // known to the spelling dictionary
        QStringList split;
    };
    const Case cases[] = {
        { "nowandthen", {}, { "now", "and", "then" } },    // not "no wand then"
        { "setatrapfor", {}, { "set", "a", "trap", "for" } }, // not "seta trap for"
        { "TheHague", {}, { "The", "Hague" } },
        { "Year'sDay", {}, { "Year's", "Day" } },
        { "aday", {}, { "a", "day" } },
        { "wherefore", 0.2, {} }, // stays one word
        { "turnon", 0.2, { "turn", "on" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitRunTogether(c.token, known, "aI", counts, c.wholeSeen), c.split) << c.token;
}

// Rows through the whole repair: a split with a piece the books never use
// is none, and the word then goes as misspelt.
TEST(FreeDictRepair, RunTogetherWordsWithoutAGoodSplitGo)
{
    const std::vector<FreeDictRow> rows = {
        row("de cuando en cuando\nnowandthen\n"),
        row("por qué\n1. what for, why\n2. wherefore\n"),
        row("acechar\nset a trap, setatrapfor\n"),
        row("al día\naday\n"),
        row("gramófono\ngrammophone\n"), // "gram mop hone": "hone" is no word of the books
    };
    RepairCounts counts;
    RepairRules rules{ "aI", lexicon({}), {}, false };
    rules.counts = { { "no", 90 },   { "now", 40 },  { "wand", 1 },  { "and", 400 }, { "then", 30 },  { "set", 22 },
                     { "a", 350 },   { "trap", 3 },  { "for", 176 }, { "where", 20 }, { "what", 30 }, { "why", 9 },
                     { "day", 40 },  { "gram", 2 },  { "mop", 1 } };
    rules.spelt = spelling({ "no", "now", "wand", "and", "then", "set", "seta", "a", "trap", "for", "what", "why",
                             "wherefore", "where", "fore", "day", "gram", "mop", "hone" });
    EXPECT_EQ(shown(repairFreeDict(rows, rules, counts)),
              QStringList({ "de cuando en cuando — now and then", "por qué — 1. what for, why; 2. wherefore",
                            "acechar — set a trap, set a trap for", "al día — a day" }));
    EXPECT_EQ(counts, RepairCounts({ { "left out: every translation misspelt", 1 },
                                     { "repaired: run-together words split", 3 } }));
}


// English-Spanish rows whose headword was cut from a phrase without a
// pronunciation to tell: the Spanish-English book translates their Spanish
// back only into that phrase.
TEST(FreeDictRepair, TranslationsOfThePhraseAHeadwordWasCutFromGo)
{
    const std::vector<FreeDictRow> rows = {
        row("pruning\npodadera\n"),                         // podadera → pruning-knife
        row("working\nobrero, trabajador\n"),               // obrero → working man; trabajador → worker
        row("starting\n1. punto de partida\n2. enlace\n"),
        row("pruning knife\npodadera\n"),                   // a phrase itself: kept
        row("knife\ncuchillo\n"),
    };
    RepairCounts counts;
    RepairRules rules{ "ayo", {}, {}, true };
    rules.wayBack = { { "podadera", { "bill", "pruning-knife" } },
                      { "obrero", { "working man" } },
                      { "trabajador", { "worker", "working" } },      // the headword itself: kept
                      { "punto de partida", { "starting point" } },
                      { "cuchillo", { "knife" } } };
    EXPECT_EQ(shown(repairFreeDict(rows, rules, counts)),
              QStringList({ "working — trabajador", "starting — enlace", "pruning knife — podadera",
                            "knife — cuchillo" }));
    EXPECT_EQ(counts, RepairCounts({ { "left out: translation of a phrase the headword was cut from", 1 },
                                     { "repaired: translation of a phrase the headword was cut from left out", 2 } }));
}

} // namespace
