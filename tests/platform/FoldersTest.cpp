// FolderItem names and folder creation; the system folders follow the
// environment the way tests and the build tree rely on.
#include "platform/core/FolderItem.h"
#include "platform/desktop/Folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(FolderItem, ChildRefusesNamesThatLeaveTheFolder)
{
    const FolderItem base(QStringLiteral("/tmp/base"));
    for (const char* bad : {"", ".", "..", "a/b", "../etc"})
        EXPECT_TRUE(base.Child(QString::fromUtf8(bad)).isNull()) << bad;
    EXPECT_EQ(base.Child("Tolvek").AbsolutePath(), "/tmp/base/Tolvek");
    EXPECT_EQ(base.Child("English-Spanish Dict").Name(), "English-Spanish Dict");
    EXPECT_TRUE(FolderItem().Child("x").isNull());
    EXPECT_FALSE(FolderItem().Exists());
}

TEST(FolderItem, CreateAsFolderMakesOneLevelOnly)
{
    QTemporaryDir tmp;
    const FolderItem root(tmp.path());
    const FolderItem tolvek = root.Child("Tolvek");
    EXPECT_FALSE(tolvek.Exists());
    EXPECT_TRUE(tolvek.CreateAsFolder());
    EXPECT_TRUE(tolvek.Exists());
    EXPECT_TRUE(tolvek.Directory());
    EXPECT_FALSE(tolvek.CreateAsFolder()); // already there
    EXPECT_FALSE(root.Child("missing").Child("deeper").CreateAsFolder());
    EXPECT_EQ(tolvek.Parent(), root);
}

TEST(Folders, UserFoldersFollowXdgVariables)
{
    QTemporaryDir config, data;
    EnvGuard c("XDG_CONFIG_HOME", config.path().toUtf8());
    EnvGuard d("XDG_DATA_HOME", data.path().toUtf8());
    EXPECT_EQ(Folders::PreferencesFolder(), FolderItem(config.path()));
    EXPECT_EQ(Folders::ApplicationSupportFolder(), FolderItem(data.path()));
}

TEST(Folders, MissingUserBaseFoldersAreMade)
{
    // A fresh account may have no ~/.local/share yet; the program's own folders go inside it.
    QTemporaryDir root;
    const QString config = root.path() + QStringLiteral("/no/config");
    const QString data = root.path() + QStringLiteral("/no/data");
    EnvGuard c("XDG_CONFIG_HOME", config.toUtf8());
    EnvGuard d("XDG_DATA_HOME", data.toUtf8());
    EXPECT_TRUE(Folders::PreferencesFolder().Directory());
    EXPECT_TRUE(Folders::ApplicationSupportFolder().Directory());
    EXPECT_TRUE(Folders::ApplicationSupportFolder().Child(QStringLiteral("Tolvek")).CreateAsFolder());
}

TEST(Folders, ResourcesFolderTakesTheEnvironmentFirst)
{
    QTemporaryDir res;
    {
        EnvGuard r("DICT_RESOURCES_DIR", res.path().toUtf8());
        EXPECT_EQ(Folders::BundleResourceFolder(), FolderItem(res.path()));
    }
    EnvGuard r("DICT_RESOURCES_DIR", QByteArray());
    // The test program has no resources folder beside it, so the build tree's answers.
    EXPECT_EQ(Folders::BundleResourceFolder(), FolderItem(QStringLiteral(DICT_BUILD_RESOURCES_DIR)));
}

} // namespace
