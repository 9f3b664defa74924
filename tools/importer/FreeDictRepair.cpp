// FreeDictRepair: the rules, and the words the lexicon is asked about (every
// word of the translations, then every piece of those it does not know).
#include "tools/importer/FreeDictRepair.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <limits>

namespace {

// Shorter words rarely lost their blanks, and their pieces would be letters.
constexpr int kShortestSplit = 4;
constexpr int kLongestSplit = 40;
constexpr int kShortestVocabularyPiece = 3;
// A piece the books never hold is the less likely a word the longer it is
// (a tenth as likely for each letter).
const double kUnseenPerLetter = std::log(10.0);
// A word only the spelling dictionary vouches for counts as seen a fifth of a time.
constexpr double kSpeltOnly = 0.2;
constexpr int kLongestUnusedPiece = 4;
// English spelling seldom has fewer letters than sounds: four more sounds
// than letters are the words a cut phrase lost, and two more when another
// entry of the headword is said otherwise ("be /bkɔːld/", "be /bleit/").
constexpr int kExtraSounds = 4;
constexpr int kExtraSoundsBesideOthers = 2;

const QString kCut = QStringLiteral("left out: headword cut from a phrase");
const QString kSecond = QStringLiteral("left out: second transcription of a word already entered");
const QString kHyphen = QStringLiteral("repaired: Unicode hyphen");
const QString kLoneSense = QStringLiteral("repaired: lone \"1.\"");
const QString kSplit = QStringLiteral("repaired: run-together words split");
const QString kMisspeltHeadword = QStringLiteral("left out: misspelt headword");
const QString kAllMisspelt = QStringLiteral("left out: every translation misspelt");
const QString kCutTranslationRow = QStringLiteral("left out: translation of a phrase the headword was cut from");
const QString kCutTranslation = QStringLiteral("repaired: translation of a phrase the headword was cut from left out");
const QString kMisspeltAlternative = QStringLiteral("repaired: misspelt translation left out");

bool stressed(const QString& pronunciation)
{
    return pronunciation.contains(u'ˈ') || pronunciation.contains(u'ˌ');
}

int sounds(const QString& pronunciation)
{
    QString plain = pronunciation;
    plain.remove(u'ː');
    return int(plain.toUcs4().size());
}

const QRegularExpression& letterRun()
{
    static const QRegularExpression run(QStringLiteral("\\p{L}+"));
    return run;
}

QStringList matches(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

} // namespace

QString plainHyphens(QString text)
{
    text.replace(QChar(0x2010), u'-');
    text.replace(QChar(0x2011), u'-');
    return text;
}

QStringList letterRuns(const QString& text)
{
    return matches(letterRun(), text);
}

namespace {

bool candidate(const QString& token)
{
    return token.size() >= kShortestSplit && token.size() <= kLongestSplit;
}

QStringList pieces(const QString& token)
{
    QStringList all;
    for (qsizetype from = 0; from < token.size(); ++from)
        for (qsizetype length = 1; from + length <= token.size(); ++length)
            all << token.mid(from, length);
    return all;
}

} // namespace

QStringList splitRunTogether(const QString& token, const QSet<QString>& known, const QString& singleLetterWords,
                             const WordCounts& counts, std::optional<double> wholeSeen)
{
    // Each piece costs one, plus how much rarer it is than the commonest
    // word of the books' text (log of the ratio); the least cost wins, between equal ones the longer
    // pieces ("a menudo", not "ame nudo"). best[i] is the score of the
    // first i letters, from[i] where its last piece starts.
    double commonest = 1;
    for (const double count : counts)
        commonest = std::max(commonest, count);
    struct Score
    {
        double cost = std::numeric_limits<double>::infinity();
        int lengths = 0; // sum of the pieces' squared lengths
        bool operator<(const Score& other) const
        {
            if (std::abs(cost - other.cost) > 1e-9)
                return cost < other.cost;
            return lengths > other.lengths;
        }
    };
    const qsizetype n = token.size();
    std::vector<Score> best(size_t(n) + 1);
    std::vector<qsizetype> from(size_t(n) + 1, 0);
    best[0] = { 0, 0 };
    for (qsizetype end = 1; end <= n; ++end) {
        for (qsizetype start = end - 1; start >= 0; --start) {
            if (start + 1 < end && token.at(start).isLower() && token.at(start + 1).isUpper())
                break; // a piece never spans a small letter followed by a capital
            const Score before = best[size_t(start)];
            if (std::isinf(before.cost))
                continue;
            const bool whole = start == 0 && end == n;
            const QString piece = token.mid(start, end - start);
            const bool word = whole ? wholeSeen.has_value()
                                    : piece.size() == 1 ? singleLetterWords.contains(piece) : known.contains(piece);
            if (!word)
                continue;
            const double seen = whole ? *wholeSeen : counts.value(piece.toLower());
            const double rarity = counts.isEmpty() ? 0
                : seen > 0                         ? std::log(commonest / seen)
                                                   : std::log(commonest) + double(piece.size() - 1) * kUnseenPerLetter;
            const Score score{ before.cost + 1 + rarity, before.lengths + int(piece.size() * piece.size()) };
            if (score < best[size_t(end)]) {
                best[size_t(end)] = score;
                from[size_t(end)] = start;
            }
        }
    }
    if (std::isinf(best[size_t(n)].cost) || from[size_t(n)] == 0)
        return {};
    QStringList split;
    for (qsizetype end = n; end > 0; end = from[size_t(end)])
        split.prepend(token.mid(from[size_t(end)], end - from[size_t(end)]));
    return split;
}

namespace {

const QRegularExpression& wordPattern()
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+(?:['’]\\p{L}+)*"));
    return word;
}

// The pieces of `asked` a split may use; `counts` gains those the spelling
// dictionary alone vouches for.
// A piece of three letters or more may also be a word of the other books
// ("martes de carnestolendas") or of the spelling dictionary; a shorter
// one must be the lexicon's, as the vocabulary mixes both languages
// ("camino sin salida", not "caminos in").
// With a spelling dictionary, every piece must be its word (the lexicon
// and the vocabulary know odd ones), and a short one (four letters or
// fewer) one the books use ("tol" in "carnes tol en das", "hone" in
// "gram mop hone" are none); a longer one they never hold counts as
// seen a fifth of a time ("set a trap", not "seta trap"). Where no such
// split is, the word stays and goes as misspelt. Without, a vocabulary
// word must be one of the language's where there are counts.
QSet<QString> splitPieces(const QSet<QString>& asked, const RepairRules& rules, WordCounts& counts)
{
    QSet<QString> knownPieces;
    if (rules.spelt) {
        for (const QString& piece : asked) {
            const QString lower = piece.toLower();
            const bool used = rules.counts.isEmpty() || rules.counts.contains(lower);
            if (piece.size() < 2 || (!used && piece.size() <= kLongestUnusedPiece) || !rules.spelt(piece))
                continue;
            knownPieces.insert(piece);
            if (!used)
                counts.insert(lower, kSpeltOnly);
        }
        return knownPieces;
    }
    knownPieces = rules.known(QStringList(asked.begin(), asked.end()));
    for (const QString& piece : asked) {
        const QString lower = piece.toLower();
        if (piece.size() >= kShortestVocabularyPiece && rules.vocabulary.contains(lower)
            && (counts.isEmpty() || counts.contains(lower)))
            knownPieces.insert(piece);
    }
    return knownPieces;
}

void splitWords(std::vector<ImportEntry>& kept, const RepairRules& rules, RepairCounts& changes)
{
    QSet<QString> words;
    for (const ImportEntry& entry : kept)
        for (const QString& token : wordsOf(entry.translation))
            words.insert(token);
    QSet<QString> knownTokens = rules.known(QStringList(words.begin(), words.end()));
    QSet<QString> spelt; // known to the spelling dictionary alone
    for (const QString& token : std::as_const(words)) {
        if (rules.vocabulary.contains(token.toLower()))
            knownTokens.insert(token);
        else if (!knownTokens.contains(token) && rules.spelt && rules.spelt(token))
            spelt.insert(token);
    }
    QSet<QString> asked;
    for (const QString& token : std::as_const(words))
        if (candidate(token) && !knownTokens.contains(token))
            for (const QString& piece : pieces(token))
                asked.insert(piece);
    WordCounts counts = rules.counts;
    const QSet<QString> knownPieces = splitPieces(asked, rules, counts);

    for (ImportEntry& entry : kept) {
        QString repaired;
        qsizetype done = 0;
        for (auto it = wordPattern().globalMatch(entry.translation); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString token = match.captured();
            QStringList split;
            if (candidate(token) && !knownTokens.contains(token) && !spelt.contains(token))
                split = splitRunTogether(token, knownPieces, rules.singleLetterWords, counts);
            if (candidate(token) && spelt.contains(token))
                split = splitRunTogether(token, knownPieces, rules.singleLetterWords, counts,
                                         std::max(rules.lexiconCounts.value(token.toLower()), kSpeltOnly));
            repaired += entry.translation.mid(done, match.capturedStart() - done);
            repaired += split.isEmpty() ? token : split.join(u' ');
            done = match.capturedEnd();
        }
        repaired += entry.translation.mid(done);
        if (repaired != entry.translation && fitsField(repaired, kTranslationMax)) {
            entry.translation = repaired;
            ++changes[kSplit];
        }
    }
}

// "1. a, b; 2. c" → {{a, b}, {c}}; "a, b" → {{a, b}}.
std::vector<QStringList> sensesOf(const QString& translation)
{
    static const QRegularExpression number(QStringLiteral("^\\d+\\. "));
    std::vector<QStringList> senses;
    for (QString sense : translation.split(QStringLiteral("; "))) {
        sense.remove(number);
        senses.push_back(sense.split(QStringLiteral(", ")));
    }
    return senses;
}

QString joinSenses(const std::vector<QStringList>& senses)
{
    if (senses.size() == 1)
        return senses.front().join(QStringLiteral(", "));
    QStringList numbered;
    for (size_t i = 0; i < senses.size(); ++i)
        numbered << QStringLiteral("%1. %2").arg(i + 1).arg(senses[i].join(QStringLiteral(", ")));
    return numbered.join(QStringLiteral("; "));
}

// What is left of a row's translations when some go.
enum class Kept { All, Some, None };

// Takes out the translations `goes` picks; the senses left are numbered again.
Kept withoutTranslations(ImportEntry& entry, const std::function<bool(const QString&)>& goes)
{
    std::vector<QStringList> senses;
    bool dropped = false;
    for (QStringList sense : sensesOf(entry.translation)) {
        const qsizetype before = sense.size();
        sense.removeIf(goes);
        dropped = dropped || sense.size() != before;
        if (!sense.isEmpty())
            senses.push_back(sense);
    }
    if (senses.empty())
        return Kept::None;
    if (!dropped)
        return Kept::All;
    entry.translation = joinSenses(senses);
    return Kept::Some;
}

// Takes out the translations `goes` picks and counts the change: false when
// none is left and the row goes.
bool keepsTranslations(ImportEntry& entry, const std::function<bool(const QString&)>& goes, RepairCounts& counts,
                       const QString& rowGone, const QString& someGone)
{
    switch (withoutTranslations(entry, goes)) {
    case Kept::All:
        return true;
    case Kept::Some:
        ++counts[someGone];
        return true;
    case Kept::None:
        ++counts[rowGone];
        return false;
    }
    return true;
}

// The words of `words` that neither the lexicon, nor the spelling
// dictionary, nor the Apertium books know, nor, for a name, the other
// language's spelling dictionary.
QSet<QString> misspelt(const QSet<QString>& words, const KnownWords& known, const SpeltWord& spelt,
                       const SpeltWord& otherSpelt, const QSet<QString>& lexiconWords)
{
    const QSet<QString> analysed = known ? known(QStringList(words.begin(), words.end())) : QSet<QString>();
    QSet<QString> wrong;
    for (const QString& word : words) {
        const bool name = word.at(0).isUpper();
        if (!analysed.contains(word) && !lexiconWords.contains(word.toLower()) && !spelt(word)
            && !(name && otherSpelt && otherSpelt(word)))
            wrong.insert(word);
    }
    return wrong;
}

bool allSpelt(const QString& text, const QSet<QString>& wrong)
{
    const QStringList words = wordsOf(text);
    return std::none_of(words.begin(), words.end(), [&](const QString& word) { return wrong.contains(word); });
}

std::vector<ImportEntry> withoutMisspellings(std::vector<ImportEntry> kept, const RepairRules& rules,
                                             RepairCounts& counts)
{
    QSet<QString> translationWords;
    QSet<QString> headwordWords;
    for (const ImportEntry& entry : kept) {
        for (const QString& word : wordsOf(entry.translation))
            translationWords.insert(word);
        for (const QString& word : wordsOf(entry.headword))
            headwordWords.insert(word);
    }
    const QSet<QString> wrong =
        misspelt(translationWords, rules.known, rules.spelt, rules.headwordSpelt, rules.lexiconWords);
    const QSet<QString> wrongHeadwords = rules.headwordSpelt
        ? misspelt(headwordWords, rules.headwordKnown, rules.headwordSpelt, rules.spelt, rules.headwordLexiconWords)
        : QSet<QString>();

    std::vector<ImportEntry> spelt;
    for (ImportEntry& entry : kept) {
        if (!allSpelt(entry.headword, wrongHeadwords)) {
            ++counts[kMisspeltHeadword];
            continue;
        }
        const auto misspeltOrTemplate = [&](const QString& alternative) {
            return alternative.contains(u'%') || !allSpelt(alternative, wrong);
        };
        if (keepsTranslations(entry, misspeltOrTemplate, counts, kAllMisspelt, kMisspeltAlternative))
            spelt.push_back(std::move(entry));
    }
    return spelt;
}

bool cutFrom(const QString& translation, const QString& headword, const QHash<QString, QStringList>& wayBack)
{
    const QStringList back = wayBack.value(translation.toLower());
    const QString head = headword.toLower();
    bool phrase = false;
    for (const QString& other : back) {
        if (other == head)
            return false;
        phrase = phrase || other.startsWith(head + u' ') || other.startsWith(head + u'-');
    }
    return phrase;
}

std::vector<ImportEntry> withoutCutTranslations(std::vector<ImportEntry> kept,
                                                const QHash<QString, QStringList>& wayBack, RepairCounts& counts)
{
    std::vector<ImportEntry> whole;
    for (ImportEntry& entry : kept) {
        if (entry.headword.contains(u' ')) {
            whole.push_back(std::move(entry));
            continue;
        }
        const auto cut = [&](const QString& translation) { return cutFrom(translation, entry.headword, wayBack); };
        if (keepsTranslations(entry, cut, counts, kCutTranslationRow, kCutTranslation))
            whole.push_back(std::move(entry));
    }
    return whole;
}

} // namespace

QStringList wordsOf(const QString& text)
{
    return matches(wordPattern(), text);
}

std::vector<ImportEntry> repairFreeDict(const std::vector<FreeDictRow>& rows, const RepairRules& rules,
                                        RepairCounts& counts)
{
    // The plain transcriptions of each headword.
    std::map<QString, QStringList> plain;
    for (const FreeDictRow& row : rows)
        if (!row.pronunciation.isEmpty() && !stressed(row.pronunciation))
            plain[row.entry.headword.toLower()] << row.pronunciation;

    std::vector<ImportEntry> kept;
    for (const FreeDictRow& row : rows) {
        const QString& said = row.pronunciation;
        const QStringList& others = plain[row.entry.headword.toLower()];
        if (rules.phrasesCut && !said.isEmpty() && !stressed(said)) {
            const bool extends = std::any_of(others.begin(), others.end(), [&](const QString& other) {
                return other.size() < said.size() && said.startsWith(other);
            });
            const bool saidOtherwise = std::any_of(others.begin(), others.end(), [&](const QString& other) {
                return !other.startsWith(said) && !said.startsWith(other);
            });
            const int extra = sounds(said) - int(row.entry.headword.size());
            const bool single = !row.entry.headword.contains(u' ');
            if (extends
                || (single && (extra >= kExtraSounds || (saidOtherwise && extra >= kExtraSoundsBesideOthers)))) {
                ++counts[kCut];
                continue;
            }
        }
        if (rules.phrasesCut && stressed(said) && !others.isEmpty()) {
            ++counts[kSecond];
            continue;
        }
        ImportEntry entry = row.entry;
        const ImportEntry before = entry;
        entry.headword = plainHyphens(entry.headword);
        entry.translation = plainHyphens(entry.translation);
        entry.keys = plainHyphens(entry.keys);
        if (entry.headword != before.headword || entry.translation != before.translation || entry.keys != before.keys)
            ++counts[kHyphen];
        if (entry.translation.startsWith(QStringLiteral("1. ")) && !entry.translation.contains(QStringLiteral("; 2. "))) {
            entry.translation.remove(0, 3);
            ++counts[kLoneSense];
        }
        kept.push_back(entry);
    }

    if (rules.known)
        splitWords(kept, rules, counts);
    if (rules.spelt)
        kept = withoutMisspellings(std::move(kept), rules, counts);
    if (rules.phrasesCut && !rules.wayBack.isEmpty())
        kept = withoutCutTranslations(std::move(kept), rules.wayBack, counts);
    return kept;
}
