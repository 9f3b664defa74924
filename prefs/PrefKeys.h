// The names the preferences file stores its values under: one list for every
// folder that reads or writes them, so a key is spelt once.
#pragma once

#include <QString>

namespace PrefKeys {

// The main window.
inline const QString WINheight = QStringLiteral("WINheight");
inline const QString WINwidth = QStringLiteral("WINwidth");
inline const QString WINleft = QStringLiteral("WINleft");
inline const QString WINtop = QStringLiteral("WINtop");
inline const QString WINshowAbbr = QStringLiteral("WINshowAbbr");
inline const QString WINkindOfSearch = QStringLiteral("WINkindOfSearch");
inline const QString selectedDictionaries = QStringLiteral("selectedDictionaries");
inline const QString ICONleft = QStringLiteral("ICONleft");
inline const QString ICONtop = QStringLiteral("ICONtop");

// The result's look and speech.
inline const QString MainWDTextFont = QStringLiteral("MainWDTextFont");
inline const QString MainWDTextSize = QStringLiteral("MainWDTextSize");
inline const QString VOICEindex = QStringLiteral("VOICEindex");
inline const QString VOICErate = QStringLiteral("VOICErate");

// Update checks and the preferences window.
inline const QString AutoCheckForUpdates = QStringLiteral("AutoCheckForUpdates");
inline const QString LastUpdateCheck = QStringLiteral("LastUpdateCheck");
inline const QString LastPanel = QStringLiteral("LastPanel");

// The suggestion windows' places.
inline const QString NewEntryTOP = QStringLiteral("NewEntryTOP");
inline const QString NewEntryLEFT = QStringLiteral("NewEntryLEFT");
inline const QString NewEntryExampleTOP = QStringLiteral("NewEntryExampleTOP");
inline const QString NewEntryExampleLEFT = QStringLiteral("NewEntryExampleLEFT");
inline const QString UnfoundedWords = QStringLiteral("UnfoundedWords");
inline const QString UnfoundedWordsTOP = QStringLiteral("UnfoundedWordsTOP");
inline const QString UnfoundedWordsLEFT = QStringLiteral("UnfoundedWordsLEFT");
inline const QString UnfoundedWordsWIDTH = QStringLiteral("UnfoundedWordsWIDTH");
inline const QString UnfoundedWordsHEIGHT = QStringLiteral("UnfoundedWordsHEIGHT");

} // namespace PrefKeys
