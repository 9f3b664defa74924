// WordFrequency: how common a word is in everyday use, by language, from
// lists ranked by counts in film subtitles, the commonest word first
// (tools/data/word-frequency/: English from SUBTLEX-US, a word and its count
// a line; Spanish a word a line). The import orders translations the
// sources agree on equally by it.
#pragma once

#include "tools/importer/Books.h"

#include <QHash>
#include <QString>
#include <QStringList>

class WordFrequency
{
public:
    // Knows no word: every word ranks alike.
    WordFrequency() = default;
    // Reads the folder's `english.txt` and `spanish.txt`. Throws ImportError
    // when either cannot be read or holds no word.
    static WordFrequency load(const QString& folder);

    // Words in order, the commonest first (small letters).
    void add(Language language, const QStringList& words);
    // The words listed, the commonest first.
    const QStringList& words(Language language) const { return m_words[language]; }
    // Ranks each lemma by all its forms together, where that ranks it
    // higher: a list of word forms ranks "querer" far below "quiero", and a
    // verb then below a noun the learner meets less ("deseo"). `readings`
    // gives the readings of a form as an analyser makes them, each lemma
    // with its first tag ("querer<vblex>"); a form of more than one lemma
    // ("como": como, comer) counts for no lemma's rank. A form's uses are
    // taken as inversely proportional to its rank, and shared among its
    // readings' parts of speech by how likely each reading is: by how much
    // its lemma is used as that part per form it shows ("match" a noun,
    // its verb's "matched" being rare).
    void rankLemmas(Language language, const QHash<QString, QStringList>& readings);
    // How much a lemma is used as the part of speech of a row's mark ("n. ",
    // "v. "), on the scale of 1 for the commonest word; 0 when not known.
    double partUses(Language language, const QString& lemma, const QString& mark) const;

    // 1 for the commonest word; a text of several words ranks as its rarest,
    // a word the list does not hold right after every word it holds.
    int rank(Language language, const QString& text) const;
    int unranked(Language language) const { return int(m_words[language].size()) + 1; }
    bool isEmpty() const { return m_rank.english.isEmpty() && m_rank.spanish.isEmpty(); }

private:
    ByLanguage<QHash<QString, int>> m_rank;
    ByLanguage<QStringList> m_words;
    // Lemma (small letters) → its mark ("n. ") → uses.
    ByLanguage<QHash<QString, QHash<QString, double>>> m_partUses;
};
