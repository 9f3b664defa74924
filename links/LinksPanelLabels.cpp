// LinksPanel's labels: filled from the link files (the "Links" tree made
// first when it is missing), the link cursor, and the opening of an address.
#include "links/LinksPanel.h"

#include "links/DefaultLinkFiles.h"
#include "links/LinkFile.h"
#include "links/LinkFolders.h"
#include "links/LinksLog.h"
#include "platform/core/FolderItem.h"
#include "platform/desktop/Desktop.h"
#include "ui/EditionTexts.h"
#include "ui/Locales.h"
#include "ui/OpenAddress.h"
#include "ui/ResourceFile.h"

namespace {

// The default link texts, fetched from the resource file at most once a run.
DefaultLinkTexts& defaultLinkTexts()
{
    static DefaultLinkTexts texts(
        [](int id) { return ResourceFile::application()->GetResource(QStringLiteral("TEXT"), id); });
    return texts;
}

// A label leads somewhere only with an address the desktop will open.
bool opensLink(const LinkLabel* label)
{
    return label->Index() > 0 && !label->Text().isEmpty() &&
           Desktop::isAllowedUrl(LinkFile::addressOf(label->Text()), Desktop::UrlSchemes::WebOrMail);
}

} // namespace

void LinksPanel::labelOpen(LinkLabel* label, const FolderItem& dataFolder)
{
    const int k = label->Index();
    // The found-count label takes only its grey here.
    if (k == 0) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColor(147, 147, 147));
        label->setPalette(pal);
        return;
    }
    // Without a data folder the labels keep their design texts.
    if (dataFolder.isNull())
        return;
    // Made at most once per opening: a failure leaves no "Links" behind, and
    // one report is enough.
    if (!m_linksChecked) {
        m_linksChecked = true;
        const DefaultLinkFiles::Result made = DefaultLinkFiles::ensure(
            dataFolder, DefaultLinkTexts::editionFiles(QStringLiteral(DICT_EDITION)), defaultLinkTexts());
        if (made.outcome == DefaultLinkFiles::Outcome::Failed) {
            qCWarning(lcLinks).noquote() << "Links: the default link files were not made:" << made.error;
            // After the window has opened: an alert inside its opening would
            // run a modal loop over a window half made.
            QMetaObject::invokeMethod(
                this,
                [why = made.error] { Desktop::alert(Locales::kLinksNotMadeTEXT(), why, 2, QString()); },
                Qt::QueuedConnection);
        }
    }
    const FolderItem links = dataFolder.Child(LinkFolders::linksFolderName());
    const FolderItem folder = LinkFolders::languageFolder(links, EditionTexts::kLangVersion());
    const std::optional<LinkFile::Link> link = LinkFile::read(folder.Child(LinkFolders::linkFileName(k)).AbsolutePath());
    if (!link) {
        label->SetText(QString());
        return;
    }
    label->SetText(LinkFile::labelText(*link));
    label->SetHelpTag(link->helpTag);
}

bool LinksPanel::labelMouseDown(LinkLabel* label)
{
    if (label->Index() > 0 && !label->Text().isEmpty())
        OpenAddress(LinkFile::addressOf(label->Text()), Desktop::UrlSchemes::WebOrMail);
    return false;
}

void LinksPanel::labelMouseEnter(LinkLabel* label)
{
    if (opensLink(label))
        label->setCursor(ResourceFile::application()->getCursor(ResourceFile::kLinkCursor));
}

void LinksPanel::labelMouseMove(LinkLabel* label)
{
    labelMouseEnter(label);
}

void LinksPanel::labelMouseExit(LinkLabel* label)
{
    label->unsetCursor();
}
