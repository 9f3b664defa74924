// Project resources cached by id in module variables.
#include "ui/ProjectResources.h"

#include "platform/window/PictureMask.h"
#include "ui/ResourceFile.h"

#include <map>
#include <memory>
#include <optional>

namespace {

// A function-local static is built on first use, so it does not depend on the order in which files
// are initialised. Because each QPixmap sits behind a unique_ptr, it stays at one address while
// the map grows, and pointers handed out stay valid until its entry is erased.
std::map<int, std::unique_ptr<QPixmap>>& pictures()
{
    static std::map<int, std::unique_ptr<QPixmap>> kept;
    return kept;
}

std::optional<QString>& abbreviations()
{
    // The optional tells "not read yet" apart from "read, and empty", so an empty text is not read
    // again.
    static std::optional<QString> kept;
    return kept;
}

// A picture the resource file lacks is not kept, so it is asked for again next time.
QPixmap* picture(int id)
{
    auto& kept = pictures();
    auto found = kept.find(id);
    if (found != kept.end())
        return found->second.get();
    QPixmap loaded = ResourceFile::application()->GetPicture(id);
    if (loaded.isNull())
        return nullptr;
    return kept.emplace(id, std::make_unique<QPixmap>(loaded)).first->second.get();
}

} // namespace

namespace ProjectResources {

QPixmap* UpdatePrefMask() { return picture(173); }
QPixmap* UpdatePrefIcon() { return picture(174); }
QPixmap* UpdateIcon2() { return picture(175); }
QPixmap* AppIconMask() { return picture(176); }
QPixmap* UpdateIcon1() { return picture(177); }
QPixmap* PrefsGeneralIcon() { return picture(190); }
QPixmap* PrefsGeneralMask() { return picture(191); }
QPixmap* icon_miniwindow_mask() { return picture(194); }
QPixmap* icon_iconize_mask() { return picture(195); }
QPixmap* icon_find_clipboard_mask() { return picture(196); }
QPixmap* icon_iconize() { return picture(197); }
QPixmap* icon_miniwindow() { return picture(198); }
QPixmap* icon_find_clipboard() { return picture(199); }
QPixmap* Icona_Tedesco() { return picture(205); }
QPixmap* Icona_Spagnolo() { return picture(206); }
QPixmap* Icona_Italiano() { return picture(207); }

QString EditionPictureName(const QString& editionCode)
{
    // Only the first two characters count. "eg" and "es" choose German and Spanish; anything else,
    // including a code that is short or empty, gives Italian.
    const QString pair = editionCode.left(2);
    if (pair == QLatin1String("eg"))
        return QStringLiteral("Icona_Tedesco");
    if (pair == QLatin1String("es"))
        return QStringLiteral("Icona_Spagnolo");
    return QStringLiteral("Icona_Italiano");
}

QPixmap* EditionPicture(const QString& editionCode)
{
    // Going through the name means the picture and the name EditionPictureName reports can never
    // disagree.
    const QString name = EditionPictureName(editionCode);
    if (name == QLatin1String("Icona_Tedesco"))
        return Icona_Tedesco();
    if (name == QLatin1String("Icona_Spagnolo"))
        return Icona_Spagnolo();
    return Icona_Italiano();
}

QPixmap ProgramIcon(const QString& editionCode)
{
    const QPixmap* picture = EditionPicture(editionCode);
    if (!picture || picture->isNull())
        return {};
    // The mask is drawn into a copy. QPixmap's implicit sharing detaches it, so the kept edition
    // picture, which other callers see, stays unmasked.
    QPixmap icon = *picture;
    DrawMaskInto(&icon, AppIconMask());
    return icon;
}
QPixmap* SplashScreen_ita() { return picture(208); }
QPixmap* SplashScreen_deu() { return picture(209); }
QPixmap* SplashScreen_esp() { return picture(210); }
QPixmap* back_available() { return picture(213); }
QPixmap* back_unavailable() { return picture(214); }
QPixmap* back_forwardmask() { return picture(215); }
QPixmap* forward_available() { return picture(216); }
QPixmap* forward_unavailable() { return picture(218); }
QPixmap* SplashScreen_jap() { return picture(224); }
QPixmap* SpeakerMask() { return picture(229); }
QPixmap* SpeakerPict() { return picture(230); }

QString AbbreviationsLabel()
{
    auto& kept = abbreviations();
    if (!kept)
        kept = ResourceFile::application()->GetResource(QStringLiteral("TEXT"), 168);
    return *kept;
}

void ReleaseSplashScreens()
{
    // Erasing destroys these pixmaps, so pointers obtained earlier for these ids no longer point
    // to live pixmaps. The next accessor call loads a new pixmap at a new address.
    for (const int id : {208, 209, 210, 224})
        pictures().erase(id);
}

void ReleaseAll()
{
    // Every pointer handed out earlier stops pointing to a live pixmap, and the text will be read
    // again on its next request.
    pictures().clear();
    abbreviations().reset();
}

} // namespace ProjectResources
