// The dictionary the set-up imports, against what is said of it: the
// README's entry counts, the reader's lists (every reviewed line matched a
// row, and the rows it judged wrong are gone; every supplementary line gave
// its row something) and American spellings finding the
// British headwords with each kind of look-up. Skipped when no imported
// dictionary is there.
#include "tests/lookup/BuiltDictionaryFixture.h"
#include "lookup/EIdb.h"
#include "lookup/LookupQuery.h"
#include "lookup/LookupSelect.h"
#include "tests/support/DictdFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

namespace {

class RealDictionaryList : public BuiltDictionaryFixture
{
protected:
    // headword|translation|book of each row `kind` finds, in all the books.
    QStringList lookUp(const QString& word, SearchKind kind)
    {
        const QString folded = LookupQuery::fold(LookupQuery::escapeString(word));
        auto cursor = LookupSelect::rows(db, folded, kind, {}, 120);
        QStringList rows;
        for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord())
            rows << cursor->VarCharField(1).GetString() + u'|' + cursor->VarCharField(3).GetString() + u'|'
                    + cursor->VarCharField(4).GetString();
        return rows;
    }
};

TEST_F(RealDictionaryList, ReadmeCountsAreTheDatabases)
{
    QFile readme(QStringLiteral(DICT_TEST_DATA_DIR "/../../README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // "| Main Dictionary | FreeDict ... | 4,584 |" in the table headed "| dictionary | source | entries |".
    std::map<QString, QString> said;
    bool inTable = false;
    const QRegularExpression line(QStringLiteral("^\\| ([^|]+) \\|.*\\| ([0-9,]+) \\|$"));
    for (const QString& text : QString::fromUtf8(readme.readAll()).split(u'\n')) {
        if (text.startsWith(QStringLiteral("| dictionary | source | entries |")))
            inTable = true;
        else if (inTable && !text.startsWith(u'|'))
            break;
        const QRegularExpressionMatch m = line.match(text);
        if (inTable && m.hasMatch())
            said[m.captured(1)] = m.captured(2);
    }
    std::map<QString, qint64> rows;
    for (const QString& book : readRows(path, "SELECT myBook FROM Dictionary"))
        ++rows[book];
    std::map<QString, QString> counted;
    for (const QString& row : readRows(path, "SELECT RecID, bookName FROM books")) {
        const QStringList fields = row.split(u'|');
        counted[fields[1]] = QLocale(QLocale::English).toString(rows[fields[0]]);
    }
    EXPECT_EQ(said, counted) << "README.md's table of entries per dictionary is not the imported database's";
}

// The importer's output as the set-up kept it; empty when there is none.
QString importReport()
{
    QFile report(QDir(QStringLiteral(DICT_BUILD_RESOURCES_DIR)).filePath(QStringLiteral(".import-report")));
    return report.open(QIODevice::ReadOnly) ? QString::fromUtf8(report.readAll()) : QString();
}

TEST_F(RealDictionaryList, EveryReviewedLineMatchedARowAndItsRowsAreGone)
{
    const QString said = importReport();
    EXPECT_TRUE(said.contains(QStringLiteral(" entries written to ")))
        << "the set-up keeps the import's output beside the database";
    EXPECT_FALSE(said.contains(QStringLiteral("matched no row"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("was read against"))) << said.toStdString();

    const struct {
        const char* word;
        const char* never; // no row of the word shows it
    } judged[] = {
        {"Nicosia", "Nikosea"},
        {"Super Puma", "Super Cougar"},
        {"Super Cougar", "Super Puma"},
    };
    for (const auto& c : judged)
        for (const QString& row : lookUp(QString::fromUtf8(c.word), SearchKind::Equal))
            EXPECT_FALSE(row.startsWith(QString::fromUtf8(c.word) + u'|') && row.contains(QString::fromUtf8(c.never)))
                << row.toStdString();
}

TEST_F(RealDictionaryList, EverySupplementaryLineGaveItsRowSomething)
{
    const QString said = importReport();
    EXPECT_TRUE(said.contains(QStringLiteral(" entries written to ")))
        << "the set-up keeps the import's output beside the database";
    QStringList idle;
    for (const QString& line : said.split(u'\n'))
        if (line.contains(QStringLiteral("supplementary line gave nothing"))
            || line.contains(QStringLiteral("supplementary line changed nothing")))
            idle << line;
    EXPECT_TRUE(idle.isEmpty()) << idle.size() << " lines:\n" << idle.join(u'\n').toStdString();
}

TEST_F(RealDictionaryList, AmericanSpellingsFindTheBritishHeadwords)
{
    const struct {
        const char* american;
        const char* headword; // a row it finds, whose translation holds `shows`
        const char* shows;
    } cases[] = {
        {"gray", "grey", "gris"},
        {"color", "colour", "color"},
        {"neighbor", "neighbour", "vecino"},
        {"favorite", "favourite", "favorito"},
        {"center", "centre", "centro"},
    };
    for (const auto& c : cases)
        for (SearchKind kind : kSearchKinds) {
            const QStringList rows = lookUp(QString::fromUtf8(c.american), kind);
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
                const QStringList fields = row.split(u'|');
                return fields[0] == QString::fromUtf8(c.headword) && fields[1].contains(QString::fromUtf8(c.shows));
            })) << c.american << " with kind " << int(kind) << ": " << rows.mid(0, 8).join(" / ").toStdString();
        }
}

} // namespace
