// PreferencesWD's General page: the installed fonts in byte order with the
// stored one selected, the sizes, and the preview of the chosen font.
#include "preferences/PreferencesWD.h"

#include "platform/core/Val.h"
#include "platform/window/DesignValues.h"
#include "platform/window/PagePanel.h"
#include "preferences/PreferencesRules.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "ui/ResultFace.h"
#include "ui/SortedPopup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// The family the desktop gives text by default, as the font database names it.
QString systemDefaultFamily()
{
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
}

// Room between the preview's text and its box's border.
constexpr int kPreviewMargin = 3;

} // namespace

void PreferencesWD::Panel_Change()
{
    fillGeneralPage();
}

void PreferencesWD::fillGeneralPage()
{
    if (m_Panel->Value() != General || m_FontsPOPUP->count() > 0)
        return;
    {
        // The preview follows the selection made below, not every insertion.
        const QSignalBlocker quiet(m_FontsPOPUP);
        // A family that several foundries make is one family to the user.
        for (const QString& family : QFontDatabase::families()) {
            if (!QFontDatabase::isPrivateFamily(family))
                SortedPopup::SortedInsert(m_FontsPOPUP, ResultFace::withoutFoundry(family));
        }
        m_FontsPOPUP->setCurrentIndex(-1);
        // The open list shows whole names, however narrow the popup.
        QAbstractItemView* list = m_FontsPOPUP->view();
        int widest = 0;
        for (int i = 0; i < m_FontsPOPUP->count(); ++i)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(m_FontsPOPUP->itemText(i)));
        // Room for the row's margins, the check mark a style may draw and the scroll bar.
        list->setMinimumWidth(widest + 3 * list->fontMetrics().height() + list->verticalScrollBar()->sizeHint().width()
                              + 2 * list->frameWidth());
    }
    const QString stored = context.prefs ? context.prefs->getStrValue(PrefKeys::MainWDTextFont) : QString();
    m_FontsPOPUP->setCurrentIndex(fontRowFor(stored));

    const qint32 size = context.prefs ? context.prefs->getIntValue(PrefKeys::MainWDTextSize) : 0;
    m_SizePOPUP->setCurrentIndex(SortedPopup::Search(m_SizePOPUP, QString::number(size)));
}

int PreferencesWD::fontRowFor(const QString& wanted)
{
    const QString font = PreferencesRules::FontToSelect(
        wanted, [this](const QString& name) { return SortedPopup::SearchWithListSorted(m_FontsPOPUP, name) >= 0; },
        ResultFace::drawnFamily, systemDefaultFamily());
    m_fontStandIn = font != wanted ? font : QString();
    m_fontStoodFor = font != wanted ? wanted : QString();
    const int row = SortedPopup::SearchWithListSorted(m_FontsPOPUP, font);
    return row < 0 && m_FontsPOPUP->count() > 0 ? 0 : row;
}

void PreferencesWD::FontsPOPUP_Change()
{
    UpdateTextPreview();
}

void PreferencesWD::SizePOPUP_Change()
{
    UpdateTextPreview();
}

void PreferencesWD::UpdateTextPreview()
{
    // Both popups as they stand; no size row gives size 0, the default size.
    // Both as the result will show them.
    m_PreviewTEXT->setFont(ResultFace::textFont(m_FontsPOPUP->currentText(), CInt(m_SizePOPUP->currentText())));
    m_PreviewTEXT->setText(m_PreviewTEXT->font().family());
    // A large size or a long name grows the box about the design's middle,
    // so no letter is cut.
    static const QRect design(152, 114, 239, 30);
    const QRect box = PreferencesRules::PreviewBox(
        design, m_PreviewTEXT->fontMetrics().size(0, m_PreviewTEXT->text()), kPreviewMargin,
        m_PreviewTEXT->parentWidget()->width());
    m_PreviewTEXT->setGeometry(box);
    ControlAs<Canvas>(QStringLiteral("PreviewRECT"), 0)->setGeometry(box);
}

void PreferencesWD::PreviewRECT_Open()
{
    auto* box = static_cast<PreviewRECT*>(ControlAs<Canvas>(QStringLiteral("PreviewRECT"), 0));
    box->TopLeftColor = palette().color(QPalette::Dark);
    box->BottomRightColor = palette().color(QPalette::Light);
    box->FillColor = Qt::white;
    box->update();
}
