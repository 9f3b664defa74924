// FreeDictRepair: the rules, and the words the lexicon is asked about (every
// word of the translations, then every piece of those it does not know).
#include "tools/importer/FreeDictRepair.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

// Shorter words rarely lost their blanks, and their pieces would be letters.
constexpr int kShortestSplit = 5;
constexpr int kLongestSplit = 40;
constexpr int kShortestVocabularyPiece = 3;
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

QString plainHyphens(QString text)
{
    text.replace(QChar(0x2010), u'-');
    text.replace(QChar(0x2011), u'-');
    return text;
}

const QRegularExpression& letterRun()
{
    static const QRegularExpression run(QStringLiteral("\\p{L}+"));
    return run;
}

} // namespace

QStringList letterRuns(const QString& text)
{
    QStringList runs;
    for (auto it = letterRun().globalMatch(text); it.hasNext();)
        runs << it.next().captured();
    return runs;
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

QStringList splitRunTogether(const QString& token, const QSet<QString>& known, const QString& singleLetterWords)
{
    // The fewest pieces; between as few, the longer pieces ("a menudo", not
    // "ame nudo"): best[i] is that score for the first i letters, from[i]
    // where its last piece starts.
    struct Score
    {
        int pieces = std::numeric_limits<int>::max();
        int lengths = 0; // sum of the pieces' squared lengths
        bool operator<(const Score& other) const
        {
            return pieces != other.pieces ? pieces < other.pieces : lengths > other.lengths;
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
            if (before.pieces == std::numeric_limits<int>::max())
                continue;
            const QString piece = token.mid(start, end - start);
            const bool word = piece.size() == 1 ? singleLetterWords.contains(piece) : known.contains(piece);
            const Score score{ before.pieces + 1, before.lengths + int(piece.size() * piece.size()) };
            if (word && score < best[size_t(end)]) {
                best[size_t(end)] = score;
                from[size_t(end)] = start;
            }
        }
    }
    if (best[size_t(n)].pieces == std::numeric_limits<int>::max() || best[size_t(n)].pieces < 2)
        return {};
    QStringList split;
    for (qsizetype end = n; end > 0; end = from[size_t(end)])
        split.prepend(token.mid(from[size_t(end)], end - from[size_t(end)]));
    return split;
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

    if (!rules.known)
        return kept;
    QSet<QString> words;
    for (const ImportEntry& entry : kept)
        for (const QString& token : letterRuns(entry.translation))
            words.insert(token);
    QSet<QString> knownTokens = rules.known(QStringList(words.begin(), words.end()));
    for (const QString& token : std::as_const(words))
        if (rules.vocabulary.contains(token.toLower()))
            knownTokens.insert(token);
    QSet<QString> asked;
    for (const QString& token : std::as_const(words))
        if (candidate(token) && !knownTokens.contains(token))
            for (const QString& piece : pieces(token))
                asked.insert(piece);
    // A piece of three letters or more may also be a word of the other books
    // ("martes de carnestolendas"); a shorter one must be the lexicon's, as
    // the vocabulary mixes both languages ("camino sin salida", not "caminos in").
    QSet<QString> knownPieces = rules.known(QStringList(asked.begin(), asked.end()));
    for (const QString& piece : std::as_const(asked))
        if (piece.size() >= kShortestVocabularyPiece && rules.vocabulary.contains(piece.toLower()))
            knownPieces.insert(piece);

    for (ImportEntry& entry : kept) {
        QString repaired;
        qsizetype done = 0;
        for (auto it = letterRun().globalMatch(entry.translation); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString token = match.captured();
            QStringList split;
            if (candidate(token) && !knownTokens.contains(token))
                split = splitRunTogether(token, knownPieces, rules.singleLetterWords);
            repaired += entry.translation.mid(done, match.capturedStart() - done);
            repaired += split.isEmpty() ? token : split.join(u' ');
            done = match.capturedEnd();
        }
        repaired += entry.translation.mid(done);
        if (repaired != entry.translation && repaired.toUcs4().size() <= 400) {
            entry.translation = repaired;
            ++counts[kSplit];
        }
    }
    return kept;
}
