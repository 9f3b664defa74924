// ApertiumFile: runs the reader, turns each outcome into a message a person
// can act on, and parses its UTF-8 lines.
#include "tools/importer/ApertiumFile.h"
#include "platform/process/CapturedProcess.h"
#include "tools/importer/ImportError.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringTokenizer>
#include <QTemporaryFile>

namespace {

// A real dictionary prints a few megabytes; a damaged one could print for ever.
constexpr qint64 kMaxReaderOutputBytes = 64 * 1024 * 1024;

// The reader's UTF-8 output; throws ImportError with a message a person can act on.
QString runReader(const QString& reader, const QString& path, const QStringList& arguments, int timeoutMs)
{
    using Error = CapturedProcess::Error;
    const CapturedProcess::Result run = CapturedProcess::run(reader, arguments, timeoutMs, kMaxReaderOutputBytes);
    // Each case except None throws, so only a reader that ran, ended in time and stayed under the
    // output cap reaches the decoding; the timeout and output-cap messages name the dictionary's
    // path, since there the reader started but the file it read gave trouble.
    switch (run.error()) {
    case Error::None:
        break;
    case Error::CannotStart:
        throw ImportError(QStringLiteral("Cannot start the reader %1").arg(reader));
    case Error::TimedOut:
        // Integer division of milliseconds: 2500 ms is reported as "2 s", and a timeout under 1000
        // ms as "0 s".
        throw ImportError(QStringLiteral("%1 looks damaged: reading it did not end in %2 s")
                              .arg(path)
                              .arg(timeoutMs / 1000));
    case Error::TooMuchOutput:
        // 64 * 1024 * 1024 divided by 1024 * 1024 gives 64, so the message reads "more than 64
        // MB".
        throw ImportError(QStringLiteral("%1 looks damaged: reading it gave more than %2 MB")
                              .arg(path)
                              .arg(kMaxReaderOutputBytes / (1024 * 1024)));
    case Error::Failed:
        // The reader's own error text is preferred when it gave one; otherwise a message names the
        // file it was reading.
        throw ImportError(run.errorText().isEmpty() ? QStringLiteral("%1 looks damaged: its reader failed").arg(path)
                                                    : run.errorText());
    }

    // The whole output is decoded first and the decoder's error flag checked once; any invalid
    // byte sequence rejects all of it rather than leaving replacement characters inside words.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(run.output);
    if (decoder.hasError())
        throw ImportError(QStringLiteral("%1 gave words that are not UTF-8").arg(path));
    return text;
}

} // namespace

ApertiumFile readApertiumFile(const QString& reader, const QString& path, int timeoutMs, const QStringList& generators)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw ImportError(QStringLiteral("Cannot read %1: no such file").arg(path));
    // Without both generators the pairs keep their lemmas.
    const bool forms = generators.size() == 2 && QFileInfo(generators[0]).isFile() && QFileInfo(generators[1]).isFile();
    // The generators follow the path only when both exist as files; with one missing, neither is
    // passed and the reader gets the path alone.
    const QString text = runReader(reader, path, QStringList{ path } + (forms ? generators : QStringList()), timeoutMs);
    ApertiumFile file{ info.fileName(), info.lastModified(), {} };
    // The newline count is an upper bound on the pairs, as blank lines are skipped below.
    file.pairs.reserve(text.count(u'\n'));
    // One parser for the whole file, so its cache of tag lists is shared by every line.
    ApertiumLineParser parser;
    // Empty parts are skipped so a trailing newline or blank line does not count as an unexpected
    // line.
    for (const QStringView line : QStringTokenizer(text, u'\n', Qt::SkipEmptyParts)) {
        std::optional<ApertiumPair> pair = parser.parse(line);
        // A single line of the wrong shape aborts the whole read rather than dropping that pair.
        if (!pair)
            throw ImportError(QStringLiteral("%1: the reader printed an unexpected line").arg(path));
        file.pairs.push_back(std::move(*pair));
    }
    return file;
}

namespace {

// The reader's lines for `words` in one of its analyser modes.
QStringList analysedLines(const QString& reader, const QString& mode, const QString& analyser,
                          const QStringList& words, int timeoutMs)
{
    if (!QFileInfo(analyser).isFile())
        throw ImportError(QStringLiteral("Cannot read %1: no such file").arg(analyser));
    // The temporary file is removed when `list` goes out of scope, which is after the reader has
    // run on it.
    QTemporaryFile list;
    if (!list.open())
        throw ImportError(QStringLiteral("Cannot write a list of words for %1").arg(analyser));
    // A word holding a newline would become two lines of the list, so it is not written; the
    // others go one per line in UTF-8.
    for (const QString& word : words)
        if (!word.contains(u'\n'))
            list.write(word.toUtf8() + '\n');
    // Flushed so the reader, a separate process, finds every word in the file when it opens it.
    list.flush();
    const QString text = runReader(reader, analyser, { mode, analyser, list.fileName() }, timeoutMs);
    return text.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

QSet<QString> knownWords(const QString& reader, const QString& analyser, const QStringList& words, int timeoutMs)
{
    const QStringList lines = analysedLines(reader, QStringLiteral("--known"), analyser, words, timeoutMs);
    // Each output line is one known word; repeated lines collapse in the set.
    return QSet<QString>(lines.begin(), lines.end());
}

QHash<QString, QStringList> readingsOf(const QString& reader, const QString& analyser, const QStringList& words,
                                     int timeoutMs)
{
    QHash<QString, QStringList> readings;
    for (const QString& line : analysedLines(reader, QStringLiteral("--lemmas"), analyser, words, timeoutMs)) {
        // A line is the word, then its readings, tab-separated: the first field is the key, the
        // rest its readings; a line without a tab gives an empty list, and a word printed twice
        // keeps its later line.
        const QStringList fields = line.split(u'\t');
        readings.insert(fields.first(), fields.mid(1));
    }
    return readings;
}
