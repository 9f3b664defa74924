// Link files read from their bytes: the three lines, Mac Roman, any line end,
// short files, and the damaged files that read as missing.
#include "links/LinkFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

namespace {

// One file to parse: its raw bytes, whether parse should return a link at all, and the caption,
// address and help tag expected when it does; for unreadable cases the three strings are left
// unset and never compared.
struct ParseCase
{
    const char* name;
    QByteArray bytes;
    bool readable;
    QString caption;
    QString address;
    QString helpTag;
};

// n bytes of short lines, to fill a file up to a size.
QByteArray filler(int n)
{
    // Builds lines of 99 'x' bytes plus a line end, repeated n / 100 + 1 times so there are at
    // least n bytes, then cut to exactly n. For n = 4093 that is 41 lines, 4100 bytes, cut to
    // 4093. The first line is always the full 99 x's, and that line becomes the help tag in the
    // size cases below.
    return (QByteArray(99, 'x') + '\n').repeated(n / 100 + 1).left(n);
}

// Lets gtest print a failing case by its name rather than dumping the byte array.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkFileParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(LinkFileParse, GivesTheThreeLinesOrNothing)
{
    const ParseCase& c = GetParam();
    const std::optional<LinkFile::Link> link = LinkFile::parse(c.bytes);
    // An assertion rather than an expectation, so the test stops before the field checks when
    // readability differs and never touches an empty optional.
    ASSERT_EQ(link.has_value(), c.readable);
    if (!link)
        return;
    EXPECT_EQ(link->caption, c.caption);
    EXPECT_EQ(link->address, c.address);
    EXPECT_EQ(link->helpTag, c.helpTag);
}

// The size cases set the limits. "a\nu\n" plus filler(4093) is 4097 bytes, one past 4096, and
// still reads. A third line of 1001 bytes, or a single megabyte line with no end, makes the file
// unreadable. A 1000-byte line still reads, and the same long bytes after the third line are
// ignored. A NUL or control byte fails only within the first three lines; "binary" fails on the
// NUL in its first line. An empty file and a file of bare line ends both read as three empty
// strings.
INSTANTIATE_TEST_SUITE_P(
    Files, LinkFileParse,
    ::testing::Values(
        ParseCase{"cr", "RAE\rhttps://dle.rae.es/\rSpanish dictionary", true, "RAE", "https://dle.rae.es/",
                  "Spanish dictionary"},
        ParseCase{"lf_with_final_end", "RAE\nhttps://dle.rae.es/\nSpanish dictionary\n", true, "RAE",
                  "https://dle.rae.es/", "Spanish dictionary"},
        ParseCase{"crlf", "RAE\r\nhttps://dle.rae.es/\r\nSpanish dictionary\r\n", true, "RAE",
                  "https://dle.rae.es/", "Spanish dictionary"},
        ParseCase{"mac_roman", "Espa\x96ol \x8E\r\x87\r\xC0Qu\x8E?", true, "Español é", "á", "¿Qué?"},
        ParseCase{"lines_after_the_third_ignored", "a\nb\nc\nd\ne\n", true, "a", "b", "c"},
        ParseCase{"no_help_tag", "a\nhttps://x.org/\n", true, "a", "https://x.org/", ""},
        ParseCase{"empty_caption", "\nhttps://x.org/\nt", true, "", "https://x.org/", "t"},
        ParseCase{"empty_address_line", "caption\n\n", true, "caption", "", ""},
        ParseCase{"tab_kept", "a\tb\nu\n", true, "a\tb", "u", ""},
        ParseCase{"one_line_is_a_caption_without_link", "caption only\n", true, "caption only", "", ""},
        ParseCase{"one_line_without_end", "caption only", true, "caption only", "", ""},
        ParseCase{"empty", "", true, "", "", ""},
        ParseCase{"only_line_ends", "\r\n\r\n", true, "", "", ""},
        ParseCase{"binary", QByteArray("PK\x03\x04\0\0\nx\ny", 11), false},
        ParseCase{"nul_in_caption", QByteArray("a\0b\nu\n", 6), false},
        ParseCase{"over_4_kb", "a\nu\n" + filler(4093), true, "a", "u", QString(99, QChar('x'))},
        ParseCase{"4_kb_exactly", "a\nu\n" + filler(4092), true, "a", "u", QString(99, QChar('x'))},
        ParseCase{"line_over_1000_bytes", "a\nu\n" + QByteArray(1001, 'x'), false},
        ParseCase{"ignored_line_over_1000_bytes", "a\nu\nt\n" + QByteArray(1001, 'x'), true, "a", "u", "t"},
        ParseCase{"control_byte_after_the_third_line", QByteArray("a\nu\nt\nx\0y\x01", 10), true, "a", "u", "t"},
        ParseCase{"control_byte_in_the_third_line", QByteArray("a\nu\nt\x1b\nx", 7), false},
        ParseCase{"fourth_line_of_5000_bytes", "a\nu\nt\n" + QByteArray(5000, 'x') + "\n", true, "a", "u", "t"},
        ParseCase{"first_line_of_a_megabyte", QByteArray(1 << 20, 'c'), false},
        ParseCase{"line_of_1000_bytes", QByteArray(1000, 'c') + "\nu", true, QString(1000, QChar('c')), "u", ""}),
    testsupport::CaseName());

// Each case goes through read on a real path. 02.txt follows its three lines with a 5000-byte
// fourth line, then control and NUL bytes, and still reads. huge.txt's third line is a megabyte. A
// directory, a FIFO and a missing path all give nothing.
TEST(LinkFileRead, ReadsPlainFilesOnlyAndOnlyTheirStart)
{
    QTemporaryDir dir;
    testsupport::writeAll(dir.filePath("ok.txt"), "Caption\nhttps://x.org/\nTag\n");
    testsupport::writeAll(dir.filePath("huge.txt"), "a\nu\n" + QByteArray(1 << 20, 'x'));
    testsupport::writeAll(dir.filePath("02.txt"),
                          "Caption\nhttps://x.org/\nTag\n" + QByteArray(5000, 'x') + QByteArray("\n\x01\0", 3));
    QDir(dir.path()).mkdir("folder.txt");
    // mkfifo is POSIX; the 0600 FIFO has no writer, so a read that opened it and waited for one
    // would hang the test instead of returning nothing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.txt")).constData(), 0600), 0);

    const std::optional<LinkFile::Link> ok = LinkFile::read(dir.filePath("ok.txt"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->caption, "Caption");
    const std::optional<LinkFile::Link> longer = LinkFile::read(dir.filePath("02.txt"));
    ASSERT_TRUE(longer) << "what follows the third line is ignored";
    EXPECT_EQ(longer->helpTag, "Tag");
    EXPECT_FALSE(LinkFile::read(dir.filePath("huge.txt"))) << "a third line over its limit";
    EXPECT_FALSE(LinkFile::read(dir.filePath("folder.txt")));
    EXPECT_FALSE(LinkFile::read(dir.filePath("fifo.txt"))) << "read without waiting for a writer";
    EXPECT_FALSE(LinkFile::read(dir.filePath("missing.txt")));
}

TEST(LinkFileLabelText, CarriesTheAddressAsItsThirdField)
{
    // labelText keeps the caption and the address with two CRs between them and drops the help
    // tag; captionOf and addressOf split that text back apart. Empty text gives an empty address,
    // and an empty caption still leaves the address recoverable.
    const QString text = LinkFile::labelText({"RAE", "https://dle.rae.es/", "tag"});
    EXPECT_EQ(text, "RAE\r\rhttps://dle.rae.es/");
    EXPECT_EQ(LinkFile::captionOf(text), "RAE");
    EXPECT_EQ(LinkFile::addressOf(text), "https://dle.rae.es/");
    EXPECT_EQ(LinkFile::addressOf(""), "");
    EXPECT_EQ(LinkFile::addressOf(LinkFile::labelText({"", "https://x.org/", ""})), "https://x.org/");
}

} // namespace
