// Byte-exact tests of the preferences file: layout, sections carried over,
// the directory test and hostile lengths.
#include "prefs/PrefsFileFormat.h"
#include "prefs/PrefsStreams.h"
#include "prefs/TolvekPrefs.h"
#include "tests/prefs/PrefsBytes.h"

#include <gtest/gtest.h>

using namespace prefsbytes;
using PrefsFileFormat::composeFile;
using PrefsFileFormat::encodeRecords;
using PrefsFileFormat::readSection;

namespace {

// Builds a first-run file: no old bytes, the flag false, and the store's records under the given
// version, "685" unless a test names another.
QByteArray newFile(const PrefsMap& values, const QString& version = QStringLiteral("685"))
{
    return composeFile(QByteArray(), false, version, values);
}

// A file with three sections "684", "685", "686" of distinct contents; the
// 684 section holds a record of type code 3, which only its own reader
// would refuse.
struct ThreeSections {
    QByteArray a = counted(S("x")) + char(3) + hex("01020304");
    QByteArray own = boolRecord("old", true) + intRecord("n", 7);
    QByteArray b = strRecord("k", "value") + boolRecord("", false);
    QByteArray file() const
    {
        // Ends are running offsets. With sections of 7, 13 and 13 bytes the entries end at 7, 20
        // and 33, and the last end is also where the directory starts.
        const qint32 e1 = qint32(a.size()), e2 = e1 + qint32(own.size()), e3 = e2 + qint32(b.size());
        return a + own + b + entry("684", e1) + entry("685", e2) + entry("686", e3);
    }
};

} // namespace

TEST(PrefsFileFormat, SmallestValidFileIsOneBooleanWithAnEmptyKey)
{
    // The 11 bytes are a 3-byte record (key count 0, type 11, value 1) and an 8-byte entry (name
    // count 3, the scrambled version, end 3). The end 3 is also where the directory starts.
    const QByteArray expected = hex("00 0B 01  03 6C 62 6F 00 00 00 03");
    PrefsMap values{{QString(), true}};
    EXPECT_EQ(newFile(values), expected);

    // Reading the expected bytes rather than the composed ones checks the reader on its own.
    const PrefsMap back = readSection(expected, "685");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(std::get<bool>(back.at(QString())), true);
}

TEST(PrefsFileFormat, FirstRunStoreHasItsRecordsInAscendingKeyOrder)
{
    PrefsMap values;
    values["MainWDTextFont"] = QStringLiteral("Baskerville");
    values["MainWDTextSize"] = qint32(16);
    values["AutoCheckForUpdates"] = true;
    values["LastUpdateCheck"] = std::make_shared<QDateTime>(QDateTime::fromSecsSinceEpoch(0));
    values["selectedDictionaries"] = std::make_shared<PrefsIntArray>();
    values["UnfoundedWords"] = std::make_shared<PrefStringArray>();

    // Keys are ordered code unit by code unit, so every capitalised key comes before
    // "selectedDictionaries". The date at epoch 0 is eight zero bytes, and an empty array is
    // written with the count -1 (FFFFFFFF) after its type code, 20 for integers and 21 for
    // strings.
    const QByteArray section = boolRecord("AutoCheckForUpdates", true)                       // 22
                               + counted(S("LastUpdateCheck")) + char(7) + QByteArray(8, 0)  // 25
                               + strRecord("MainWDTextFont", "Baskerville")                 // 29
                               + intRecord("MainWDTextSize", 16)                            // 20
                               + counted(S("UnfoundedWords")) + char(21) + hex("FFFFFFFF")   // 20
                               + counted(S("selectedDictionaries")) + char(20) + hex("FFFFFFFF");  // 26
    // 22 + 25 + 29 + 20 + 20 + 26 = 142. The entry adds 1 + 3 + 4 = 8 bytes for 150 in all, and
    // the last four bytes hold 142 as 0x8E.
    ASSERT_EQ(section.size(), 142);
    const QByteArray file = newFile(values);
    EXPECT_EQ(file, section + entry("685", 142));
    EXPECT_EQ(file.size(), 150);
    EXPECT_EQ(file.right(4), hex("0000008E"));
}

TEST(PrefsFileFormat, EmptyStoreOfAFirstRunReadsBackEmpty)
{
    const QByteArray file = newFile({});
    EXPECT_EQ(file, entry("685", 0));  // the directory starts at 0
    EXPECT_TRUE(readSection(file, "685").empty());
    // A version with no entry reads as an empty store, not as corrupt.
    EXPECT_TRUE(readSection(file, "684").empty());
}

TEST(PrefsFileFormat, WritingMovesOwnSectionLastAndCarriesOthersOverByteForByte)
{
    const ThreeSections t;
    const QByteArray newOwn = intRecord("n", 8);
    // newOwn is 7 bytes. The other sections close up to end at 7 and 20, and the own section moves
    // last to end at 27. The other entries keep their order and the own entry goes last.
    const QByteArray out = composeFile(t.file(), true, "685", {{QStringLiteral("n"), qint32(8)}});

    const qint32 a = qint32(t.a.size()), c = qint32(t.b.size());
    const QByteArray expected = t.a + t.b + newOwn + entry("684", a) + entry("686", a + c)
                                + entry("685", a + c + qint32(newOwn.size()));
    EXPECT_EQ(out, expected);
    // The others read as they did; the 684 section's odd record was never parsed.
    EXPECT_EQ(std::get<QString>(readSection(out, "686").at("k")), "value");
    // The 684 section still throws, so its bytes were copied as they were and never re-encoded.
    EXPECT_THROW(readSection(out, "684"), PrefsFileCorrupt);
}

TEST(PrefsFileFormat, EmptiedStoreLosesItsSectionAndEntry)
{
    const ThreeSections t;
    const QByteArray out = composeFile(t.file(), true, "685", {});
    const qint32 a = qint32(t.a.size()), c = qint32(t.b.size());
    // With nothing to store, the own section and its entry vanish rather than staying as an empty
    // section.
    EXPECT_EQ(out, t.a + t.b + entry("684", a) + entry("686", a + c));
}

TEST(PrefsFileFormat, OtherVersionOnlyGivesEmptyStoreAndIsKeptOnWrite)
{
    const QByteArray other = strRecord("MainWDTextFont", "Times");
    const QByteArray file = other + entry("684", qint32(other.size()));
    EXPECT_TRUE(readSection(file, "685").empty());

    const QByteArray own = boolRecord("b", true);
    const QByteArray out = composeFile(file, true, "685", {{QStringLiteral("b"), true}});
    // other is 23 bytes and own 4, so the entries end at 23 and 27, with the own section after the
    // one it found.
    EXPECT_EQ(out, other + own + entry("684", qint32(other.size())) + entry("685", qint32(other.size() + own.size())));
}

TEST(PrefsFileFormat, OtherVersionsKeepTheirEntriesExactlyAsRead)
{
    struct Case {
        const char* name;
        QByteArray file;
    } cases[] = {
        // An empty "684" entry hides the damaged "684" section behind it.
        {"empty entry before a duplicate", hex("013b63036c626e00000000036c626e00000003")},
        {"empty entry at the start", boolRecord("x", true) + entry("683", 0) + entry("684", 4)},
        {"own section between duplicates",
         boolRecord("a", true) + intRecord("n", 1) + boolRecord("b", false) + entry("684", 4)
             + entry("685", 11) + entry("684", 15)},
        {"own entry listed twice",
         intRecord("n", 1) + boolRecord("c", true) + intRecord("n", 2) + entry("685", 7)
             + entry("686", 11) + entry("685", 18)},
    };
    // Each case is rewritten once with n = 9. Then every other version must read the same records
    // as before, compared through their encoding, or still throw if it threw before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray out = composeFile(c.file, true, "685", {{QStringLiteral("n"), qint32(9)}});
        for (const QString& other : {QStringLiteral("683"), QStringLiteral("684"), QStringLiteral("686")}) {
            SCOPED_TRACE(other.toStdString());
            bool corruptBefore = false;
            PrefsMap before;
            try {
                before = readSection(c.file, other);
            } catch (const PrefsFileCorrupt&) {
                corruptBefore = true;
            }
            // A version that was corrupt must not turn readable through the rewrite.
            if (corruptBefore) {
                EXPECT_THROW(readSection(out, other), PrefsFileCorrupt);
                continue;
            }
            const PrefsMap after = readSection(out, other);
            EXPECT_EQ(encodeRecords(after), encodeRecords(before));
        }
        // Both own entries collapse into one section that holds only the new value.
        EXPECT_EQ(std::get<qint32>(readSection(out, "685").at("n")), 9);
        EXPECT_EQ(readSection(out, "685").size(), 1u);
    }
}

// An empty section loses its entry, unless the entry hides a later one of its
// name from that version's reader.
TEST(PrefsFileFormat, EmptyEntriesGoUnlessTheyHideALaterOne)
{
    const QByteArray rec = boolRecord("x", true);
    // rec is 4 bytes. The 683 entry ending at 0 marks an empty section, which is dropped with its
    // entry.
    const QByteArray file = rec + entry("683", 0) + entry("684", qint32(rec.size()));
    EXPECT_EQ(composeFile(file, true, "685", {}), rec + entry("684", qint32(rec.size())));

    // The first 684 entry is empty and hides the second, because the reader takes the first entry
    // of a name. Dropping it would expose the hidden section, so the file comes back byte for
    // byte.
    const QByteArray hiding = rec + entry("684", 0) + entry("684", qint32(rec.size()));
    EXPECT_EQ(composeFile(hiding, true, "685", {}), hiding);
    EXPECT_TRUE(readSection(composeFile(hiding, true, "685", {}), "684").empty());

    // An empty own section adds no entry while another entry keeps the
    // directory readable, and one entry stays in any case.
    const QByteArray own = boolRecord("b", true);
    // The 684 entry alone keeps a directory, so the emptied own section gets no entry.
    EXPECT_EQ(composeFile(rec + own + entry("684", qint32(rec.size())) + entry("685", qint32(rec.size() + own.size())),
                          true, "685", {}),
              rec + entry("684", qint32(rec.size())));
    // Dropping the empty 684 entry would leave no entry and no bytes, which the reader rejects as
    // an empty file. The empty own entry ending at 0 takes its place.
    const QByteArray out = composeFile(entry("684", 0), true, "685", {});
    EXPECT_EQ(out, entry("685", 0));
    EXPECT_TRUE(readSection(out, "685").empty());
    EXPECT_TRUE(readSection(out, "684").empty());
}

// Other versions' sections of one or two bytes in all (too short for any
// record) would put the directory at 1 or 2 once this version's section is
// gone, and the reader rejects such a file: a first run next to them would
// leave a file that is corrupt at every start. Found by fuzzing.
TEST(PrefsFileFormat, WriteNeverPutsTheDirectoryAtOneOrTwo)
{
    const QByteArray own = boolRecord("a", true);
    // Sections of 1, 4 and 1 bytes end at 1, 5 and 6. Without the own section the other two would
    // total 2 bytes.
    const QByteArray file = hex("7F") + own + hex("7F") + entry("684", 1) + entry("685", 1 + qint32(own.size()))
                            + entry("686", 2 + qint32(own.size()));
    ASSERT_EQ(readSection(file, "685").size(), 1u);
    // Both an emptied store and a one-record store must read back exactly what was stored.
    for (const PrefsMap& values : {PrefsMap(), PrefsMap{{QStringLiteral("b"), PrefValue(qint32(1))}}}) {
        const QByteArray out = composeFile(file, true, "685", values);
        EXPECT_EQ(encodeRecords(readSection(out, "685")), encodeRecords(values));
    }
    // The one-byte sections go with their entries, leaving the 8-byte file of an empty first run.
    EXPECT_EQ(composeFile(file, true, "685", {}), entry("685", 0)) << "the emptied sections lose their entries";
}

TEST(PrefsFileFormat, ReaderTakesTheFirstEntryNamedLikeItsVersion)
{
    const QByteArray first = intRecord("n", 1), second = intRecord("n", 2);
    const QByteArray file = first + second + entry("685", qint32(first.size()))
                            + entry("685", qint32(first.size() + second.size()));
    // Both 685 entries are valid (7 and 14), so the value 1 shows that the earlier entry wins.
    EXPECT_EQ(std::get<qint32>(readSection(file, "685").at("n")), 1);
}

TEST(PrefsFileFormat, DirectoryStartTest)
{
    // An entry with an empty name and end D closes each file; L = D + 5.
    const QByteArray sections = boolRecord("", true) + boolRecord("", false);  // 6 bytes
    struct Case {
        const char* what;
        QByteArray file;
        bool valid;
    } cases[] = {
        {"D = L - 5", sections + entry("", 6), true},
        {"D = L - 4", sections + entry("", 7), false},
        {"D = 2", hex("00 0B 01") + entry("", 2), false},
        {"D = 1", hex("00 0B 01") + entry("", 1), false},
        {"D negative", hex("00 0B 01") + entry("", -1), false},
        {"D beyond the file", sections + entry("", 0x7FFFFFFF), false},
        {"four bytes", hex("00000000"), false},
        {"empty file", QByteArray(), false},
        {"one byte", hex("05"), false},
    };
    // Only the end of exactly L - 5 may read. One byte off, ends of 1 and 2, a negative end, an
    // end far past the file, and files too short to hold an end must all throw.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.valid)
            EXPECT_NO_THROW(readSection(c.file, "685"));
        else
            EXPECT_THROW(readSection(c.file, "685"), PrefsFileCorrupt);
    }
}

TEST(PrefsFileFormat, HostileLengthsAndOffsetsAreCorruptNotCrashes)
{
    // Puts a 685 entry ending at the section's size after the section, so only the section bytes
    // are hostile.
    auto withSection = [](const QByteArray& section) { return section + entry("685", qint32(section.size())); };
    struct Case {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"huge Int32 array count", withSection(counted(S("a")) + char(20) + hex("7FFFFFFE") + i32(1))},
        {"huge String array count", withSection(counted(S("a")) + char(21) + hex("7FFFFFFF") + hex("00"))},
        {"array count below -1", withSection(counted(S("a")) + char(20) + hex("FFFFFFFE"))},
        {"String count past the section", withSection(counted(S("a")) + char(8) + i16(200) + S("abc"))},
        {"negative String count", withSection(counted(S("a")) + char(8) + hex("8000") + S("abc"))},
        {"key count past the section", withSection(hex("40") + S("ab"))},
        {"array element past the section", withSection(counted(S("a")) + char(21) + i32(0) + hex("09") + "ab")},
        {"value cut by the section end", withSection(counted(S("a")) + char(5) + hex("0102"))},
        {"unknown type code", withSection(counted(S("a")) + char(3) + i32(1))},
        {"entry end past the directory", boolRecord("", true) + entry("684", 50) + entry("685", 3)},
        {"section ends fall", boolRecord("", true) + boolRecord("", true) + entry("684", 6) + entry("685", 3)},
        {"entry name past the end", boolRecord("", true) + hex("FF") + i32(3)},
    };
    // Each case must end in PrefsFileCorrupt rather than a crash. For example, the Int32 array
    // claims 0x7FFFFFFE more elements with four bytes behind it, the key count 0x40 has two bytes
    // behind it, and the name count 0xFF runs past the file. An array count of -1 already means
    // empty, so -2 cannot occur.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(readSection(c.file, "685"), PrefsFileCorrupt);
    }
}

TEST(PrefsFileFormat, EveryTruncationAndByteDamageIsHandled)
{
    PrefsMap values;
    values["i"] = qint32(-5);
    values["s"] = QStringLiteral("señal");
    values["ia"] = std::make_shared<PrefsIntArray>();
    std::get<PrefIntArrayRef>(values["ia"])->arr = {1, 2, 3};
    values["sa"] = std::make_shared<PrefStringArray>();
    std::get<PrefStringArrayRef>(values["sa"])->arr = {"uno", "dos"};
    // The empty 684 entry is dropped on write, so good holds only the own section and its entry.
    const QByteArray good = composeFile(entry("684", 0), true, "685", values);

    // Swallows only PrefsFileCorrupt; any other exception or a crash fails the check.
    auto readsOrIsCorrupt = [](const QByteArray& file) {
        try {
            readSection(file, "685");
        } catch (const PrefsFileCorrupt&) {
        }
    };
    // n runs from 0 to size - 1, so each prefix, the empty one included, is short of the whole
    // file.
    for (qsizetype n = 0; n < good.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_NO_FATAL_FAILURE(readsOrIsCorrupt(good.left(n)));
        // Every proper prefix must be rejected, not merely survived.
        EXPECT_THROW(readSection(good.left(n), "685"), PrefsFileCorrupt) << "prefix of " << n << " bytes";
        QByteArray damaged = good;
        // A damaged byte may still read, for instance inside a value. Only a crash or another
        // exception fails this check.
        damaged[n] = char(0xFF);
        EXPECT_NO_FATAL_FAILURE(readsOrIsCorrupt(damaged));
    }
}

TEST(PrefsFileFormat, AllSevenKindsRoundTrip)
{
    auto ints = std::make_shared<PrefsIntArray>();
    // 2147483647 checks the top of the signed 32-bit range.
    ints->arr = {3, -7, 2147483647};
    auto strings = std::make_shared<PrefStringArray>();
    strings->arr = {"casa", "", "日本語 ñ"};
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123);
    PrefsMap values{
        {"int", qint32(-123456)},
        {"double", 0.1},
        {"date", std::make_shared<QDateTime>(when)},
        {"string", QStringLiteral("Café ñ € “x”")},
        {"bool", false},
        {"ints", ints},
        {"strings", strings},
        {"emptyInts", std::make_shared<PrefsIntArray>()},
        {"emptyStrings", std::make_shared<PrefStringArray>()},
    };
    const QByteArray file = newFile(values);
    const PrefsMap back = readSection(file, "685");
    ASSERT_EQ(back.size(), values.size());
    EXPECT_EQ(std::get<qint32>(back.at("int")), -123456);
    // The exact comparison with 0.1 requires the double to come back without any rounding.
    EXPECT_EQ(std::get<double>(back.at("double")), 0.1);
    EXPECT_EQ(*std::get<PrefDate>(back.at("date")), when);
    EXPECT_EQ(std::get<QString>(back.at("string")), QStringLiteral("Café ñ € “x”"));
    EXPECT_EQ(std::get<bool>(back.at("bool")), false);
    EXPECT_EQ(std::get<PrefIntArrayRef>(back.at("ints"))->arr, ints->arr);
    EXPECT_EQ(std::get<PrefStringArrayRef>(back.at("strings"))->arr, strings->arr);
    EXPECT_TRUE(std::get<PrefIntArrayRef>(back.at("emptyInts"))->arr.isEmpty());
    EXPECT_TRUE(std::get<PrefStringArrayRef>(back.at("emptyStrings"))->arr.isEmpty());
    // Writing what was read gives the same bytes again.
    EXPECT_EQ(newFile(back), file);
}

TEST(PrefsFileFormat, StringsGoThroughMacRomanAndArrayElementsThroughUtf8)
{
    // "é" is MacRoman 0x8E, "€" 0xDB; scrambled they are D4 and 81.
    const QByteArray file = newFile({{QStringLiteral("k"), QStringLiteral("é€")}});
    // Seven bytes: key count and scrambled key, type 8, the count 2, then the two scrambled text
    // bytes.
    EXPECT_EQ(file.left(7), counted(S("k")) + char(8) + hex("0002 D4 81"));

    // Characters MacRoman lacks come back as the conversion left them.
    EXPECT_EQ(std::get<QString>(readSection(newFile({{QStringLiteral("k"), QStringLiteral("a日本😀")}}), "685").at("k")),
              QStringLiteral("a???"));

    auto words = std::make_shared<PrefStringArray>();
    words->arr = {QStringLiteral("日本😀")};
    const QByteArray arrFile = newFile({{QStringLiteral("w"), words}});
    // Past the 2-byte key and the type byte, the count is 0 for one element, because it holds the
    // last index (-1 when empty). Then come a one-byte length 10 and the UTF-8 bytes unscrambled:
    // 3 + 3 + 4.
    EXPECT_EQ(arrFile.mid(3, 4 + 1 + 10), i32(0) + char(10) + QStringLiteral("日本😀").toUtf8());
    EXPECT_EQ(std::get<PrefStringArrayRef>(readSection(arrFile, "685").at("w"))->arr, words->arr);
}

TEST(PrefsFileFormat, OverlongTextsAreCutSoTheyReadBack)
{
    auto words = std::make_shared<PrefStringArray>();
    words->arr = {QString(200, QChar(0x00F1))};  // 400 UTF-8 bytes
    const PrefsMap values{{QString(300, 'k'), QString(40000, 'v')}, {QStringLiteral("w"), words}};
    const PrefsMap back = readSection(newFile(values), "685");
    ASSERT_EQ(back.size(), 2u);
    // The one-byte key count cuts 300 characters to 255, and the signed 16-bit text count cuts
    // 40000 to 32767.
    EXPECT_EQ(std::get<QString>(back.at(QString(255, 'k'))), QString(32767, 'v'));
    // 400 bytes exceed the one-byte limit of 255. Cutting at a whole character leaves 127 two-byte
    // characters, 254 bytes.
    EXPECT_EQ(std::get<PrefStringArrayRef>(back.at("w"))->arr.at(0), QString(127, QChar(0x00F1)));
}

TEST(PrefsFileFormat, ScrambleKeyIsItsOwnInverse)
{
    for (const QString& s : {QString(), QStringLiteral("685"), QStringLiteral("MainWDTextFont"), QStringLiteral("ñé€")}) {
        // Scrambling twice must give back the input, the empty string included.
        EXPECT_EQ(TolvekPrefs::scrambleKey(TolvekPrefs::scrambleKey(s)), s);
        // A non-empty key must actually change, or the scramble would do nothing.
        if (!s.isEmpty())
            EXPECT_NE(TolvekPrefs::scrambleKey(s), s);
    }
}
