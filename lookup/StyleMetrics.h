// Where the style scrap takes a run's line height and ascent from. The real
// one measures with Qt's font metrics; tests and the look-up worker use fixed
// numbers measured beforehand, so a scrap never depends on the thread.
#pragma once

#include <QString>

class StyleMetrics
{
public:
    virtual ~StyleMetrics() = default;
    virtual int lineHeight(const QString& font, int size) const = 0;
    virtual int ascent(const QString& font, int size) const = 0;
};

// Measures with QFontMetrics; GUI thread only.
class QtStyleMetrics : public StyleMetrics
{
public:
    int lineHeight(const QString& font, int size) const override;
    int ascent(const QString& font, int size) const override;
};

// The same two numbers for every font: every run of one result shares the
// result font, so measuring it once on the GUI thread is enough.
class FixedStyleMetrics : public StyleMetrics
{
public:
    FixedStyleMetrics(int lineHeight, int ascent) : m_height(lineHeight), m_ascent(ascent) {}
    static FixedStyleMetrics measured(const QString& font, int size);   // GUI thread
    int lineHeight(const QString&, int) const override { return m_height; }
    int ascent(const QString&, int) const override { return m_ascent; }

private:
    int m_height;
    int m_ascent;
};
