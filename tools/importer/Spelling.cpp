// Spelling: Hunspell reads UTF-8 dictionaries (Debian's es_ES and en_US are).
#include "tools/importer/Spelling.h"
#include "tools/importer/ImportError.h"

#include <QFileInfo>

#include <hunspell/hunspell.hxx>

Spelling::Spelling(const QStringList& bases)
{
    for (const QString& base : bases) {
        const QString aff = base + QStringLiteral(".aff");
        const QString dic = base + QStringLiteral(".dic");
        // Both files must be readable before a dictionary is built; the first base that fails
        // stops the constructor with ImportError.
        if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable())
            throw ImportError(QStringLiteral("Cannot read the spelling dictionary %1").arg(base));
        m_hunspell.push_back(
            std::make_unique<Hunspell>(aff.toLocal8Bit().constData(), dic.toLocal8Bit().constData()));
    }
}

// The destructor is defined here, where Hunspell is a complete type, as the unique_ptr members
// require.
Spelling::~Spelling() = default;

bool Spelling::knows(const QString& word) const
{
    // toStdString gives UTF-8, the encoding the dictionaries are read in.
    const std::string utf8 = word.toStdString();
    for (const std::unique_ptr<Hunspell>& hunspell : m_hunspell)
        if (hunspell->spell(utf8))
            return true;
    return false;
}

QStringList Spelling::stems(const QString& word) const
{
    QStringList stems;
    const std::string utf8 = word.toStdString();
    for (const std::unique_ptr<Hunspell>& hunspell : m_hunspell)
        for (const std::string& stem : hunspell->stem(utf8))
            if (const QString text = QString::fromStdString(stem); !stems.contains(text))
                stems << text;
    return stems;
}
