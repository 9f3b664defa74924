// PathObstacle: clearing what stands where a plain file belongs (a folder, a
// FIFO, a socket, a device node, a link to any of them) without losing
// anything that holds data.
#pragma once

#include <QString>

namespace PathObstacle {

// Makes room for a plain file at path. Nodes that hold no data (FIFO,
// socket, device node, a link that leads to no plain file, an empty folder)
// are removed; a folder with contents is renamed "<name> (moved aside)".
// A plain file, a link to one, or nothing at all is left as it is. Returns
// an empty string when the path is free for a file, else what is in the way
// and why it stays ("… is a folder and cannot be moved aside: …").
QString clear(const QString& path);

// Renames whatever is at path "<name> (moved aside)" (numbered from 2 when
// taken), keeping it whole; returns an empty string and the new path in
// *movedTo, else why it stays.
QString moveAside(const QString& path, QString* movedTo = nullptr);

} // namespace PathObstacle
