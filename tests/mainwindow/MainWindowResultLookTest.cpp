// A result shown again (Back, Forward, after a word not found, the snapshot at
// the next opening) comes in the face and size the preferences hold now, not
// in those it was made in; the history keeps the style it was stored with.
#include "tests/mainwindow/MainWindowFixture.h"

#include "lookup/StyleScrap.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/RecordingDesktop.h"
#include "tests/support/MainWindowProbe.h"

#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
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
