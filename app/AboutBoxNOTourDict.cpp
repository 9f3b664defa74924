// The Japanese-English About window's own design values.
#include "app/AboutBoxNOTourDict.h"

#include "ui/Locales.h"
#include "ui/ProjectResources.h"

#include <QLabel>

AboutBox::Variant AboutBoxNOTourDict::Design() const
{
    // Same size and control positions as the base class's data-sources design, but with this
    // edition's picture. canvasOpens is false, so no Open handler is bound and the picture is
    // never swapped.
    return {393, ProjectResources::SplashScreen_jap(), false, 428, 353, 273};
}

void AboutBoxNOTourDict::CreateExtraControls()
{
    auto* notice = CreateControl<QLabel>({.name = QStringLiteral("text"), .index = 2, .left = 30, .top = 297,
                                          .width = 466, .height = 44, .text = Locales::kAboutBoxWDCopryrightTEXT(),
                                          .textFont = QStringLiteral("SmallSystem"), .textSize = 10,
                                          .textColor = QColor(0, 0, 0), .multiLine = true});
    // Bound like the other text labels; text_Open changes only Index 1, so this notice keeps its
    // localized text.
    BindOpen(notice, [this](QObject* l) { text_Open(l); });
}
