// AppTypeConst: edition code to names, product tag and version.
#include "app/AppTypeConst.h"

#include "app/Globals.h"
#include "platform/core/RegEx.h"
#include "ui/Locales.h"
#include "ui/ProjectResources.h"

// Hands the build's edition code to the string constructor, so every default-built instance in one
// build holds the same values.
AppTypeConst::AppTypeConst()
    : AppTypeConst(buildEdition())
{
}

AppTypeConst::AppTypeConst(const QString& editionCode)
{
    // Only the first two characters pick the languages, and everything after them is the version;
    // "es902" gives source "e", target "s", version "902", and a code of two characters or fewer
    // gives an empty version.
    const bool japaneseEnglish = editionCode.left(2) == QLatin1String("je");
    const QString source = editionCode.mid(0, 1);
    const QString target = editionCode.mid(1, 1);

    version = editionCode.mid(2);
    versionCheckingTag = editionCode.left(2) + QStringLiteral("dictionary");
    originalLanguage = getLanguageName(source);
    originalLanguageE = getLanguageNameE(source);
    if (japaneseEnglish) {
        // This edition names its target language in English in every interface language.
        translatedLanguage = QStringLiteral("English");
        translatedLanguageE = QStringLiteral("English");
    } else {
        translatedLanguage = getLanguageName(target);
        translatedLanguageE = getLanguageNameE(target);
    }
    // Built from the English names so the data folder names stay the same whatever the interface
    // language; an unknown letter leaves its side empty, as in "-Spanish".
    DictTypeE = originalLanguageE + QLatin1Char('-') + translatedLanguageE;
    const QString pair = originalLanguage + QLatin1Char('-') + translatedLanguage;
    const QString pattern = japaneseEnglish ? Locales::kNameDictionaryJE() : Locales::kNameDictionary();
    // The localized pair fills the pattern's "l" placeholder, so the name follows the interface
    // language while DictTypeE does not.
    ApplicationName = Globals::FormatString(pattern, QStringLiteral("l"), pair);
}

QString AppTypeConst::buildEdition()
{
    return QStringLiteral(DICT_EDITION);
}

QString AppTypeConst::addAppName(const QString& text) const
{
    return Globals::FormatString(text, QStringLiteral("a"), ApplicationName);
}

// The whole string must equal one lowercase letter, so "I" or "it" gives the empty string.
QString AppTypeConst::getLanguageName(const QString& letter)
{
    if (letter == QLatin1String("i"))
        return Locales::kLangItalian();
    if (letter == QLatin1String("e"))
        return Locales::kLangEnglish();
    if (letter == QLatin1String("s"))
        return Locales::kLangSpanish();
    if (letter == QLatin1String("g"))
        return Locales::kLangGerman();
    if (letter == QLatin1String("j"))
        return Locales::kLangJapanese();
    return {};
}

QString AppTypeConst::getLanguageNameE(const QString& letter)
{
    if (letter == QLatin1String("i"))
        return QStringLiteral("Italian");
    if (letter == QLatin1String("e"))
        return QStringLiteral("English");
    if (letter == QLatin1String("s"))
        return QStringLiteral("Spanish");
    if (letter == QLatin1String("g"))
        return QStringLiteral("German");
    if (letter == QLatin1String("j"))
        return QStringLiteral("Japanese");
    return {};
}

QString AppTypeConst::getAbbreviations() const
{
    // The tag comes from Globals::kAppType2() rather than from this instance's edition code, plus
    // the lowercased first letter of the interface language's name.
    const QString tag = Globals::kAppType2().left(2) + Locales::kLangCurrent2().left(1).toLower();
    RegEx re;
    // "[^<]+" needs at least one character and stops at the first "<", so an empty legend or one
    // holding markup does not match and gives "".
    re.SearchPattern = QLatin1Char('<') + tag + QStringLiteral(">([^<]+)</") + tag + QLatin1Char('>');
    const auto match = re.Search(ProjectResources::AbbreviationsLabel().toUtf8());
    if (!match)
        return {};
    return QString::fromUtf8(match->SubExpressionString(1));
}
