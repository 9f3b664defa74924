// AmericanSpelling: the American spelling of an English word spelt the
// British way ("colour" → "color", "grey" → "gray"), given as a search key
// so a learner who writes American English finds the British headword.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

class AmericanSpelling
{
public:
    using Knows = std::function<bool(const QString& word)>;

    // `british` and `american`: whether each dictionary knows a word.
    AmericanSpelling(Knows british, Knows american);

    // A word of four letters or more that the British dictionary knows and
    // the American one does not, which one or two regular changes (our/or,
    // re/er after three letters, ise/ize, yse/yze, ogue/og, grey/gray, a
    // doubled or single l, ae/oe/e, ence/ense, mme/m) turn into a word the
    // American one knows: that word; else none.
    QString of(const QString& word);

    // The headword with each such word respelt ("grey-haired" →
    // "gray-haired"), or none when no word changes.
    QString keyFor(const QString& headword);

private:
    QString respelt(const QString& lower) const;

    Knows m_british;
    Knows m_american;
    QHash<QString, QString> m_known;
};
