// CommandLine on QCommandLineParser. "-word" is one unknown option, never
// single-letter options, so a mistyped word is refused rather than taken as -h.
#include "app/CommandLine.h"

#include "app/AppTypeConst.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

void describe(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("words"), QStringLiteral("Words to look up once the window shows."),
                                 QStringLiteral("[WORD...]"));
}

} // namespace

bool CommandLine::asksForText(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describe(parser);
    // Unknown options (Qt's own among them, which QApplication takes) are
    // left for read(); only the asked-for texts count here.
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))
           || parser.isSet(QStringLiteral("version"));
}

QString CommandLine::read(const QCoreApplication& app)
{
    QCoreApplication::setApplicationVersion(AppTypeConst::buildEdition().mid(2));
    QCommandLineParser parser;
    parser.setApplicationDescription(AppTypeConst().ApplicationName);
    describe(parser);
    // Refused as Qt's own process() refuses it, with the way to the options.
    if (!parser.parse(app.arguments())) {
        const QString name = QCoreApplication::applicationName();
        std::fprintf(stderr, "%s: %s Try '%s --help'.\n", qPrintable(name), qPrintable(parser.errorText()),
                     qPrintable(name));
        std::exit(EXIT_FAILURE);
    }
    parser.process(app);
    return parser.positionalArguments().join(QLatin1Char(' '));
}
