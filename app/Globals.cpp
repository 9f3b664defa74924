// Globals: the shared helpers and the application-wide variables.
#include "app/Globals.h"

#include "platform/RuntimeException.h"
#include "platform/SpeechMBS.h"
#include "platform/Val.h"
#include "platform/VoiceMBS.h"

#include <QComboBox>
#include <QCoreApplication>
#include <cstring>

namespace Globals {

std::shared_ptr<PrefsIntArray> seldict2;
std::shared_ptr<PrefStringArray> unfoundWord;
QString kStartupFileNAME;
std::shared_ptr<CheckPlugins> tCheckplugins;
QColor colBlue(0, 0, 0);
QColor colGreen(0, 0, 0);
bool valueAbbrevation = false;
bool ExampleVisible = false;

namespace {

// Qt answers the key itself when no translator knows it.
QString localized(const char* key, const char* english)
{
    const QString translated = QCoreApplication::translate("Globals", key);
    return translated == QLatin1String(key) ? QString::fromUtf8(english) : translated;
}

// StrComp mode 0: byte order of the UTF-8 text, case-sensitive.
int strCompBinary(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    const int c = std::memcmp(x.constData(), y.constData(), std::min(x.size(), y.size()));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

// The halving search shared by SortedInsert and SearchWithListSorted: the
// row found, or -1 with lastMid set to where the search ended.
qint32 halvingSearch(const QComboBox* popup, const QString& text, qint32& lastMid)
{
    qint32 low = 0, high = popup->count() - 1;
    lastMid = 0;
    while (low <= high) {
        lastMid = (low + high) / 2;
        const int c = strCompBinary(popup->itemText(lastMid), text);
        if (c == 0)
            return lastMid;
        if (c == 1)
            high = lastMid - 1;
        else
            low = lastMid + 1;
    }
    return -1;
}

} // namespace

QString kAppType2()
{
    return localized("kAppType2", "es902");
}

QString kLangVersion()
{
    return localized("kLangVersion", "English");
}

void setBaseColors()
{
    colBlue = QColor(0, 0, 255);
    colGreen = QColor(0, 180, 0);
}

QString FormatString(const QString& templ, const QString& key, const QString& value)
{
    const QString placeholder = QLatin1Char('%') + key;
    const qsizetype at = templ.indexOf(placeholder);
    if (at < 0)
        return templ;
    QString out = templ;
    return out.replace(at, placeholder.size(), value);
}

void FindAllMatches(RegEx& re, const QByteArray& text, qint32 start, QList<RegExMatch>& matches)
{
    matches.clear();
    qsizetype position = start;
    while (position <= text.size()) {
        std::optional<RegExMatch> match = re.Search(text, static_cast<qint32>(position));
        if (!match)
            break;
        const qsizetype matchStart = match->SubExpressionStartB(0);
        const qsizetype length = match->SubExpressionString(0).size();
        matches.append(*match);
        // An empty match would be found again at the same place forever.
        position = length > 0 ? matchStart + length : RegEx::nextCharacter(text, matchStart);
    }
}

qint32 getVoiceIndex(const SpeechMBS* theSpeech, const std::shared_ptr<VoiceMBS>& voice)
{
    if (!theSpeech || !voice)
        throw NilObjectException(QStringLiteral("getVoiceIndex without a synthesizer or voice"));
    for (qint32 i = 1; i <= theSpeech->VoiceCount(); ++i) {
        const std::shared_ptr<VoiceMBS> candidate = theSpeech->Voice(i);
        if (candidate && candidate->Name().compare(voice->Name(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

void SortedInsert(QComboBox* popup, const QString& text)
{
    if (popup->count() == 0)
        popup->addItem(text);
    qint32 mid = 0;
    if (halvingSearch(popup, text, mid) >= 0)
        return;
    if (strCompBinary(popup->itemText(mid), text) == 1)
        popup->insertItem(mid, text);
    else
        popup->insertItem(mid + 1, text);
}

qint32 SearchWithListSorted(const QComboBox* popup, const QString& text)
{
    qint32 mid = 0;
    return halvingSearch(popup, text, mid);
}

qint32 Search(const QComboBox* popup, const QString& text)
{
    for (qint32 i = 0; i < popup->count(); ++i)
        if (popup->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

qint32 CInt(const QString& text)
{
    return ClampToInt32(Val(text));
}

} // namespace Globals
