// CountingMimeData: clipboard data that counts every question put to it, as
// the program holding the clipboard would be asked on X11. It holds "casa";
// the count is shared, as the clipboard keeps the data past a test.
#pragma once

#include <QMimeData>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace testsupport {

class CountingMimeData : public QMimeData
{
public:
    explicit CountingMimeData(std::shared_ptr<int> questions) : m_questions(std::move(questions)) { setText(QStringLiteral("casa")); }
    bool hasFormat(const QString& type) const override
    {
        ++*m_questions;
        return QMimeData::hasFormat(type);
    }
    QStringList formats() const override
    {
        ++*m_questions;
        return QMimeData::formats();
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType kind) const override
    {
        ++*m_questions;
        return QMimeData::retrieveData(type, kind);
    }

private:
    std::shared_ptr<int> m_questions;
};

} // namespace testsupport
