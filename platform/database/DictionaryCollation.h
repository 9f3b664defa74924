// DictionaryCollation: the order of text in ORDER BY, as a dictionary reader
// expects it: letters compared without case and accents first ("ábaco"
// next to "abad", "Adam" next to "adamant"), then byte order to break ties.
#pragma once

#include <QByteArrayView>

struct sqlite3;

// <0, 0 or >0 as UTF-8 text a sorts before, with or after b.
int compareDictionaryOrder(QByteArrayView a, QByteArrayView b);

// Registers the collation under kDictionaryCollation; returns an SQLite
// result code.
int registerDictionaryCollation(sqlite3* db);
