// A result shown again (Back, Forward, after a word not found, the snapshot at
// the next opening) comes in the face and size the preferences hold now, not
// in those it was made in; the history keeps the style it was stored with. A
// new size or width keeps the entry at the top of the view.
#include "tests/mainwindow/MainWindowFixture.h"

#include "lookup/StyleScrap.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/RecordingDesktop.h"
#include "platform/window/LazyDocumentLayout.h"
#include "tests/support/MainWindowProbe.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <functional>

namespace {

class MainWindowResultLookTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        setLook(16);
        openWindow();
    }

    void setLook(int size)
    {
        prefs->setValue(QStringLiteral("MainWDTextFont"), PrefValue(QStringLiteral("Baskerville")));
        prefs->setValue(QStringLiteral("MainWDTextSize"), PrefValue(qint32(size)));
    }

    // The font the character at `position` of the result is drawn in.
    QFontInfo shownFont(int position) const
    {
        QTextDocument* document = field()->textEditor()->document();
        QTextCursor cursor(document);
        cursor.setPosition(position + 1);
        return QFontInfo(cursor.charFormat().font().resolve(document->defaultFont()));
    }

    // The headword (bold) and its translation (plain) of the entry shown.
    void expectShownAt(int size, const QString& headword, const QString& translation)
    {
        ASSERT_TRUE(field()->Text().contains(headword)) << field()->Text().toStdString();
        const QFontInfo head = shownFont(pos(headword));
        const QFontInfo body = shownFont(pos(translation));
        EXPECT_EQ(head.pixelSize(), size);
        EXPECT_EQ(body.pixelSize(), size);
        EXPECT_TRUE(head.bold()) << "the run keeps its other attributes";
        EXPECT_FALSE(body.bold());
        EXPECT_EQ(field()->styleAt(pos(headword))->color, QColor(0, 0, 255)) << "the match stays blue";
    }

    // The size the shown history entry's own scrap holds.
    int storedSize() const
    {
        const HistoryEntry* entry = probe(window).history().current();
        const auto runs = StyleScrap::decode(entry->scrap.bytes(), entry->text.bytes().size());
        return runs && !runs->isEmpty() ? runs->first().TextSize : -1;
    }
};

TEST_F(MainWindowResultLookTest, AResultShownAgainTakesTheCurrentSize)
{
    RecordingDesktop desktop;
    const struct
    {
        const char* name;
        int size;
        std::function<void()> showAgain;
        const char* headword;
        const char* translation;
    } cases[] = {
        {"Back", 24, [this] { probe(window).historyBack(); }, "apple", "manzana"},
        {"Forward", 36,
         [this] {
             probe(window).historyBack();
             probe(window).historyForward();
         },
         "house", "casa"},
        {"after a word not found", 36, [this] { ASSERT_TRUE(find("zzzz")); }, "house", "casa"},
        {"snapshot at the next opening", 24,
         [this] {
             closeWindow();
             openWindow();
         },
         "house", "casa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLook(16);
        window->updatedPrefs();
        ASSERT_TRUE(find("apple"));
        ASSERT_TRUE(find("house"));
        setLook(c.size);
        window->updatedPrefs();
        c.showAgain();
        expectShownAt(c.size, QString::fromLatin1(c.headword), QString::fromLatin1(c.translation));
        EXPECT_EQ(storedSize(), 16) << "the entry keeps the style it was stored with";
    }
}

} // namespace

namespace {

// Entries enough to scroll through at the larger sizes, each translation
// long enough to wrap at some sizes and not at others.
constexpr const char* kManyEntries =
    "aback\tpor sorpresa, de improviso, desprevenido; tomar a alguien por sorpresa\t\tMain Dictionary\n"
    "abacus\tábaco, marco con cuentas para contar; la parte alta de un capitel\t\tMain Dictionary\n"
    "abandon\tabandonar, dejar, desamparar; el abandono, la desenvoltura\t\tMain Dictionary\n"
    "abase\thumillar, rebajar, degradar a alguien ante los demás\t\tMain Dictionary\n"
    "abate\tdisminuir, menguar, amainar, calmarse; reducir o suprimir\t\tMain Dictionary\n"
    "abbey\tabadía, monasterio o convento regido por un abad o una abadesa\t\tMain Dictionary\n"
    "abbot\tabad, superior de un monasterio de monjes\t\tMain Dictionary\n"
    "abdicate\tabdicar, renunciar al trono o a un derecho o cargo\t\tMain Dictionary\n"
    "abdomen\tabdomen, vientre, la cavidad del cuerpo que contiene las vísceras\t\tMain Dictionary\n"
    "abduct\tsecuestrar, raptar; llevarse a alguien por la fuerza\t\tMain Dictionary\n"
    "abet\tinstigar, incitar, ser cómplice de alguien en un delito\t\tMain Dictionary\n"
    "abhor\taborrecer, detestar, odiar, sentir repugnancia por algo\t\tMain Dictionary\n"
    "abide\tsoportar, tolerar, aguantar; atenerse a, cumplir con\t\tMain Dictionary\n"
    "ability\thabilidad, capacidad, aptitud, talento para hacer algo\t\tMain Dictionary\n"
    "abject\tabyecto, vil, despreciable; miserable, en la peor situación\t\tMain Dictionary\n"
    "ablaze\ten llamas, ardiendo; resplandeciente, lleno de luz o de color\t\tMain Dictionary\n"
    "able\tcapaz, hábil, competente; poder hacer algo, ser capaz de ello\t\tMain Dictionary\n"
    "abnormal\tanormal, irregular, fuera de lo común o de lo esperado\t\tMain Dictionary\n"
    "aboard\ta bordo, en el barco, en el avión, en el tren\t\tMain Dictionary\n"
    "abode\tmorada, domicilio, residencia, la casa donde uno vive\t\tMain Dictionary\n"
    "abolish\tabolir, suprimir, derogar una ley o una costumbre\t\tMain Dictionary\n"
    "abominable\tabominable, detestable, horrible, que merece ser aborrecido\t\tMain Dictionary\n"
    "abomination\tabominación, aborrecimiento; cosa abominable o detestable\t\tMain Dictionary\n"
    "abort\tabortar, interrumpir, suspender un plan o una misión\t\tMain Dictionary\n"
    "abound\tabundar, haber en gran cantidad; estar lleno de algo\t\tMain Dictionary\n"
    "about\tacerca de, sobre, alrededor de; aproximadamente, más o menos\t\tMain Dictionary\n"
    "above\tarriba, encima, por encima de; más arriba, más de lo dicho\t\tMain Dictionary\n";

class MainWindowResultPlaceTest : public MainWindowFixture
{
protected:
    MainWindowResultPlaceTest() : MainWindowFixture(kManyEntries) {}

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        setSize(16);
        openWindow();
    }

    void setSize(int size)
    {
        prefs->setValue(QStringLiteral("MainWDTextFont"), PrefValue(QStringLiteral("Baskerville")));
        prefs->setValue(QStringLiteral("MainWDTextSize"), PrefValue(qint32(size)));
    }

    QTextEdit* area() const { return field()->textEditor(); }

    // Scrolls the paragraph holding the first `piece` of the result to the top.
    int putAtTop(const QString& piece)
    {
        QTextDocument* document = area()->document();
        const QTextBlock block = document->findBlock(pos(piece));
        const qreal top = document->documentLayout()->blockBoundingRect(block).top();
        area()->verticalScrollBar()->setValue(int(std::ceil(top)));
        return block.blockNumber();
    }

    QTextBlock atTop() const { return topOfView().block(); }

    QTextCursor topOfView() const
    {
        return area()->cursorForPosition(QPoint(area()->document()->documentMargin() + 2, 1));
    }

    // Scrolls line `line` of the paragraph holding `piece` to the top; the
    // position that begins it.
    int putLineAtTop(const QString& piece, int line)
    {
        QTextDocument* document = area()->document();
        const QTextBlock block = document->findBlock(pos(piece));
        const qreal top = document->documentLayout()->blockBoundingRect(block).top();
        EXPECT_GT(block.layout()->lineCount(), line) << "the fixture's paragraph wraps";
        const QTextLine wanted = block.layout()->lineAt(line);
        area()->verticalScrollBar()->setValue(int(std::ceil(top + wanted.y())));
        return block.position() + wanted.textStart();
    }

    // The line at the top of the view, as its paragraph and line number.
    static std::pair<int, int> lineOf(const QTextCursor& cursor)
    {
        const QTextBlock block = cursor.block();
        return {block.blockNumber(), block.layout()->lineForTextPosition(cursor.positionInBlock()).lineNumber()};
    }

    // Whether the line at the top of the view holds `position`: the place
    // kept is a character, not only its paragraph.
    bool topLineHolds(int position) const
    {
        QTextCursor at(area()->document());
        at.setPosition(position);
        area()->document()->documentLayout()->blockBoundingRect(at.block());   // laid out
        return lineOf(at) == lineOf(topOfView());
    }
};

// A new text size from the Preferences, or a wider window at a large size,
// leaves the entry that was at the top of the view at the top; counting the
// lines above it would land elsewhere, the lines wrapping at other places.
TEST_F(MainWindowResultPlaceTest, ANewTextSizeOrWidthKeepsTheEntryAtTheTop)
{
    ASSERT_TRUE(find(QStringLiteral("ab")));
    const int abode = putAtTop(QStringLiteral("abode"));
    ASSERT_EQ(atTop().blockNumber(), abode);
    for (const int size : {36, 9, 24, 16}) {
        SCOPED_TRACE(size);
        setSize(size);
        window->updatedPrefs();
        EXPECT_EQ(atTop().blockNumber(), abode) << "at the top: " << atTop().text().toStdString();
    }

    setSize(36);
    window->updatedPrefs();
    putAtTop(QStringLiteral("abode"));
    const int before = field()->width();
    window->resize(1024, window->height());
    QCoreApplication::processEvents();
    ASSERT_GT(field()->width(), before) << "the field widens with the window";
    EXPECT_EQ(atTop().blockNumber(), abode) << "1024 wide, at the top: " << atTop().text().toStdString();

    // A wrapped translation's second line at the top: after each change the
    // line at the top holds the character that began it, not merely some
    // line of its paragraph.
    window->resize(before + window->width() - field()->width(), window->height());
    QCoreApplication::processEvents();
    const QString translation = QStringLiteral("la casa donde uno vive");
    int place = putLineAtTop(translation, 1);
    ASSERT_TRUE(topLineHolds(place));
    ASSERT_GT(place, area()->document()->findBlock(place).position()) << "a line inside its paragraph";
    const struct
    {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"size 24", [this] { setSize(24); window->updatedPrefs(); }},
        {"wider", [this] { window->resize(window->width() + 200, window->height()); }},
        {"size 36", [this] { setSize(36); window->updatedPrefs(); }},
        {"narrower", [this] { window->resize(window->width() - 200, window->height()); }},
        {"size 16", [this] { setSize(16); window->updatedPrefs(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // The character at the top now, as the view stands before the change.
        place = topOfView().position();
        c.change();
        QCoreApplication::processEvents();
        EXPECT_TRUE(topLineHolds(place)) << "at the top: " << atTop().text().toStdString() << ", line "
                                         << lineOf(topOfView()).second;
    }
}

// A new text size lays the result out once, in the new size: the document
// on view is not measured again in the new font only to be thrown away for
// one made in it.
TEST_F(MainWindowResultPlaceTest, ANewTextSizeMeasuresTheResultOnce)
{
    ASSERT_TRUE(find(QStringLiteral("ab")));
    for (const int size : {36, 9, 16}) {
        SCOPED_TRACE(size);
        const quint64 before = LazyDocumentLayout::measuresMade();
        setSize(size);
        window->updatedPrefs();
        QCoreApplication::processEvents();
        EXPECT_EQ(LazyDocumentLayout::measuresMade() - before, 1u);
        EXPECT_EQ(area()->document()->defaultFont().pixelSize(), size);
    }
}

} // namespace
