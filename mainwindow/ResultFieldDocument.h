// ResultFieldDocument: the result field's text document, built from the
// field's model apart from any widget. The field swaps a finished document
// in; its paragraphs' heights are measured where it is built (on the
// look-up's worker), so the text area shapes only the lines it draws and has
// nothing left to lay out after its first paint. Building one in place,
// insert by insert, would lay out every line at once instead.
#pragma once

#include "mainwindow/ResultFieldModel.h"
#include "platform/window/DocumentLook.h"

#include <memory>

class QObject;
class QTextDocument;
class QThread;

namespace ResultFieldDocument {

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
    DocumentLook look;   // the look it was made at
};
std::unique_ptr<Prepared> prepare(const QByteArray& text, const QByteArray& scrap, const DocumentLook& look,
                                  QThread* fieldThread);

// The model's text with its runs as character formats; CR becomes a
// paragraph break, so positions stay those of the model's text. Touches no
// widget; every paragraph's height is measured at the look's width, so the
// text area it goes to at that width shapes only the lines it draws.
DocumentPtr build(const ResultFieldModel& model, const DocumentLook& look);

} // namespace ResultFieldDocument
