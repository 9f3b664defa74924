// Globals: helpers and application-wide variables shared by several
// subsystems (text substitution, all matches of a RegEx, voice index, sorted
// popups, text to integer), set by the start-up and read by the windows.
#pragma once

#include "platform/RegEx.h"
#include "prefs/PrefStringArray.h"
#include "prefs/PrefsIntArray.h"

#include <QColor>
#include <QList>
#include <QString>
#include <memory>

class CheckPlugins;
class QComboBox;
class SpeechMBS;
class VoiceMBS;

namespace Globals {

// Selected dictionaries' record IDs (empty = all) and the words not found;
// on a later run these are the very objects the preferences store holds.
extern std::shared_ptr<PrefsIntArray> seldict2;
extern std::shared_ptr<PrefStringArray> unfoundWord;
extern QString kStartupFileNAME;
// Keeps the post-start-up refresh alive; its owner creates it.
extern std::shared_ptr<CheckPlugins> tCheckplugins;
extern QColor colBlue;
extern QColor colGreen;
extern bool valueAbbrevation;
extern bool ExampleVisible;

// Edition code and interface-language folder name, localized (context "Globals").
QString kAppType2();
QString kLangVersion();

void setBaseColors();

// template with the first "%" + key replaced by value; later ones stay.
QString FormatString(const QString& templ, const QString& key, const QString& value);

// Every match of re in text from byte start on, in text order, each search
// starting where the previous match ended (one character on after an empty match).
void FindAllMatches(RegEx& re, const QByteArray& text, qint32 start, QList<RegExMatch>& matches);

// 1-based number of voice among theSpeech's voices by name, 0 when absent.
// theSpeech stands for the application's synthesizer; null raises
// NilObjectException.
qint32 getVoiceIndex(const SpeechMBS* theSpeech, const std::shared_ptr<VoiceMBS>& voice);

// For a popup whose rows are in ascending byte order (case-sensitive):
// inserts text in its place unless present; finds it by halving (-1 when absent).
void SortedInsert(QComboBox* popup, const QString& text);
qint32 SearchWithListSorted(const QComboBox* popup, const QString& text);
// First row equal to text ignoring letter case, -1 when none.
qint32 Search(const QComboBox* popup, const QString& text);

// The leading number of text as Int32 (fraction dropped), 0 when none.
qint32 CInt(const QString& text);

} // namespace Globals
