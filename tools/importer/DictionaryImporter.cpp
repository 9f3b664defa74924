// DictionaryImporter: routes parsed entries to their books and counts them.
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/ApertiumFile.h"
#include "tools/importer/DatabaseWriter.h"
#include "tools/importer/DictdFile.h"
#include "tools/importer/FreeDictEntry.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/TsvEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

bool isMultiWord(const QString& headword)
{
    for (QChar c : headword)
        if (c.isSpace())
            return true;
    return false;
}

} // namespace

int ImportCounts::imported() const
{
    int total = 0;
    for (const Book& book : books)
        total += book.entries;
    return total;
}

QString ImportCounts::summary(const QString& outputPath) const
{
    QString text;
    for (const Source& source : sources)
        text += QStringLiteral("%1: %2 entries read, %3 skipped\n").arg(source.name).arg(source.entries).arg(source.skipped);
    for (const Book& book : books)
        text += QStringLiteral("  \"%1\" (id %2): %3 entries\n").arg(book.name).arg(book.id).arg(book.entries);
    text += QStringLiteral("%1 entries written to %2\n").arg(imported()).arg(outputPath);
    return text;
}

ImportCounts importFreeDict(const QString& dictdFolder, const QString& outputPath, const FurtherDictionaries& further)
{
    const DictdFile engSpa = readDictdFile(dictdFolder, QStringLiteral("freedict-eng-spa"));
    const DictdFile spaEng = readDictdFile(dictdFolder, QStringLiteral("freedict-spa-eng"));
    ImportCounts counts;
    std::vector<std::pair<const ApertiumSource*, ApertiumFile>> apertium;
    for (const ApertiumSource& source : further.apertium) {
        try {
            apertium.push_back({ &source, readApertiumFile(further.reader, source.path, further.timeoutMs) });
        } catch (const ImportError& e) {
            counts.problems << QStringLiteral("\"%1\" not imported: %2").arg(source.bookName, QString::fromUtf8(e.what()));
        }
    }

    DatabaseWriter writer(outputPath);
    const QString phraseBook = QStringLiteral("Phrase Book");
    const QString mainDictionary = QStringLiteral("Main Dictionary");
    const QString spanishEnglish = QStringLiteral("Spanish-English");
    const QDateTime newest = std::max(engSpa.modified, spaEng.modified);
    counts.books.push_back({ phraseBook, writer.addBook(phraseBook, newest), 0 });
    counts.books.push_back({ mainDictionary, writer.addBook(mainDictionary, engSpa.modified), 0 });
    counts.books.push_back({ spanishEnglish, writer.addBook(spanishEnglish, spaEng.modified), 0 });

    const std::pair<const DictdFile*, size_t> sources[] = { { &engSpa, 1 }, { &spaEng, 2 } };
    for (const auto& [file, ownBook] : sources) {
        ImportCounts::Source source{ file->name, 0, 0 };
        for (const DictdRecord& record : file->records) {
            ++source.entries;
            const std::optional<ImportEntry> entry =
                record.valid ? parseFreeDictEntry(record.text, record.key) : std::nullopt;
            if (!entry) {
                ++source.skipped;
                continue;
            }
            ImportCounts::Book& book = counts.books[isMultiWord(entry->headword) ? 0 : ownBook];
            writer.addEntry(*entry, book.id);
            ++book.entries;
        }
        counts.sources.push_back(source);
    }
    // Multi-word lemmas stay in their own dictionary: each Apertium book
    // keeps one direction whole.
    for (const auto& [source, file] : apertium) {
        const ApertiumRows rows = apertiumRows(file.pairs);
        ImportCounts::Book book{ source->bookName, writer.addBook(source->bookName, file.modified), 0 };
        for (const ImportEntry& entry : rows.entries) {
            writer.addEntry(entry, book.id);
            ++book.entries;
        }
        counts.sources.push_back({ file.name, int(file.pairs.size()), rows.leftOut });
        counts.books.push_back(book);
    }
    writer.finish();
    return counts;
}

ImportCounts importTsv(const QString& tsvPath, const QString& outputPath)
{
    QFile file(tsvPath);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Cannot read %1").arg(tsvPath));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        throw ImportError(QStringLiteral("%1 is not UTF-8 text").arg(tsvPath));
    const QDateTime modified = QFileInfo(tsvPath).lastModified();

    DatabaseWriter writer(outputPath);
    ImportCounts counts;
    ImportCounts::Source source{ QFileInfo(tsvPath).fileName(), 0, 0 };
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        ++source.entries;
        const std::optional<TsvEntry> parsed = parseTsvLine(line);
        if (!parsed) {
            ++source.skipped;
            continue;
        }
        auto book = std::find_if(counts.books.begin(), counts.books.end(),
                                 [&](const ImportCounts::Book& b) { return b.name == parsed->book; });
        if (book == counts.books.end()) {
            counts.books.push_back({ parsed->book, writer.addBook(parsed->book, modified), 0 });
            book = counts.books.end() - 1;
        }
        writer.addEntry(parsed->entry, book->id);
        ++book->entries;
    }
    counts.sources.push_back(source);
    writer.finish();
    return counts;
}
