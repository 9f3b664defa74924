// Result face: the serif fallback for a family that is not installed.
#include "ui/ResultFace.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>

namespace ResultFace {

QFont font(const QString& family, int pixelSize)
{
    QFont f;
    f.setFamilies({family});
    // A family that is not installed falls back to a book face, not the
    // desktop's sans-serif.
    f.setStyleHint(QFont::Serif);
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    return f;
}

QFont textFont(const QString& family, int size)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (!family.isEmpty()) {
        f.setFamilies({family});
        f.setStyleHint(QFont::Serif);
    }
    if (size > 0)
        f.setPixelSize(size);
    return f;
}

QString drawnFamily(const QString& family)
{
    return withoutFoundry(QFontInfo(font(family)).family());
}

QString withoutFoundry(const QString& family)
{
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QString name = family;
    name.remove(foundry);
    return name;
}

} // namespace ResultFace
