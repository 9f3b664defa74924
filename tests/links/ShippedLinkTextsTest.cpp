// The edition's twelve default link texts as the program ships them: each a
// link file in Mac Roman with a web address the labels will open.
#include "links/DefaultLinkFiles.h"
#include "links/LinkFile.h"
#include "platform/desktop/Desktop.h"
#include "prefs/PrefsFileChoices.h"
#include "ui/ResourceFile.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(ShippedLinkTexts, TwelveDistinctWebLinksInMacRoman)
{
    QSet<QString> addresses;
    for (const DefaultLinkTexts::File& f : DefaultLinkTexts::editionFiles(QStringLiteral(DICT_EDITION))) {
        SCOPED_TRACE(f.id);
        const QString text = ResourceFile::application()->GetResource(QStringLiteral("TEXT"), f.id);
        EXPECT_EQ(PrefsFileChoices::fromMacRoman(PrefsFileChoices::toMacRoman(text)), text);
        const std::optional<LinkFile::Link> link = LinkFile::parse(DefaultLinkFiles::fileBytes(text));
        ASSERT_TRUE(link);
        EXPECT_FALSE(link->caption.isEmpty());
        EXPECT_FALSE(link->helpTag.isEmpty());
        EXPECT_TRUE(link->address.startsWith(QLatin1String("https://"))) << link->address.toStdString();
        EXPECT_TRUE(Desktop::isAllowedUrl(link->address));
        addresses.insert(link->address);
    }
    EXPECT_EQ(addresses.size(), 12);
}
