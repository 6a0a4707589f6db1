#include "console.h"
#include "history_command.h"
#include "interrupt_watcher.h"
#include "peers_command.h"
#include "receive_command.h"
#include "send_command.h"
#include "share_command.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>

using namespace kestrova::cli;

namespace {

constexpr int kUsageError = 64;

int usageError(const QCommandLineParser &parser, const QString &message) {
    std::fprintf(stderr, "kestrova-cli: %s\n\n%s", qPrintable(message),
                 qPrintable(parser.helpText()));
    return kUsageError;
}

// Runs a command until it finishes; Ctrl-C interrupts it.
template<typename Command> int run(Command &command) {
    InterruptWatcher interrupts;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &command, &Command::interrupt);
    QObject::connect(&command, &Command::finished, qApp, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    if (!command.start())
        return 1;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrova-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    std::optional<kestrova::Translations> translations(std::in_place);

    QCommandLineParser parser;
    //: Keep the command names and options; align the descriptions as they are.
    parser.setApplicationDescription(QCoreApplication::translate(
        "kestrova::cli",
        "Kestrova from the terminal.\n\n"
        "Commands:\n"
        "  receive                           Receive files from devices on this network.\n"
        "  send --to ADDRESS[:PORT] FILE...  Send files to a device.\n"
        "  send --to NAME FILE...            Send files to the device of that name.\n"
        "  peers                             List the devices found on this network.\n"
        "  share [FILE...]                   Share files with browsers on this network.\n"
        "  history                           List the recent transfers, newest first."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QCoreApplication::translate("kestrova::cli", "receive, send, peers, share or history"));
    const QCommandLineOption accept(
        QStringLiteral("accept"),
        QCoreApplication::translate("kestrova::cli",
                                    "receive: accept every request; share: let every browser in."));
    const QCommandLineOption ask(
        QStringLiteral("ask"),
        QCoreApplication::translate(
            "kestrova::cli", "receive, share: ask on the terminal (declined after 25 seconds)."));
    const QCommandLineOption folder(
        QStringLiteral("folder"),
        QCoreApplication::translate("kestrova::cli",
                                    "receive: store the files in this folder, for this run only."),
        QStringLiteral("PATH"));
    const QCommandLineOption once(
        QStringLiteral("once"),
        QCoreApplication::translate("kestrova::cli",
                                    "receive: exit after the first finished session."));
    const QCommandLineOption to(
        QStringLiteral("to"),
        QCoreApplication::translate("kestrova::cli",
                                    "send: the receiving device, by address or name."),
        QStringLiteral("ADDRESS[:PORT]|NAME"));
    const QCommandLineOption maxRate(
        QStringLiteral("max-rate"),
        QCoreApplication::translate("kestrova::cli", "send: at most this many bytes per second."),
        QStringLiteral("BYTES_PER_SECOND"));
    const QCommandLineOption noLimit(
        QStringLiteral("no-limit"),
        QCoreApplication::translate("kestrova::cli", "send: as fast as the network allows."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("kestrova::cli",
                                    "Print one JSON object per line for each event."));
    const QCommandLineOption timeout(
        QStringLiteral("timeout"),
        QCoreApplication::translate("kestrova::cli", "peers: exit after this many seconds."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption probe(
        QStringLiteral("probe"),
        QCoreApplication::translate("kestrova::cli",
                                    "peers: also look for a device at this address."),
        QStringLiteral("ADDRESS"));
    parser.addOptions({accept, ask, once, folder, to, maxRate, noLimit, timeout, probe, json});
    // Parsed here rather than by process(), which ends the program with its own status.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText());
    // Written here: Qt's showHelp() and showVersion() open a message box on Windows when the
    // program has no console window, as when it runs with its output in a pipe.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        writeLine(stdout, QCoreApplication::applicationName() + u' ' +
                              QCoreApplication::applicationVersion());
        return 0;
    }

    // Programs read the JSON lines: every text in them, failure reasons among them, stays English.
    if (parser.isSet(json))
        translations.reset();

    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return usageError(parser,
                          QCoreApplication::translate("kestrova::cli", "a command is needed"));
    const QString commandName = arguments.takeFirst();
    // receive and share: --accept or --ask for this run; neither follows the stored choice.
    const bool acceptAndAsk = parser.isSet(accept) && parser.isSet(ask);
    const std::optional<bool> askFirst =
        parser.isSet(accept) || parser.isSet(ask) ? std::optional(parser.isSet(ask)) : std::nullopt;
    const auto bothAnswers = [&] {
        return usageError(parser, QCoreApplication::translate(
                                      "kestrova::cli", "--accept and --ask exclude each other"));
    };

    if (commandName == QLatin1String("receive")) {
        if (!arguments.isEmpty())
            return usageError(
                parser, QCoreApplication::translate("kestrova::cli", "receive takes no files"));
        if (acceptAndAsk)
            return bothAnswers();
        ReceiveCommand::Options options;
        options.askFirst = askFirst;
        options.json = parser.isSet(json);
        options.once = parser.isSet(once);
        if (parser.isSet(folder))
            options.folder = QFileInfo(parser.value(folder)).absoluteFilePath();
        ReceiveCommand command(options);
        return run(command);
    }

    if (commandName == QLatin1String("send")) {
        if (!parser.isSet(to))
            return usageError(parser, QCoreApplication::translate(
                                          "kestrova::cli", "send needs --to ADDRESS[:PORT]"));
        if (arguments.isEmpty())
            return usageError(parser, QCoreApplication::translate("kestrova::cli",
                                                                  "send needs at least one file"));
        if (parser.isSet(maxRate) && parser.isSet(noLimit))
            return usageError(parser,
                              QCoreApplication::translate(
                                  "kestrova::cli", "--max-rate and --no-limit exclude each other"));
        SendCommand::Options options;
        if (SendCommand::namesAnAddress(parser.value(to))) {
            const std::optional<kestrova::Device> target =
                SendCommand::targetFrom(parser.value(to));
            if (!target)
                return usageError(parser,
                                  QCoreApplication::translate(
                                      "kestrova::cli",
                                      "--to needs an address, with a port from 1 to 65535 if any"));
            options.target = *target;
        } else {
            options.peerName = parser.value(to).trimmed();
            if (options.peerName.isEmpty())
                return usageError(
                    parser, QCoreApplication::translate("kestrova::cli",
                                                        "--to needs an address or a device name"));
        }
        options.files = arguments;
        options.json = parser.isSet(json);
        if (parser.isSet(noLimit))
            options.maxBytesPerSecond = 0;
        if (parser.isSet(maxRate)) {
            bool ok = false;
            options.maxBytesPerSecond = parser.value(maxRate).toLongLong(&ok);
            if (!ok || *options.maxBytesPerSecond < 1)
                return usageError(
                    parser,
                    QCoreApplication::translate(
                        "kestrova::cli", "--max-rate needs a positive number of bytes per second"));
        }
        SendCommand command(options);
        return run(command);
    }

    if (commandName == QLatin1String("peers")) {
        if (!arguments.isEmpty())
            return usageError(
                parser, QCoreApplication::translate("kestrova::cli", "peers takes no arguments"));
        PeersCommand::Options options;
        options.json = parser.isSet(json);
        options.probe = parser.value(probe);
        if (parser.isSet(timeout)) {
            bool ok = false;
            options.timeoutSeconds = parser.value(timeout).toInt(&ok);
            if (!ok || *options.timeoutSeconds < 1)
                return usageError(
                    parser, QCoreApplication::translate(
                                "kestrova::cli", "--timeout needs a positive number of seconds"));
        }
        PeersCommand command(options);
        return run(command);
    }

    if (commandName == QLatin1String("share")) {
        if (acceptAndAsk)
            return bothAnswers();
        ShareCommand::Options options;
        options.files = arguments;
        options.askFirst = askFirst;
        options.json = parser.isSet(json);
        ShareCommand command(options);
        return run(command);
    }

    if (commandName == QLatin1String("history")) {
        if (!arguments.isEmpty())
            return usageError(
                parser, QCoreApplication::translate("kestrova::cli", "history takes no arguments"));
        return printHistory(parser.isSet(json));
    }

    return usageError(
        parser,
        QCoreApplication::translate("kestrova::cli", "unknown command: %1").arg(commandName));
}
