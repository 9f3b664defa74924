// Project resources: pictures kept after the first read, missing ones asked for
// again, the build's pictures equal to the drawn ones, the splash pictures
// released, the text read once, masks that cover their pictures, the file types.
#include "app/FileTypes.h"
#include "tests/support/ResourceFileStandIn.h"
#include "ui/ProjectPictures.h"
#include "ui/ProjectResources.h"
#include "ui/ResourceFile.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Counts the reads and can lack a picture or the text.
class CountingResourceFile : public ResourceFile {
public:
    // Counts the request for every id before deciding, so a withheld picture still counts as a
    // read; the id in missingPicture gets a null pixmap and every other id goes to the base class.
    QPixmap GetPicture(int id) override
    {
        ++pictureReads[id];
        return id == missingPicture ? QPixmap() : ResourceFile::GetPicture(id);
    }
    // Counts every text request, empty answers included, so a test can tell whether an empty
    // result was cached or asked for again.
    QString GetResource(const QString& type, int id) override
    {
        ++textReads;
        return emptyText ? QString() : ResourceFile::GetResource(type, id);
    }

    // Reads per picture id; operator[] yields 0 for an id never read, so tests may index ids that
    // were never requested.
    std::map<int, int> pictureReads;
    int textReads = 0;
    // Left at -1 unless a test sets it; only the id stored here comes back null.
    int missingPicture = -1;
    bool emptyText = false;
};

using ProjectResourcesTest = WithResourceFile<CountingResourceFile>;

// One row per ProjectResources accessor: the id it must read through the file and the size its
// pixmap must have once read.
struct PictureCase {
    const char* name;
    QPixmap* (*accessor)();
    int id;
    QSize size;
};

// Sorted by id; the sizes are 32x32, 64x64 and 495x219, the last for the four SplashScreen
// accessors.
const PictureCase kPictures[] = {
    {"UpdatePrefMask", ProjectResources::UpdatePrefMask, 173, {32, 32}},
    {"UpdatePrefIcon", ProjectResources::UpdatePrefIcon, 174, {32, 32}},
    {"UpdateIcon2", ProjectResources::UpdateIcon2, 175, {64, 64}},
    {"AppIconMask", ProjectResources::AppIconMask, 176, {64, 64}},
    {"UpdateIcon1", ProjectResources::UpdateIcon1, 177, {64, 64}},
    {"PrefsGeneralIcon", ProjectResources::PrefsGeneralIcon, 190, {32, 32}},
    {"PrefsGeneralMask", ProjectResources::PrefsGeneralMask, 191, {32, 32}},
    {"icon_miniwindow_mask", ProjectResources::icon_miniwindow_mask, 194, {32, 32}},
    {"icon_iconize_mask", ProjectResources::icon_iconize_mask, 195, {32, 32}},
    {"icon_find_clipboard_mask", ProjectResources::icon_find_clipboard_mask, 196, {32, 32}},
    {"icon_iconize", ProjectResources::icon_iconize, 197, {32, 32}},
    {"icon_miniwindow", ProjectResources::icon_miniwindow, 198, {32, 32}},
    {"icon_find_clipboard", ProjectResources::icon_find_clipboard, 199, {32, 32}},
    {"Icona_Tedesco", ProjectResources::Icona_Tedesco, 205, {64, 64}},
    {"Icona_Spagnolo", ProjectResources::Icona_Spagnolo, 206, {64, 64}},
    {"Icona_Italiano", ProjectResources::Icona_Italiano, 207, {64, 64}},
    {"SplashScreen_ita", ProjectResources::SplashScreen_ita, 208, {495, 219}},
    {"SplashScreen_deu", ProjectResources::SplashScreen_deu, 209, {495, 219}},
    {"SplashScreen_esp", ProjectResources::SplashScreen_esp, 210, {495, 219}},
    {"back_available", ProjectResources::back_available, 213, {32, 32}},
    {"back_unavailable", ProjectResources::back_unavailable, 214, {32, 32}},
    {"back_forwardmask", ProjectResources::back_forwardmask, 215, {32, 32}},
    {"forward_available", ProjectResources::forward_available, 216, {32, 32}},
    {"forward_unavailable", ProjectResources::forward_unavailable, 218, {32, 32}},
    {"SplashScreen_jap", ProjectResources::SplashScreen_jap, 224, {495, 219}},
    {"SpeakerMask", ProjectResources::SpeakerMask, 229, {32, 32}},
    {"SpeakerPict", ProjectResources::SpeakerPict, 230, {32, 32}},
};

TEST_F(ProjectResourcesTest, EachPictureIsReadOnceAndHandedOutAsTheSameObject)
{
    // A second call must give the same pointer and leave the read count at 1: the first call
    // caches the pixmap and later calls never reach the file.
    for (const auto& c : kPictures) {
        QPixmap* first = c.accessor();
        // ASSERT ends the test on null, since the size check below dereferences the pointer.
        ASSERT_NE(first, nullptr) << c.name;
        EXPECT_EQ(first->size(), c.size) << c.name;
        EXPECT_EQ(c.accessor(), first) << c.name;
        EXPECT_EQ(file.pictureReads[c.id], 1) << c.name;
    }
}

// The pictures with text come compiled in, drawn by the build: the very
// pixels the drawing code makes here.
TEST_F(ProjectResourcesTest, ThePicturesDrawnByTheBuildEqualTheDrawnOnes)
{
    // The ids of the four SplashScreen accessors in kPictures.
    for (const int id : {208, 209, 210, 224}) {
        const QImage compiled = ResourceFile::application()->GetPicture(id).toImage();
        const QImage drawn = ProjectPictures::draw(id).toImage();
        ASSERT_FALSE(compiled.isNull()) << id;
        // Both sides are converted to ARGB32 first, so a difference in stored pixel format alone
        // cannot fail the comparison.
        EXPECT_EQ(compiled.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32))
            << id;
    }
}

// ReleaseSplashScreens drops only the splash cache: id 210 is read twice, before and after the
// release, while 206 is read once and keeps its pointer.
TEST_F(ProjectResourcesTest, ReleasedSplashPicturesAreReadAgainAndTheOthersKept)
{
    // A non-splash picture is cached before the release so its pointer can be compared afterwards.
    QPixmap* icon = ProjectResources::Icona_Spagnolo();
    ProjectResources::SplashScreen_esp();
    ProjectResources::SplashScreen_ita();
    ProjectResources::ReleaseSplashScreens();
    EXPECT_EQ(ProjectResources::Icona_Spagnolo(), icon);
    ASSERT_NE(ProjectResources::SplashScreen_esp(), nullptr);
    EXPECT_EQ(file.pictureReads[210], 2);
    EXPECT_EQ(file.pictureReads[206], 1);
    EXPECT_EQ(ProjectResources::SplashScreen_esp()->size(), QSize(495, 219));
}

// The accessor hands out the cached pixmap itself, so filling it through one caller's pointer
// changes pixel (10, 10) for every later caller.
TEST_F(ProjectResourcesTest, AChangeToAPictureIsSeenByLaterCallers)
{
    QPixmap* icon = ProjectResources::Icona_Italiano();
    ASSERT_NE(icon, nullptr);
    icon->fill(Qt::red);
    EXPECT_EQ(ProjectResources::Icona_Italiano()->toImage().pixelColor(10, 10), QColor(Qt::red));
}

// Each edition string gives a picture name and the same pointer the named accessor returns;
// "je902" and "ei902" share one picture.
TEST_F(ProjectResourcesTest, EachEditionHasTheProductPictureOfItsLanguage)
{
    const struct
    {
        const char* edition;
        const char* name;
        QPixmap* (*accessor)();
    } rows[] = {
        {"es902", "Icona_Spagnolo", ProjectResources::Icona_Spagnolo},
        {"eg902", "Icona_Tedesco", ProjectResources::Icona_Tedesco},
        {"ei902", "Icona_Italiano", ProjectResources::Icona_Italiano},
        {"je902", "Icona_Italiano", ProjectResources::Icona_Italiano},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ProjectResources::EditionPictureName(QLatin1String(r.edition)), QLatin1String(r.name)) << r.edition;
        EXPECT_EQ(ProjectResources::EditionPicture(QLatin1String(r.edition)), r.accessor()) << r.edition;
    }
}

// A null read is not cached: each call asks the file again, giving two reads of 206, and both
// calls return nullptr.
TEST_F(ProjectResourcesTest, AMissingPictureIsAskedForAgainEachTime)
{
    file.missingPicture = 206;
    EXPECT_EQ(ProjectResources::Icona_Spagnolo(), nullptr);
    EXPECT_EQ(ProjectResources::Icona_Spagnolo(), nullptr);
    EXPECT_EQ(file.pictureReads[206], 2);
}

// Unlike a missing picture, an empty text is cached: two calls make one read.
TEST_F(ProjectResourcesTest, TheTextIsReadOnceEvenWhenEmpty)
{
    file.emptyText = true;
    EXPECT_EQ(ProjectResources::AbbreviationsLabel(), QString());
    EXPECT_EQ(ProjectResources::AbbreviationsLabel(), QString());
    EXPECT_EQ(file.textReads, 1);
}

// The label holds one legend per tag, each line ended by a bare '\r' with no '\n' anywhere, and
// each of the seven tags opens exactly once.
TEST_F(ProjectResourcesTest, AbbreviationTextHoldsTaggedLegendsWithCrBreaks)
{
    const QString text = ProjectResources::AbbreviationsLabel();
    EXPECT_TRUE(text.contains("<ese>n. = noun\rv. = verb\r")) << text.left(60).toStdString();
    EXPECT_TRUE(text.contains("</ese>"));
    EXPECT_FALSE(text.contains('\n'));
    for (const char* tag : {"ese", "ess", "eie", "eii", "ege", "egg", "jee"})
        EXPECT_EQ(text.count(QStringLiteral("<%1>").arg(tag)), 1) << tag;
}

// Share of the picture's visible pixels that its mask would hide.
double hiddenShare(const QPixmap& picture, const QPixmap& mask)
{
    // Both images go to ARGB32 so qAlpha and qGray read every pixel the same way, whatever format
    // the pixmaps hold.
    const QImage p = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage m = mask.toImage().convertToFormat(QImage::Format_ARGB32);
    int visible = 0, hidden = 0;
    // Only pixels with alpha above 200 count as visible; a visible pixel counts as hidden when the
    // mask's gray at the same spot exceeds 128. Example: 400 visible pixels, 6 on light mask
    // pixels, give 6 / 400 = 0.015.
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (qAlpha(p.pixel(x, y)) > 200) {
                ++visible;
                if (qGray(m.pixel(x, y)) > 128)
                    ++hidden;
            }
    // A picture with no visible pixel scores 1.0, which fails the 0.02 limit, so a blank picture
    // never passes as covered.
    return visible ? double(hidden) / visible : 1.0;
}

TEST_F(ProjectResourcesTest, MasksCoverTheirPictures)
{
    struct Pair {
        const char* name;
        QPixmap* (*picture)();
        QPixmap* (*mask)();
    };
    // Masks may serve several pictures: AppIconMask covers two product pictures and
    // back_forwardmask covers both arrows; each mask may hide under 2% of its picture's visible
    // pixels.
    const Pair pairs[] = {
        {"UpdatePrefIcon", ProjectResources::UpdatePrefIcon, ProjectResources::UpdatePrefMask},
        {"PrefsGeneralIcon", ProjectResources::PrefsGeneralIcon, ProjectResources::PrefsGeneralMask},
        {"icon_miniwindow", ProjectResources::icon_miniwindow, ProjectResources::icon_miniwindow_mask},
        {"icon_iconize", ProjectResources::icon_iconize, ProjectResources::icon_iconize_mask},
        {"icon_find_clipboard", ProjectResources::icon_find_clipboard, ProjectResources::icon_find_clipboard_mask},
        {"Icona_Spagnolo", ProjectResources::Icona_Spagnolo, ProjectResources::AppIconMask},
        {"Icona_Italiano", ProjectResources::Icona_Italiano, ProjectResources::AppIconMask},
        {"back_available", ProjectResources::back_available, ProjectResources::back_forwardmask},
        {"forward_unavailable", ProjectResources::forward_unavailable, ProjectResources::back_forwardmask},
        {"SpeakerPict", ProjectResources::SpeakerPict, ProjectResources::SpeakerMask},
    };
    for (const auto& pair : pairs)
        EXPECT_LT(hiddenShare(*pair.picture(), *pair.mask()), 0.02) << pair.name;
}

// Without the fixture these checks use ResourceFile::application() itself: kLinkCursor gives the
// pointing hand, cursor 1 the arrow, and picture 1 and TEXT 169 come back null and empty.
TEST(ResourceFile, LinkCursorIsThePointingHand)
{
    EXPECT_EQ(ResourceFile::application()->getCursor(ResourceFile::kLinkCursor).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ResourceFile::application()->getCursor(1).shape(), Qt::ArrowCursor);
    EXPECT_TRUE(ResourceFile::application()->GetPicture(1).isNull());
    EXPECT_TRUE(ResourceFile::application()->GetResource("TEXT", 169).isEmpty());
}

TEST(FileTypes, FourTypesDeclaredInTableOrder)
{
    // Initialize fills the four static FileType pointers; each must be registered, with a
    // semicolon-separated extension list and four-character type and creator codes.
    FileTypes::Initialize();
    struct Row {
        const FileType* type;
        const char* name;
        const char* extensions;
        const char* macType;
        const char* creator;
    };
    const Row rows[] = {
        {FileTypes::pUntitledType.get(), "", ".prefs;.pref;.inf", "pref", "ZI1z"},
        {FileTypes::pVirtualvolumeData.get(), "virtualvolume/data", "", "bina", ""},
        {FileTypes::pDictionaryStartupData.get(), "Dictionary/StartupData", "", "stdt", "ZI1z"},
        {FileTypes::pTextTabSeparatedValues.get(), "text/tab-separated-values", ".tsv", "TEXT", "????"},
    };
    for (const auto& r : rows) {
        ASSERT_NE(r.type, nullptr) << r.name;
        EXPECT_EQ(r.type->Name, r.name);
        EXPECT_EQ(r.type->Extensions, r.extensions) << r.name;
        EXPECT_EQ(r.type->MacType, r.macType) << r.name;
        EXPECT_EQ(r.type->MacCreator, r.creator) << r.name;
        EXPECT_TRUE(r.type->registered) << r.name;
    }
    // Release resets the pointers, checked on pUntitledType, so later tests start with no types
    // declared.
    FileTypes::Release();
    EXPECT_EQ(FileTypes::pUntitledType, nullptr);
}

} // namespace
