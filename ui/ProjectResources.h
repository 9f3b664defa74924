// Project resources: one accessor per picture and one for the abbreviation
// text, each fetched from the resource file on first use and kept for the run.
#pragma once

#include <QPixmap>
#include <QString>

namespace ProjectResources {

// Each answers the same picture object every time (nullptr while the resource
// file has none), so a change one caller makes is seen by all later callers.
QPixmap* UpdatePrefMask();         // 173
QPixmap* UpdatePrefIcon();         // 174
QPixmap* UpdateIcon2();            // 175
QPixmap* AppIconMask();            // 176
QPixmap* UpdateIcon1();            // 177
QPixmap* PrefsGeneralIcon();       // 190
QPixmap* PrefsGeneralMask();       // 191
QPixmap* icon_miniwindow_mask();   // 194
QPixmap* icon_iconize_mask();      // 195
QPixmap* icon_find_clipboard_mask(); // 196
QPixmap* icon_iconize();           // 197
QPixmap* icon_miniwindow();        // 198
QPixmap* icon_find_clipboard();    // 199
QPixmap* Icona_Tedesco();          // 205
QPixmap* Icona_Spagnolo();         // 206
QPixmap* Icona_Italiano();         // 207
QPixmap* SplashScreen_ita();       // 208
QPixmap* SplashScreen_deu();       // 209
QPixmap* SplashScreen_esp();       // 210
QPixmap* back_available();         // 213
QPixmap* back_unavailable();       // 214
QPixmap* back_forwardmask();       // 215
QPixmap* forward_available();      // 216
QPixmap* forward_unavailable();    // 218
QPixmap* SplashScreen_jap();       // 224
QPixmap* SpeakerMask();            // 229
QPixmap* SpeakerPict();            // 230

// The edition's product picture: "Icona_Spagnolo" for the Spanish editions,
// "Icona_Tedesco" for the German ones, else "Icona_Italiano" (the Japanese
// edition has none of its own). Its name, as the update window asks for it.
QString EditionPictureName(const QString& editionCode);
QPixmap* EditionPicture(const QString& editionCode);

// The program's icon: the edition's product picture through the icon mask,
// transparent outside; null when the edition has no picture. The windows
// carry it, and dict-icon writes it for the desktop entry.
QPixmap ProgramIcon(const QString& editionCode);

// The "TEXT" resource 168: the abbreviation legends, one <tag>label</tag>
// element per edition and interface language. Read once, even when empty.
QString AbbreviationsLabel();

// Drops the kept splash pictures (ita, deu, esp, jap), 1.3 MB held for
// nothing once the splash has gone; a later call reads them again. Only
// while no window shows them.
void ReleaseSplashScreens();

// Drops every kept picture and the text; the program calls it when its event
// loop has ended, while pictures can still be destroyed.
void ReleaseAll();

} // namespace ProjectResources
