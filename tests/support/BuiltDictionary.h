// The dictionary the set-up imports into the build folder, read by the tests
// that judge it as a learner would; they skip where it has not been built.
#pragma once

#include "tests/support/DictdFixture.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace testsupport {

inline QString builtDictionaryPath()
{
    return QDir(QStringLiteral(DICT_BUILD_RESOURCES_DIR)).filePath(QStringLiteral("database_01.vdb"));
}

// The word-frequency lists the import reads, kept in the checkout.
inline QString builtWordFrequencyFolder()
{
    return QDir(QStringLiteral(DICT_TEST_DATA_DIR)).filePath(QStringLiteral("../../tools/data/word-frequency"));
}

// Whose headwords a book holds, by the imported books' names (the importer's
// table of books is not in the look-up's reach): the phrase books hold
// phrases of both languages.
enum class Headwords { English, Spanish, Both };

inline Headwords headwordsOf(const QString& book)
{
    if (book.startsWith(QStringLiteral("Phrase Book")))
        return Headwords::Both;
    if (book == u"Main Dictionary" || book.startsWith(QStringLiteral("English")))
        return Headwords::English;
    return Headwords::Spanish;
}

} // namespace testsupport
