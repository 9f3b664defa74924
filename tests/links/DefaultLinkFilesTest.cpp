// The default "Links" tree: made whole on a first start, never touched once
// any item of that name exists, and left out entirely when making it fails.
#include "links/DefaultLinkFiles.h"
#include "links/LinkFile.h"
#include "links/LinkFolders.h"
#include "platform/core/RuntimeException.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Stands in for the resource file: counts what it is asked for.
struct CountingFetch
{
    // Requests per id, counting the one that throws.
    QHash<int, int> asked;
    // The id whose fetch throws; the 0 left here matches none of the ids these tests fetch.
    int throwAt = 0;
    // Runs before the count, letting a test inspect the data folder while a build is part-way.
    std::function<void()> onFetch;
    QString operator()(int id)
    {
        if (onFetch)
            onFetch();
        ++asked[id];
        if (id == throwAt)
            throw RuntimeException(QStringLiteral("resource file gone"));
        // Three '\r'-separated lines (caption with an é, address, help tag) each carrying the id,
        // so a file's bytes show which id filled it.
        return QStringLiteral("Caption %1 \u00e9\rhttps://example.org/%1\rHelp %1").arg(id);
    }
};

class DefaultLinkFilesTest : public ::testing::Test
{
protected:
    // Always edition "es902", whose table is twelve English files with ids 185 to 196.
    DefaultLinkFiles::Result ensure()
    {
        return DefaultLinkFiles::ensure(FolderItem(dir.path()), DefaultLinkTexts::editionFiles("es902"), texts);
    }
    // Hidden entries are listed too, sorted by name, so a build's leftover dot-folder cannot go
    // unseen.
    QStringList entries(const QString& folder) const
    {
        return QDir(dir.filePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    }
    QTemporaryDir dir;
    CountingFetch fetch;
    // Declared after fetch so fetch exists first; every text requested through texts reaches
    // fetch's counters.
    DefaultLinkTexts texts{[this](int id) { return fetch(id); }};
};

TEST_F(DefaultLinkFilesTest, FirstStartWritesTheTwelveEnglishFilesByteForByte)
{
    EXPECT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Created);

    EXPECT_EQ(entries("."), QStringList{"Links"}) << "no temporary folder left behind";
    EXPECT_EQ(entries("Links"), (QStringList{"English", "French", "German", "Italian", "Japanese", "Spanish"}));
    for (const char* empty : {"French", "German", "Italian", "Japanese", "Spanish"})
        EXPECT_TRUE(entries(QStringLiteral("Links/") + empty).isEmpty()) << empty;
    QStringList twelve;
    for (int k = 1; k <= 12; ++k)
        twelve << LinkFolders::linkFileName(k);
    EXPECT_EQ(entries("Links/English"), twelve);
    for (int k = 1; k <= 12; ++k) {
        // File k holds the text of id 184 + k; for k = 5 that is "05.txt" with id 189.
        const int id = 184 + k;
        SCOPED_TRACE(id);
        // The fetched text plus one trailing '\r', with the é written as the single byte shown.
        const QByteArray expected = "Caption " + QByteArray::number(id) + " \x8E\rhttps://example.org/" +
                                    QByteArray::number(id) + "\rHelp " + QByteArray::number(id) + "\r";
        const QByteArray bytes = testsupport::readAll(dir.filePath("Links/English/" + LinkFolders::linkFileName(k)));
        EXPECT_EQ(bytes, expected);
        EXPECT_EQ(fetch.asked.value(id), 1);
        const std::optional<LinkFile::Link> link = LinkFile::parse(bytes);
        ASSERT_TRUE(link) << "every default file is a link file";
        EXPECT_EQ(link->helpTag, QStringLiteral("Help %1").arg(id));
    }
    EXPECT_EQ(fetch.asked.size(), 12);
    // The finished folder must be readable by other users.
    EXPECT_EQ(QFileInfo(dir.filePath("Links")).permissions() & QFile::ReadOther, QFile::ReadOther);
}

// Once Links exists, ensure reports Present, fetches nothing and does not restore a deleted file.
TEST_F(DefaultLinkFilesTest, SecondStartWritesAndFetchesNothing)
{
    ASSERT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Created);
    QFile::remove(dir.filePath("Links/English/05.txt"));
    fetch.asked.clear();

    EXPECT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Present);
    EXPECT_FALSE(QFile::exists(dir.filePath("Links/English/05.txt"))) << "a deleted file stays deleted";
    EXPECT_TRUE(fetch.asked.isEmpty());
}

// Presence goes by name alone: a plain file called Links, and later an empty folder, each count as
// present and are neither replaced nor filled.
TEST_F(DefaultLinkFilesTest, AnyItemNamedLinksStopsTheStep)
{
    testsupport::writeAll(dir.filePath("Links"), "a plain file");
    EXPECT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Present);
    EXPECT_EQ(testsupport::readAll(dir.filePath("Links")), "a plain file");
    EXPECT_TRUE(fetch.asked.isEmpty());

    QFile::remove(dir.filePath("Links"));
    QDir(dir.path()).mkdir("Links");
    EXPECT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Present);
    EXPECT_TRUE(entries("Links").isEmpty()) << "an empty folder is not filled";
}

TEST_F(DefaultLinkFilesTest, FailurePartWayLeavesNoLinksSoTheNextStartTriesAgain)
{
    // The fifth fetch throws, so the build fails after four files are written.
    fetch.throwAt = 189;   // the text of "05.txt"
    const DefaultLinkFiles::Result failed = ensure();
    EXPECT_EQ(failed.outcome, DefaultLinkFiles::Outcome::Failed);
    EXPECT_TRUE(failed.error.contains("resource file gone")) << failed.error.toStdString();
    // A failure leaves the data folder empty, with neither Links nor the build folder, so the next
    // call builds everything again.
    EXPECT_TRUE(entries(".").isEmpty()) << entries(".").join(", ").toStdString();

    fetch.throwAt = 0;
    EXPECT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Created);
    EXPECT_EQ(entries("Links/English").size(), 12);
}

// A build killed part-way leaves its hidden folder; only such folders go,
// whether or not "Links" is already there. Folders the user made, however
// close their names come, stay with everything in them.
TEST_F(DefaultLinkFilesTest, BuildFoldersLeftByAKillAreRemovedAndNothingElse)
{
    // The test expects only a hidden folder named ".Links." plus 32 lower-case hex digits plus
    // ".tmp" to be removed; upper-case or short digits, other names, a plain file and a symlink of
    // the build form all stay.
    QTemporaryDir elsewhere;
    const QDir data(dir.path());
    const QString build = ".Links.0123456789abcdef0123456789abcdef.tmp";
    const QStringList users{".Links-backup", ".Links-mine01", ".Links-a1B2c3", "Links-a1B2c3",
                            ".Links.0123456789ABCDEF0123456789ABCDEF.tmp", ".Links.0123.tmp"};
    for (const QString& name : users + QStringList{build}) {
        ASSERT_TRUE(data.mkpath(name + "/English"));
        testsupport::writeAll(dir.filePath(name + "/English/01.txt"), "kept");
    }
    testsupport::writeAll(dir.filePath(".Links.fedcba9876543210fedcba9876543210.tmp"), "a file, not a build");
    testsupport::writeAll(elsewhere.filePath("kept.txt"), "not ours");
    // A symlink with a build-style name leading outside the data folder; it must stay and its
    // target's file must stay untouched.
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir.filePath(".Links.00112233445566778899aabbccddeeff.tmp")));

    EXPECT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Created);
    QStringList kept = users + QStringList{".Links.fedcba9876543210fedcba9876543210.tmp",
                                           ".Links.00112233445566778899aabbccddeeff.tmp", "Links"};
    kept.sort();
    const auto sortedEntries = [this] {
        QStringList all = entries(".");
        all.sort();
        return all;
    };
    EXPECT_EQ(sortedEntries(), kept);
    for (const QString& name : users)
        EXPECT_EQ(testsupport::readAll(dir.filePath(name + "/English/01.txt")), "kept") << name.toStdString();
    EXPECT_EQ(testsupport::readAll(elsewhere.filePath("kept.txt")), "not ours") << "a link is never followed";

    // A leftover appears after Links exists: ensure reports Present yet still removes it, so the
    // entries match the list before.
    ASSERT_TRUE(data.mkpath(build + "/English"));
    EXPECT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Present);
    EXPECT_EQ(sortedEntries(), kept);
}

// The folder a build really uses is the one recognised afterwards.
TEST_F(DefaultLinkFilesTest, AKilledBuildsOwnFolderIsTheOneRemoved)
{
    QString building;
    // Records the first hidden folder present at the first fetch, which is the folder the build is
    // actually writing.
    fetch.onFetch = [&] {
        if (building.isEmpty())
            building = QDir(dir.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).value(0);
    };
    fetch.throwAt = 189;
    ASSERT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Failed);
    ASSERT_FALSE(building.isEmpty());
    EXPECT_TRUE(entries(".").isEmpty()) << "a failed build removes its own folder";

    // Recreating that very name checks that ensure recognises a real build's folder as leftover
    // and removes it before building.
    ASSERT_TRUE(QDir(dir.path()).mkpath(building + "/English"));
    fetch.throwAt = 0;
    EXPECT_EQ(ensure().outcome, DefaultLinkFiles::Outcome::Created);
    EXPECT_EQ(entries("."), QStringList{"Links"}) << building.toStdString();
}

TEST_F(DefaultLinkFilesTest, MissingDataFolderFails)
{
    // A data folder that does not exist gives Failed, and ensure does not create it.
    const DefaultLinkFiles::Result r =
        DefaultLinkFiles::ensure(FolderItem(dir.filePath("gone")), DefaultLinkTexts::editionFiles("es902"), texts);
    EXPECT_EQ(r.outcome, DefaultLinkFiles::Outcome::Failed);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
}

TEST(DefaultLinkTextsTable, EditionsAndIds)
{
    // es902 numbers its English files 1 to 12 with ids 185 to 196; idOf maps the named entries to
    // these and other editions' ids.
    const QList<DefaultLinkTexts::File> es = DefaultLinkTexts::editionFiles("es902");
    ASSERT_EQ(es.size(), 12);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(es[k - 1].folder, "English");
        EXPECT_EQ(es[k - 1].number, k);
        EXPECT_EQ(es[k - 1].id, 184 + k);
    }
    EXPECT_EQ(DefaultLinkTexts::idOf("ESaE"), 185);
    EXPECT_EQ(DefaultLinkTexts::idOf("ESnE"), 196);
    EXPECT_EQ(DefaultLinkTexts::idOf("EGmE"), 176);
    EXPECT_EQ(DefaultLinkTexts::idOf("EInI"), 220);

    const QList<DefaultLinkTexts::File> eg = DefaultLinkTexts::editionFiles("eg902");
    // eg902 has sixteen files: the first eight skip numbers 3, 6 and 9, and German files start at
    // index 8 with id 169.
    ASSERT_EQ(eg.size(), 16);
    QList<int> numbers;
    for (int i = 0; i < 8; ++i)
        numbers << eg[i].number;
    EXPECT_EQ(numbers, (QList<int>{1, 2, 4, 5, 7, 8, 10, 11}));
    EXPECT_EQ(eg[8].folder, "German");
    EXPECT_EQ(eg[8].id, 169);

    const QList<DefaultLinkTexts::File> ei = DefaultLinkTexts::editionFiles("ei902");
    // ei902 has 24 files, Italian from index 12 with id 209; je902 has none.
    ASSERT_EQ(ei.size(), 24);
    EXPECT_EQ(ei[12].folder, "Italian");
    EXPECT_EQ(ei[12].id, 209);
    EXPECT_TRUE(DefaultLinkTexts::editionFiles("je902").isEmpty());
}

// An empty text is cached like any other, and fileBytes of an empty text is the line end "\r"
// alone.
TEST(DefaultLinkTextsGetter, FetchesOnceEvenAnEmptyText)
{
    int calls = 0;
    DefaultLinkTexts texts([&calls](int) {
        ++calls;
        return QString();
    });
    EXPECT_EQ(texts.text(185), "");
    EXPECT_EQ(texts.text(185), "");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(DefaultLinkFiles::fileBytes(texts.text(185)), "\r") << "only the line end";
}

// Named getters and text(id) share one cache: ESaE after text(185) fetches nothing new, so asked
// lists each id once in first-request order.
TEST(DefaultLinkTextsGetter, NamedGettersAreTheTextsOfTheirIds)
{
    QList<int> asked;
    DefaultLinkTexts texts([&asked](int id) {
        asked << id;
        return QString::number(id);
    });
    EXPECT_EQ(texts.EGaE(), "169");
    EXPECT_EQ(texts.EGmE(), "176");
    EXPECT_EQ(texts.ESaE(), "185");
    EXPECT_EQ(texts.ESnE(), "196");
    EXPECT_EQ(texts.EIaE(), "197");
    EXPECT_EQ(texts.EInI(), "220");
    EXPECT_EQ(texts.text(185), "185");
    EXPECT_EQ(texts.ESaE(), "185");
    EXPECT_EQ(asked, (QList<int>{169, 176, 185, 196, 197, 220})) << "each fetched once, by name or id";
}

} // namespace
