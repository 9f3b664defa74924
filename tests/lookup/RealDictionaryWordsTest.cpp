// The dictionary the set-up imports: five dictionaries, and everyday words
// that the FreeDict files lack found with "equal" in all the dictionaries,
// each with at least one entry from an Apertium dictionary. Skipped when no
// imported dictionary is there.
#include "lookup/EIdb.h"
#include "lookup/LookupQuery.h"
#include "lookup/LookupSelect.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(RealDictionaryWords, EverydayWordsAreFoundInAllTheDictionaries)
{
    const QString path = QDir(QStringLiteral(DICT_BUILD_RESOURCES_DIR)).filePath(QStringLiteral("database_01.vdb"));
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no imported dictionary at " << path.toStdString();
    EIdb db;
    db.Open(path);
    auto books = db.SqlSelect(QStringLiteral("SELECT bookName FROM books ORDER BY RecID"));
    QStringList names;
    for (bool on = books->FirstRecord(); on; on = books->NextRecord())
        names << books->VarCharField(1).GetString();
    EXPECT_EQ(names, QStringList({ "Phrase Book", "Main Dictionary", "Spanish-English", "English-Spanish (Apertium)",
                                   "Spanish-English (Apertium)" }));

    for (const char* word : { "week", "remember", "hungry", "semana", "problema", "comprar" }) {
        const QString folded = LookupQuery::fold(LookupQuery::escapeString(QString::fromUtf8(word)));
        auto rows = LookupSelect::rows(db, folded, SearchKind::Equal, {}, 120);
        EXPECT_GT(rows->RecordCount(), 0) << word;
        bool fromApertium = false;
        for (bool on = rows->FirstRecord(); on; on = rows->NextRecord())
            fromApertium = fromApertium || rows->VarCharField(4).GetString().endsWith(QStringLiteral("(Apertium)"));
        EXPECT_TRUE(fromApertium) << word;
    }
}

} // namespace
