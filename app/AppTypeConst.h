// AppTypeConst: every edition-dependent string, computed once from the edition
// code fixed at build time ("es902": English-Spanish, version 902).
#pragma once

#include <QString>

class AppTypeConst {
public:
    // The build's edition code.
    AppTypeConst();
    // Any edition code: two language letters, then the version part.
    explicit AppTypeConst(const QString& editionCode);

    // Set by the constructor and never changed afterwards.
    QString ApplicationName;     // "English-Spanish Dictionary", in the interface language
    QString versionCheckingTag;  // "esdictionary"
    QString version;             // "902"
    QString originalLanguage;    // source language, in the interface language
    QString translatedLanguage;  // target language, in the interface language
    QString originalLanguageE;   // "English"
    QString translatedLanguageE; // "Spanish"
    QString DictTypeE;           // "English-Spanish", names the data folders

    // text with its first "%a" replaced by ApplicationName.
    QString addAppName(const QString& text) const;
    // Name of the language with the letter (i, e, s, g, j), localized or in
    // English; "" for any other letter.
    static QString getLanguageName(const QString& letter);
    static QString getLanguageNameE(const QString& letter);
    // The edition's abbreviation legend for the interface language, taken from
    // the project text; "" when it has none.
    QString getAbbreviations() const;

    // The build's edition code (the DICT_EDITION option).
    static QString buildEdition();
};
