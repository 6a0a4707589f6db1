#include "interrupt_watcher.h"
#include "receive_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

using namespace kestrova::cli;

namespace {

int usageError(QCommandLineParser &parser, const QString &message) {
    std::fprintf(stderr, "kestrova-cli: %s\n\n%s", qPrintable(message),
                 qPrintable(parser.helpText()));
    return 2;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrova-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Kestrova from the terminal.\n\n"
        "Commands:\n"
        "  receive   Receive files from devices on this network into the download folder."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("receive"));
    const QCommandLineOption accept(QStringLiteral("accept"),
                                    QStringLiteral("receive: accept every request."));
    const QCommandLineOption ask(
        QStringLiteral("ask"),
        QStringLiteral("receive: ask on the terminal (declined after 25 seconds)."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print one JSON object per line for each event."));
    const QCommandLineOption once(
        QStringLiteral("once"), QStringLiteral("receive: exit after the first finished session."));
    parser.addOptions({accept, ask, json, once});
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return usageError(parser, QStringLiteral("a command is needed"));
    if (arguments.first() != QLatin1String("receive") || arguments.size() > 1)
        return usageError(
            parser, QStringLiteral("unknown command: %1").arg(arguments.join(QLatin1Char(' '))));
    if (parser.isSet(accept) && parser.isSet(ask))
        return usageError(parser, QStringLiteral("--accept and --ask exclude each other"));

    ReceiveCommand::Options options;
    if (parser.isSet(accept) || parser.isSet(ask))
        options.askFirst = parser.isSet(ask);
    options.json = parser.isSet(json);
    options.once = parser.isSet(once);

    ReceiveCommand command(options);
    InterruptWatcher interrupts;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &command,
                     &ReceiveCommand::interrupt);
    QObject::connect(&command, &ReceiveCommand::finished, &app, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    if (!command.start())
        return 1;
    return QCoreApplication::exec();
}
