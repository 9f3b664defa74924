// Spelling: a Hunspell dictionary, to tell a misspelt word of FreeDict's
// text ("consequir") from a real one.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class Hunspell;

class Spelling
{
public:
    // Each base is a dictionary's path without ".aff"/".dic"
    // ("/usr/share/hunspell/en_GB"); a word any of them knows is spelt
    // right. Throws ImportError when one is missing.
    explicit Spelling(const QStringList& bases);
    ~Spelling();
    Spelling(const Spelling&) = delete;
    Spelling& operator=(const Spelling&) = delete;

    bool knows(const QString& word) const;
    // The dictionary words `word` is a form of ("walked": "walk"), each
    // once; empty when none knows it.
    QStringList stems(const QString& word) const;

private:
    std::vector<std::unique_ptr<Hunspell>> m_hunspell;
};
