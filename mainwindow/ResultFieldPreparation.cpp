// ResultFieldPreparation: the document is kept only when it was made whole.
#include "mainwindow/ResultFieldPreparation.h"

#include "lookup/LookupResult.h"

#include <QTextDocument>

ResultFieldPreparation::ResultFieldPreparation(DocumentLook look, QThread* fieldThread)
    : m_look(std::move(look)), m_fieldThread(fieldThread)
{
}

ResultFieldPreparation::~ResultFieldPreparation() = default;

void ResultFieldPreparation::prepare(const LookupResult& result)
{
    m_made = ResultFieldDocument::prepare(result.text, result.scrap, m_look, m_fieldThread);
}
