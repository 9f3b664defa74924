// MailStandIn: a recording stand-in for the mail command, a small script in a
// temporary folder that writes its arguments (NUL-separated) and its standard
// input to files beside it, then ends as the test asks.
#pragma once

#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace testsupport {

class MailStandIn
{
public:
    // Slow: succeeds after a second. HangsWithAChild: starts a child of its
    // own (its pid in childPid) and waits for it.
    enum class Behaviour { Succeeds, Fails, Hangs, Slow, HangsWithAChild };

    explicit MailStandIn(Behaviour behaviour = Behaviour::Succeeds)
    {
        QByteArray script = "#!/bin/sh\n"
                            "dir=\"$(dirname \"$0\")\"\n"
                            "printf '%s\\0' \"$@\" > \"$dir/argv\"\n"
                            "cat > \"$dir/stdin\"\n";
        if (behaviour == Behaviour::Fails)
            script += "exit 3\n";
        else if (behaviour == Behaviour::Hangs)
            script += "exec sleep 30\n";
        else if (behaviour == Behaviour::Slow)
            script += "sleep 1\n";
        else if (behaviour == Behaviour::HangsWithAChild)
            script += "sleep 30 &\necho $! > \"$dir/child\"\nwait\n";
        writeAll(program(), script);
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString program() const { return m_dir.filePath(QStringLiteral("mail")); }
    bool ran() const { return QFile::exists(m_dir.filePath(QStringLiteral("argv"))); }

    // The arguments after the program's name.
    QList<QByteArray> arguments() const
    {
        QByteArray raw = readAll(m_dir.filePath(QStringLiteral("argv")));
        if (raw.endsWith('\0'))
            raw.chop(1);
        return raw.isEmpty() ? QList<QByteArray>() : raw.split('\0');
    }
    QByteArray input() const { return readAll(m_dir.filePath(QStringLiteral("stdin"))); }
    qint64 childPid() const { return readAll(m_dir.filePath(QStringLiteral("child"))).trimmed().toLongLong(); }

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
