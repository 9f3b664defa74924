// ResultFieldPreparation: the document is kept only when it was made whole.
#include "mainwindow/ResultFieldPreparation.h"

#include "lookup/LookupResult.h"

ResultFieldPreparation::ResultFieldPreparation(ResultFieldDocument::Look look, QThread* fieldThread)
    : m_look(std::move(look)), m_fieldThread(fieldThread)
{
}

void ResultFieldPreparation::prepare(const LookupResult& result)
{
    m_made = ResultFieldDocument::prepare(result.text, result.scrap, m_look, m_fieldThread);
}
