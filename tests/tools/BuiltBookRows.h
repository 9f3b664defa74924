// The rows of the dictionary the set-up imports, read by the importer's own
// table of books: the translations a learner finds under a headword.
#pragma once

#include "tests/support/BuiltDictionary.h"
#include "tools/importer/Books.h"

#include <QStringList>
#include <gtest/gtest.h>

// The translations of the rows whose headword is `word` (any case) in the
// books of words of `language`, and in the phrase books where asked.
inline QStringList builtTranslationsOf(const QString& word, Language language, bool withPhraseBooks = false)
{
    static const QStringList rows =
        readRows(testsupport::builtDictionaryPath(), QStringLiteral("SELECT b.bookName, d.original, d.translated "
                                                                    "FROM Dictionary d, books b WHERE d.myBook=b.RecID"));
    QStringList translations;
    for (const QString& row : rows) {
        const QStringList fields = row.split(u'|');
        const Book* book = bookNamed(fields[0]);
        if (!book) {
            ADD_FAILURE() << "no such book: " << fields[0].toStdString();
            continue;
        }
        const bool ofLanguage = book->language ? *book->language == language : withPhraseBooks;
        if (ofLanguage && fields[1].compare(word, Qt::CaseInsensitive) == 0)
            translations << fields.mid(2).join(u'|');
    }
    return translations;
}
