// A folder made read-only for a test. Root writes into any folder unless its
// overrides are lowered, so the folder is tried under PermissionsApply; where
// a write still gets in (a file system that ignores the bits), the folder is
// put back and the test cannot be made here.
#pragma once

#include "tests/support/PermissionsApply.h"

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

inline constexpr char kReadOnlyCannotHold[] = "folder permissions cannot be made to hold here";

// False, with the folder's permissions as they were, where it cannot be made
// read-only for this thread with PermissionsApply in effect.
inline bool makeReadOnly(const QString& folder)
{
    const QFileDevice::Permissions before = QFile::permissions(folder);
    if (!QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
        return false;
    PermissionsApply apply;
    QFile probe(folder + "/probe");
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    QFile::setPermissions(folder, before);
    return false;
}

// Sets or clears a folder's immutable flag: nobody may write to it, root
// included, and it keeps its own mode. Needs root (CAP_LINUX_IMMUTABLE).
inline bool setImmutable(const QString& folder, bool on)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

} // namespace testsupport
