// Our own font registry: a fixed table for well-known families, and a hash of
// the name into a separate range for every other family.
#include "lookup/MStyledText.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace {

struct KnownFamily {
    qint16 id;
    const char* name;
};

// Numbers below kHashedBase are fixed here for good; never renumber them.
const KnownFamily kKnown[] = {
    {0, ""},
    {3, "Geneva"},
    {4, "Monaco"},
    {20, "Times"},
    {21, "Helvetica"},
    {22, "Courier"},
    {23, "Symbol"},
    {1024, "Baskerville"},
    {1025, "Lucida Grande"},
    {1026, "Times New Roman"},
    {1027, "Arial"},
    {1028, "Courier New"},
    {1029, "Georgia"},
    {1030, "Verdana"},
    {1031, "DejaVu Sans"},
    {1032, "DejaVu Serif"},
    {1033, "DejaVu Sans Mono"},
    {1034, "Liberation Sans"},
    {1035, "Liberation Serif"},
    {1036, "Liberation Mono"},
    {1037, "Noto Sans"},
    {1038, "Noto Serif"},
};

constexpr quint32 kHashedBase = 0x4000;
constexpr quint32 kHashedSpan = 0x3FFF;   // keeps hashed numbers below 0x7FFF

qint16 hashedID(const QString& name)
{
    quint32 h = 2166136261u;   // FNV-1a over the UTF-8 bytes: stable across runs and builds
    for (char c : name.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return qint16(kHashedBase + h % kHashedSpan);
}

// Names hashed in this process, so a number maps back even for a family the
// font database does not list.
QMutex g_lock;
QHash<qint16, QString> g_seen;

}

qint16 MStyledText::GetFontFamilyID(const QString& name)
{
    for (const KnownFamily& k : kKnown)
        if (name == QLatin1String(k.name))
            return k.id;
    const qint16 id = hashedID(name);
    QMutexLocker lock(&g_lock);
    if (!g_seen.contains(id))
        g_seen.insert(id, name);
    return id;
}

QString MStyledText::FontFamilyName(qint16 id)
{
    for (const KnownFamily& k : kKnown)
        if (id == k.id)
            return QString::fromLatin1(k.name);
    if (quint16(id) < kHashedBase)
        return QString();
    {
        QMutexLocker lock(&g_lock);
        auto it = g_seen.constFind(id);
        if (it != g_seen.constEnd())
            return *it;
    }
    for (const QString& family : QFontDatabase::families())
        if (hashedID(family) == id)
            return family;
    return QString();
}
