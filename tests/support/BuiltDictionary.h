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

// Whose headwords a book holds, by the imported books' names: the phrase
// books hold phrases of both languages.
enum class Headwords { English, Spanish, Both };

inline Headwords headwordsOf(const QString& book)
{
    if (book.startsWith(QStringLiteral("Phrase Book")))
        return Headwords::Both;
    if (book == u"Main Dictionary" || book.startsWith(QStringLiteral("English")))
        return Headwords::English;
    return Headwords::Spanish;
}

// The translations of the rows whose headword is `word` (any case) in the
// books of its language, phrase books too where asked.
inline QStringList builtTranslationsOf(const QString& word, bool english, bool withPhraseBooks = false)
{
    static const QStringList rows =
        readRows(builtDictionaryPath(), QStringLiteral("SELECT b.bookName, d.original, d.translated "
                                                       "FROM Dictionary d, books b WHERE d.myBook=b.RecID"));
    QStringList translations;
    for (const QString& row : rows) {
        const QStringList fields = row.split(u'|');
        const Headwords holds = headwordsOf(fields[0]);
        const bool ofLanguage = holds == (english ? Headwords::English : Headwords::Spanish)
            || (withPhraseBooks && holds == Headwords::Both);
        if (ofLanguage && fields[1].compare(word, Qt::CaseInsensitive) == 0)
            translations << fields.mid(2).join(u'|');
    }
    return translations;
}

} // namespace testsupport
