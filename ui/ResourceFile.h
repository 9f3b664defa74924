// ResourceFile: the application's resource file, which hands out pictures,
// texts and cursors by numeric id.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

class ResourceFile {
public:
    virtual ~ResourceFile() = default;

    // The program's resource file, or the stand-in a test has put in its place.
    static ResourceFile* application();
    // nullptr brings the program's own back.
    static void setForTesting(ResourceFile* file);

    // The picture with the id; a null pixmap when there is none.
    virtual QPixmap GetPicture(int id);
    // The text resource of type and id, with CR line breaks; empty when absent.
    virtual QString GetResource(const QString& type, int id);
    // The pointing hand for 3001, the link cursor; the arrow for any other id.
    virtual QCursor getCursor(int id);

    static constexpr int kLinkCursor = 3001;
};
