// ResultFieldDocument: the result field's text document, built from the
// field's model apart from any widget. The field swaps a finished document
// in; its paragraphs' heights are measured where it is built (on the
// look-up's worker), so the text area shapes only the lines it draws and has
// nothing left to lay out after its first paint. Building one in place,
// insert by insert, would lay out every line at once instead.
#pragma once

#include "mainwindow/ResultFieldModel.h"

#include <QFont>
#include <QTextOption>
#include <memory>

class QObject;
class QTextDocument;
class QThread;

namespace ResultFieldDocument {

// What a new document takes over from the one it replaces.
struct Look
{
    QFont font;
    QTextOption option;
    qreal margin = 4;
    qreal width = -1;   // the page's, as the text area last set it
};

Look lookOf(const QTextDocument& document);

// Deletes a document on its own thread, where it may have been handed to.
struct DeleteOnItsThread
{
    void operator()(QObject* object) const;
};
using DocumentPtr = std::unique_ptr<QTextDocument, DeleteOnItsThread>;

// A result's model and document, made ahead on the look-up's worker for the
// field's thread.
struct Prepared
{
    ResultFieldModel model;
    DocumentPtr document;
    Look look;
};
std::unique_ptr<Prepared> prepare(const QByteArray& text, const QByteArray& scrap, const Look& look,
                                  QThread* fieldThread);

// The model's text with its runs as character formats; CR becomes a
// paragraph break, so positions stay those of the model's text. Touches no
// widget; every paragraph's height is measured at the look's width, so the
// text area it goes to at that width shapes only the lines it draws.
DocumentPtr build(const ResultFieldModel& model, const Look& look);

} // namespace ResultFieldDocument
