// EditLinks: adds to a rendered result, after each entry's web-search texts,
// the edit link that opens the modify-entry window for that entry. The
// look-up itself writes none; only the default start-up snapshot holds them.
#pragma once

#include "lookup/LookupResult.h"

namespace EditLinks {

// The edit link's colour as written through the style scrap.
inline const QColor kEditLinkColor(147, 147, 147);

// Inserts "   [" tag "] " (the dictionary name's look) and the link text (the
// edit-link colour) after every run in the web-search colour, shifting the
// runs behind. The "] S" where the tag meets the link is the marker the
// result field counts, so the link text must begin with "S".
void add(LookupResult& result, const QColor& tagColor, const QString& tag, const QString& linkText);

} // namespace EditLinks
