// The dictionary chooser after its refresh: fixed rows, the dictionary list
// with "-" as a separator, row tags, and the row shown for the selected
// dictionaries, which the refresh never changes.
#include "app/Globals.h"
#include "lookup/EIdb.h"
#include "mainwindow/MainWindow.h"
#include "tests/support/FixtureDatabase.h"
#include "ui/SafePopupMenu.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// RecIDs in order of first appearance: Main Dictionary 1, Phrase Book 2, Slang 3, Business 4.
const char* const kFixture = "casa\thouse\t\tMain Dictionary\n"
                             "en casa\tat home\t\tPhrase Book\n"
                             "chabola\tshack\t\tSlang\n"
                             "factura\tinvoice\t\tBusiness\n";

bool isSeparator(const QComboBox* pop, int row)
{
    return pop->itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

class DictionaryChooserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = buildFixtureDatabase(dir, QString::fromLatin1(kFixture));
        ASSERT_FALSE(path.isEmpty());
        Globals::seldict2 = std::make_shared<PrefsIntArray>();
        window = Window::New<MainWindow>();
        // The window's open event opens its database on this file.
        window->context.percorsoDB = FolderItem(path);
        window->Show();
    }
    void TearDown() override
    {
        delete window;
        Globals::seldict2.reset();
    }
    QTemporaryDir dir;
    MainWindow* window = nullptr;
};

TEST_F(DictionaryChooserTest, RowsComeFromTheListWithItsSeparator)
{
    SafePopupMenu* pop = window->chooseDictFilePOP();
    EXPECT_EQ(pop->count(), 0) << "no rows until the refresh";
    window->updateChooseDictFilePOP();

    struct Row
    {
        const char* text;   // nullptr: a separator
        int tag;            // 0: none
    };
    const Row rows[] = {{"all the dictionaries", 0}, {nullptr, 0},      {"some dictionaries", 0},
                        {nullptr, 0},                {"Phrase Book", 2}, {"Main Dictionary", 1},
                        {nullptr, 0},                {"Business", 4},    {"Slang", 3}};
    ASSERT_EQ(pop->count(), int(std::size(rows)));
    for (int row = 0; row < pop->count(); ++row) {
        SCOPED_TRACE(row);
        if (!rows[row].text) {
            EXPECT_TRUE(isSeparator(pop, row));
            continue;
        }
        EXPECT_FALSE(isSeparator(pop, row));
        EXPECT_EQ(pop->itemText(row), QString::fromLatin1(rows[row].text));
        EXPECT_EQ(pop->itemData(row).isValid(), rows[row].tag != 0);
        if (rows[row].tag)
            EXPECT_EQ(pop->itemData(row).toInt(), rows[row].tag);
    }
    EXPECT_EQ(pop->ListIndex(), 0);
}

TEST_F(DictionaryChooserTest, ShownRowFollowsTheSelectedDictionariesWithoutChangingThem)
{
    struct Case
    {
        QList<qint32> selected;
        int row;
    };
    const Case cases[] = {
        {{}, 0},        // all
        {{3}, 8},       // Slang
        {{2}, 4},       // Phrase Book
        {{99}, 0},      // an ID no row has
        {{1, 4}, 2},    // a set: "some dictionaries", whether or not the IDs exist
        {{98, 99}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected.size() << " selected");
        Globals::seldict2->arr = c.selected;
        window->updateChooseDictFilePOP();
        EXPECT_EQ(window->chooseDictFilePOP()->ListIndex(), c.row);
        EXPECT_EQ(Globals::seldict2->arr, c.selected);
        EXPECT_FALSE(window->NoChooseDictPOPTriggerActions);
    }
}

} // namespace
