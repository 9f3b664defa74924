// Every match of a RegEx in a text, as the look-up's highlighting needs them.
#pragma once

#include "platform/core/RegEx.h"

#include <QByteArray>
#include <QList>

// Every match of re in text from byte start on, in text order, each search
// starting where the previous match ended (one character on after an empty match).
void FindAllMatches(RegEx& re, const QByteArray& text, qint32 start, QList<RegExMatch>& matches);
