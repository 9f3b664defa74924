// What one look-up needs, read on the GUI thread when it starts, so the
// query and the rendering can run anywhere without touching a window.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

struct LookupRequest {
    QString typedText;              // the search field's text, as typed
    int kind = 0;                   // the search-kind popup's row, 0 to 3
    QList<qint32> dictionaryIds;    // selected dictionaries; empty means all

    QString fontName;               // "MainWDTextFont"
    qint32 fontSize = 0;            // "MainWDTextSize"
    int lineHeight = 0;             // of that font, for the style scrap
    int ascent = 0;

    QColor blue = QColor(0, 0, 255);     // the result's highlight colour
    QColor green = QColor(0, 180, 0);    // the dictionary-name colour

    // Texts of the result in the interface language; the program gives its
    // own (lookup/ holds no interface texts), these English ones stand in.
    QString googleSearch = QStringLiteral("Google");
    QString imagesSearch = QStringLiteral("Images");
    QString phraseBookCaption = QStringLiteral("Phrase Book");
    QString mainDictionaryCaption = QStringLiteral("Main Dictionary");

    // The result font with its measured metrics.
    void setResultLook(const QString& font, qint32 size);
};
