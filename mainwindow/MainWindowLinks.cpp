// MainWindow's links panel: the link labels filled from the link files (the
// "Links" tree made first when it is missing), their cursor and clicks, and
// the disclosure triangle's cursor.
#include "mainwindow/MainWindow.h"

#include "links/DefaultLinkFiles.h"
#include "links/LinkFile.h"
#include "links/LinkFolders.h"
#include "mainwindow/MainWindowLog.h"
#include "platform/desktop/Desktop.h"
#include "platform/window/DisclosureTriangle.h"
#include "ui/EditionTexts.h"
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
bool opensLink(const MainWindow::AbbreviationsTEXT* label)
{
    return label->Index() > 0 && !label->Text().isEmpty() &&
           Desktop::isAllowedUrl(LinkFile::addressOf(label->Text()), Desktop::UrlSchemes::WebOrMail);
}

} // namespace

void MainWindow::AbbreviationsTEXT::SetText(const QString& text)
{
    m_text = text;
    setTextFormat(Qt::PlainText);
    setText(LinkFile::captionOf(text));
}

void MainWindow::AbbreviationsTEXT::SetHelpTag(const QString& tag)
{
    m_helpTag = tag;
    // Qt takes a tip that looks like markup for rich text; escaped, it shows as written.
    setToolTip(tag.isEmpty() ? QString() : QStringLiteral("<qt>%1</qt>").arg(tag.toHtmlEscaped()));
}

void MainWindow::AbbreviationsTEXT_Open(AbbreviationsTEXT* label)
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
    if (context.EIFolder2.isNull())
        return;
    // Made at most once per opening: a failure leaves no "Links" behind, and
    // one report is enough.
    if (!m_linksChecked) {
        m_linksChecked = true;
        const DefaultLinkFiles::Result made = DefaultLinkFiles::ensure(
            context.EIFolder2, DefaultLinkTexts::editionFiles(QStringLiteral(DICT_EDITION)), defaultLinkTexts());
        if (made.outcome == DefaultLinkFiles::Outcome::Failed)
            qCWarning(lcMainWindow).noquote() << "Links: the default link files were not made:" << made.error;
    }
    const FolderItem links = context.EIFolder2.Child(LinkFolders::linksFolderName());
    const FolderItem folder = LinkFolders::languageFolder(links, EditionTexts::kLangVersion());
    const std::optional<LinkFile::Link> link = LinkFile::read(folder.Child(LinkFolders::linkFileName(k)).AbsolutePath());
    if (!link) {
        label->SetText(QString());
        return;
    }
    label->SetText(LinkFile::labelText(*link));
    label->SetHelpTag(link->helpTag);
}

bool MainWindow::AbbreviationsTEXT_MouseDown(AbbreviationsTEXT* label, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (label->Index() > 0 && !label->Text().isEmpty())
        OpenAddress(LinkFile::addressOf(label->Text()), Desktop::UrlSchemes::WebOrMail);
    return false;
}

void MainWindow::AbbreviationsTEXT_MouseEnter(AbbreviationsTEXT* label)
{
    if (opensLink(label))
        label->setCursor(ResourceFile::application()->getCursor(ResourceFile::kLinkCursor));
}

void MainWindow::AbbreviationsTEXT_MouseMove(AbbreviationsTEXT* label, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    AbbreviationsTEXT_MouseEnter(label);
}

void MainWindow::AbbreviationsTEXT_MouseExit(AbbreviationsTEXT* label)
{
    label->unsetCursor();
}

void MainWindow::AbbreviationsTRIANGLE_MouseEnter()
{
    m_AbbreviationsTRIANGLE->unsetCursor();
}

void MainWindow::AbbreviationsTRIANGLE_MouseExit()
{
    m_AbbreviationsTRIANGLE->unsetCursor();
}
