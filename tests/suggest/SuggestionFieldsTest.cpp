// The suggestion windows' fields in the result's font at every size: the
// one-line fields are as tall as their font needs and the form below them
// moves down with them, nothing overlapping; the keys take the font too.
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "tests/suggest/SuggestFixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

using SuggestionFields = SuggestFixture;

TEST_F(SuggestionFields, OneLineFieldsGrowWithTheResultFont)
{
    const struct
    {
        const char* name;
        std::function<SuggestionWindow*()> open;
    } windows[] = {
        {"new entry", [] { return NewEntryWD::Instance(); }},
        {"modify entry",
         [] {
             ModifyEntryWD* sheet = ModifyEntryWD::Instance();
             sheet->Show();
             return sheet;
         }},
    };
    // Each one-line field and the control right below it in the form.
    const std::pair<const char*, const char*> fields[] = {{"WordtoTranslate", "WordTranslateLabel"},
                                                          {"Keys", "InfokeysLabel"}};
    for (const int size : {16, 24, 36}) {
        prefs->setValue("MainWDTextFont", "DejaVu Serif");
        prefs->setValue("MainWDTextSize", PrefValue(qint32(size)));
        for (const auto& w : windows) {
            SCOPED_TRACE(std::string(w.name) + " at " + std::to_string(size));
            SuggestionWindow* window = w.open();
            for (const auto& [name, next] : fields) {
                auto* field = window->ControlAs<QLineEdit>(QString::fromLatin1(name));
                EXPECT_EQ(QFontInfo(field->font()).pixelSize(), size) << name;
                EXPECT_GE(field->height(), field->minimumSizeHint().height()) << name << " fits its font";
                EXPECT_GE(window->ControlAs<QWidget>(QString::fromLatin1(next))->y(), field->geometry().bottom())
                    << next << " stays below " << name;
            }
            const QWidget* submit = window->ControlAs<QPushButton>("SubmitButton");
            EXPECT_LE(submit->geometry().bottom(), window->Content()->height()) << "Submit stays on the window";
            CloseAll();
        }
    }
}

} // namespace
