// Result field document: one insert per run, with one format object per
// distinct style, into a document with no layout and no undo history.
#include "mainwindow/ResultFieldDocument.h"

#include "mainwindow/ResultFieldLayout.h"
#include "platform/window/LazyDocumentLayout.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <map>
#include <tuple>

namespace {

using StyleKey = std::tuple<QString, int, bool, bool, QRgb>;

QTextCharFormat formatOf(const ResultFieldModel::Run& run)
{
    QTextCharFormat format;
    if (!run.font.isEmpty()) {
        format.setFontFamilies({run.font});
        // A family that is not installed falls back to a book face, not
        // the desktop's sans-serif.
        format.setFontStyleHint(QFont::Serif);
    }
    if (run.size > 0)
        format.setProperty(QTextFormat::FontPixelSize, run.size);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setForeground(run.color);
    return format;
}

} // namespace

namespace ResultFieldDocument {

DocumentPtr build(const ResultFieldModel& model, const DocumentLook& look)
{
    DocumentPtr document(new QTextDocument);
    document->setUndoRedoEnabled(false);
    look.applyTo(*document);

    // One CR is one paragraph break, so positions stay those of the text.
    QString text = model.text();
    text.replace(QLatin1Char('\r'), QChar::ParagraphSeparator);

    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    const QTextCharFormat plain;
    auto insert = [&](int from, int to, const QTextCharFormat& format) {
        if (to > from)
            cursor.insertText(text.mid(from, to - from), format);
    };
    std::map<StyleKey, QTextCharFormat> formats;
    int done = 0;
    for (const ResultFieldModel::Run& run : model.runs()) {
        insert(done, run.position, plain);
        const StyleKey key{run.font, run.size, run.bold, run.italic, run.color.rgba()};
        auto format = formats.find(key);
        if (format == formats.end())
            format = formats.emplace(key, formatOf(run)).first;
        insert(run.position, run.position + run.length, format->second);
        done = run.position + run.length;
    }
    insert(done, int(text.size()), plain);
    cursor.endEditBlock();
    ResultFieldLayout::apply(*document);
    LazyDocumentLayout::install(*document);
    return document;
}

void DeleteOnItsThread::operator()(QObject* object) const
{
    if (object->thread() == QThread::currentThread())
        delete object;
    else
        object->deleteLater();
}

std::unique_ptr<Prepared> prepare(const QByteArray& text, const QByteArray& scrap, const DocumentLook& look,
                                  QThread* fieldThread)
{
    auto prepared = std::make_unique<Prepared>();
    prepared->model.set(text, scrap);
    prepared->look = look;
    prepared->document = build(prepared->model, look);
    prepared->document->moveToThread(fieldThread);
    return prepared;
}

} // namespace ResultFieldDocument
