// ResultFieldPreparation: the result field's document for a look-up, made on
// the look-up's worker with the field's look at the time it started, and
// handed over once on the GUI thread.
#pragma once

#include "lookup/ResultPreparation.h"
#include "mainwindow/ResultFieldDocument.h"

#include <memory>

class ResultFieldPreparation : public ResultPreparation
{
public:
    ResultFieldPreparation(DocumentLook look, QThread* fieldThread);
    ~ResultFieldPreparation() override;

    void prepare(const LookupResult& result) override;
    // What prepare made, once; null when it made nothing. Read after the
    // look-up's result was delivered, which comes after prepare ended.
    std::unique_ptr<ResultFieldDocument::Prepared> take() { return std::move(m_made); }

private:
    const DocumentLook m_look;
    QThread* const m_fieldThread;
    std::unique_ptr<ResultFieldDocument::Prepared> m_made;
};
