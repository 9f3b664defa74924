// Result field model: byte-offset runs turned into character-position runs.
#include "mainwindow/ResultFieldModel.h"

#include "lookup/StyleScrap.h"

#include <algorithm>

namespace {

// UTF-16 units of the character whose first byte is lead; continuation bytes
// and invalid bytes count as one character each, as the decoder shows them.
int unitsOfLead(unsigned char lead)
{
    return lead >= 0xF0 && lead <= 0xF4 ? 2 : 1;
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

int ResultFieldModel::positionOfByte(const QByteArray& utf8, qsizetype byte)
{
    byte = std::clamp<qsizetype>(byte, 0, utf8.size());
    int position = 0;
    qsizetype i = 0;
    while (i < byte) {
        const auto c = static_cast<unsigned char>(utf8.at(i));
        position += unitsOfLead(c);
        ++i;
        if (c >= 0xC0)
            while (i < utf8.size() && isContinuation(static_cast<unsigned char>(utf8.at(i))))
                ++i;
    }
    return position;
}

bool ResultFieldModel::set(const QByteArray& utf8, const QByteArray& scrap)
{
    m_utf8 = utf8;
    m_text = QString::fromUtf8(utf8);
    m_runs.clear();
    m_scrap.clear();
    const auto decoded = StyleScrap::decode(scrap, utf8.size());
    if (!decoded)
        return false;
    m_scrap = scrap;

    // Character position of every byte offset, in one pass over the text.
    const int textLength = int(m_text.size());
    QList<int> positionAt(utf8.size() + 1, 0);
    int position = 0;
    for (qsizetype i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8.at(i));
        qsizetype j = i + 1;
        if (c >= 0xC0)
            while (j < utf8.size() && isContinuation(static_cast<unsigned char>(utf8.at(j))))
                ++j;
        position += unitsOfLead(c);
        positionAt[i] = position - unitsOfLead(c);
        for (qsizetype k = i + 1; k < j; ++k)
            positionAt[k] = position;
        i = j;
    }
    positionAt[utf8.size()] = position;
    QList<int> starts;
    for (const CStyleRun& r : *decoded)
        starts << std::min(positionAt.at(r.Start), textLength);
    for (qsizetype k = 0; k < decoded->size(); ++k) {
        const CStyleRun& r = decoded->at(k);
        Run run;
        run.position = starts.at(k);
        const int end = k + 1 < starts.size() ? starts.at(k + 1) : textLength;
        run.length = end - run.position;
        run.font = r.TextFont;
        run.size = r.TextSize;
        run.bold = r.Bold;
        run.italic = r.Italic;
        run.color = r.TextColor;
        if (run.length > 0)
            m_runs.append(run);
    }
    return true;
}

void ResultFieldModel::setPlain(const QString& text)
{
    m_text = text;
    m_utf8 = text.toUtf8();
    m_runs.clear();
    m_scrap.clear();
}

const ResultFieldModel::Run* ResultFieldModel::runAt(int position) const
{
    auto it = std::upper_bound(m_runs.cbegin(), m_runs.cend(), position,
                               [](int p, const Run& r) { return p < r.position; });
    if (it == m_runs.cbegin())
        return nullptr;
    --it;
    return position < it->position + it->length ? &*it : nullptr;
}
