// ApertiumFile: runs the reader, turns each outcome into a message a person
// can act on, and parses its UTF-8 lines.
#include "tools/importer/ApertiumFile.h"
#include "platform/process/CapturedProcess.h"
#include "tools/importer/ImportError.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

// A real dictionary prints a few megabytes; a damaged one could print for ever.
constexpr qint64 kMaxReaderOutputBytes = 64 * 1024 * 1024;

} // namespace

ApertiumFile readApertiumFile(const QString& reader, const QString& path, int timeoutMs)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw ImportError(QStringLiteral("Cannot read %1: no such file").arg(path));

    using Outcome = CapturedProcess::Result::Outcome;
    const CapturedProcess::Result run = CapturedProcess::run(reader, { path }, timeoutMs, kMaxReaderOutputBytes);
    switch (run.outcome) {
    case Outcome::Finished:
        break;
    case Outcome::CannotStart:
        throw ImportError(QStringLiteral("Cannot start the reader %1").arg(reader));
    case Outcome::TimedOut:
        throw ImportError(QStringLiteral("%1 looks damaged: reading it did not end in %2 s")
                              .arg(path)
                              .arg(timeoutMs / 1000));
    case Outcome::TooMuchOutput:
        throw ImportError(QStringLiteral("%1 looks damaged: reading it gave more than %2 MB")
                              .arg(path)
                              .arg(kMaxReaderOutputBytes / (1024 * 1024)));
    case Outcome::Failed: {
        const QString said = QString::fromUtf8(run.errors).trimmed();
        throw ImportError(said.isEmpty() ? QStringLiteral("%1 looks damaged: its reader failed").arg(path) : said);
    }
    }

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(run.output);
    if (decoder.hasError())
        throw ImportError(QStringLiteral("%1 gave words that are not UTF-8").arg(path));
    ApertiumFile file{ info.fileName(), info.lastModified(), {} };
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        std::optional<ApertiumPair> pair = parseApertiumLine(line);
        if (!pair)
            throw ImportError(QStringLiteral("%1: the reader printed an unexpected line").arg(path));
        file.pairs.push_back(std::move(*pair));
    }
    return file;
}
