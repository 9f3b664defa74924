// The program's command line: words to look up once the window shows, and
// the usual --help and --version, which print and end the program.
#pragma once

#include <QString>

class QCoreApplication;

namespace CommandLine {

// Whether the arguments ask for the help or the version text, which a plain
// application object answers: no display is needed to print them.
bool asksForText(int argc, char** argv);

// The words to look up, joined by spaces (empty: none). --help, --version and
// an unknown option print their text and end the program here.
QString read(const QCoreApplication& app);

} // namespace CommandLine
