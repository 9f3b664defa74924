// X11ClipboardRead: the CLIPBOARD selection's text asked of its holder on an
// X connection of this read's own, whose replies a socket notifier on the GUI
// thread takes as they come: nothing waits on the holder, and a holder that
// never answers leaves only a connection open until the read goes. Only the
// bytes asked for are fetched (the first chunk of a large transfer).
#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>

namespace X11ClipboardRead {

// Starts a read living under `parent`; answer(bytes) with at most maxBytes of
// the text as UTF-8, or answer(nullopt) when the holder has none, once on the
// GUI thread. False when no X connection can be made (nothing is asked).
bool Start(QObject* parent, int maxBytes, std::function<void(std::optional<QByteArray>)> answer);

} // namespace X11ClipboardRead
