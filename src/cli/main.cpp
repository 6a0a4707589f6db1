// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"
#include "history_command.h"
#include "interrupt_watcher.h"
#include "peers_command.h"
#include "receive_command.h"
#include "send_command.h"
#include "share_command.h"
#include "shell_completion.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

using namespace kestrova::cli;

namespace {

// Reads the command line in two passes and starts the chosen command. The first parser knows the
// options of all the commands and serves to find the command's name; the second gets the arguments
// without that name and knows that command's options only. completion and history print and
// return, while receive, send, peers and share fill an Options value and go through run, which
// keeps the event loop going until the command finishes. Wrong usage found here returns this
// status before a command object is built.
constexpr int kUsageError = 64;

// Writes to standard error, so a program reading standard output does not take the help for
// results. Both texts are passed as arguments and not as the format, since they may contain
// percent signs. The status is returned so that a caller can hand it straight on.
int usageError(const QString &help, const QString &message) {
    std::fprintf(stderr, "kestrova-cli: %s\n\n%s", qPrintable(message), qPrintable(help));
    return kUsageError;
}

// Runs a command until it finishes; Ctrl-C interrupts it.
template<typename Command> int run(Command &command) {
    // Made before start() and alive until the loop ends, so Ctrl-C reaches the command during the
    // whole run.
    InterruptWatcher interrupts;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &command, &Command::interrupt);
    // Queued because exit() does nothing while no event loop runs. A command that finishes inside
    // start() would otherwise leave exec() waiting for good; this way the exit is delivered once
    // the loop is up, and the status sent with finished becomes the result of exec().
    QObject::connect(&command, &Command::finished, qApp, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    // When start() gives false the loop is not entered, so the finished signal is not waited for.
    if (!command.start())
        return 1;
    return QCoreApplication::exec();
}

// Written here: Qt's showHelp() and showVersion() open a message box on Windows when the
// program has no console window, as when it runs with its output in a pipe.
int printHelp(const QString &help) {
    std::fputs(qPrintable(help), stdout);
    return 0;
}

// One row of the command table in main. It feeds the first pass, the command's own parser, its
// help and the completion script, so a new option in a row reaches all of them; its value still
// has to be read in the command's branch of main.
struct CommandSyntax {
    QString name;
    // What follows the program's name.
    QString usage;
    QString description;
    // The first name of an option is the one used to tell options apart in the first pass and to
    // list them in an error.
    QList<QCommandLineOption> options;
};

QString commandHelp(const QCommandLineParser &parser, const CommandSyntax &command) {
    QString help = parser.helpText();
    // Qt's usage line puts the options before the command, where they are not taken.
    return help.replace(0, help.indexOf(u'\n'),
                        QCoreApplication::translate("kestrova::cli", "Usage: %1")
                            .arg(QStringLiteral("kestrova-cli ") + command.usage));
}

// The parser of one command knows that command's options only, so another command's option is
// a usage error rather than silently ignored. Gives the exit status when the command line
// ends the program here. The arguments are the program's, without the command's name.
std::optional<int> parseCommand(QCommandLineParser &parser, const CommandSyntax &command,
                                const QStringList &arguments) {
    // The parser has to come in empty, because the description, help option and command options
    // are all added here. The caller keeps it and reads the values from it afterwards.
    parser.setApplicationDescription(command.description);
    parser.addHelpOption();
    parser.addOptions(command.options);
    // The error lists what the command takes, built from its row. For peers that reads "Options of
    // peers: --timeout SECONDS, --probe ADDRESS, --json". The help option is not in the row and so
    // is not listed.
    if (!parser.parse(arguments)) {
        QStringList names;
        for (const QCommandLineOption &option : command.options) {
            QString name = QStringLiteral("--") + option.names().constFirst();
            if (!option.valueName().isEmpty())
                name += u' ' + option.valueName();
            names.append(name);
        }
        return usageError(commandHelp(parser, command),
                          parser.errorText() + u' ' +
                              QCoreApplication::translate("kestrova::cli", "Options of %1: %2")
                                  .arg(command.name, names.join(QStringLiteral(", "))));
    }
    // addHelpOption() defines both names, and both print the same text here. They are looked at
    // after a successful parse, so an unknown option beside --help is still a usage error.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        return printHelp(commandHelp(parser, command));
    // No status means that the command line is fine and the caller goes on.
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[]) {
    // The application object comes first, because arguments() and the event loop in run depend on
    // it.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrova-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    // Built before the first text, since each text is translated at the moment it is made. It is
    // an optional so that JSON output can drop it before the program ends.
    std::optional<kestrova::Translations> translations(std::in_place);

    QCommandLineParser parser;
    //: Keep the command names and options; align the descriptions as they are.
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "kestrova::cli",
            "Kestrova from the terminal.\n\n"
            "Commands:\n"
            "  receive                           Receive files from devices on this network.\n"
            "  send --to ADDRESS[:PORT] FILE...  Send files to a device.\n"
            "  send --to NAME FILE...            Send files to the device of that name.\n"
            "  peers                             List the devices found on this network.\n"
            "  share [FILE...]                   Share files with browsers on this network.\n"
            "  history                           List the recent transfers, newest first.") +
        u'\n' +
        QCoreApplication::translate("kestrova::cli",
                                    "  completion bash|zsh|fish          Print the completion of "
                                    "kestrova-cli for a shell.") +
        QStringLiteral("\n\n") +
        //: Keep "COMMAND --help".
        QCoreApplication::translate("kestrova::cli",
                                    "Each command takes its own options; COMMAND --help lists "
                                    "them."));
    parser.addHelpOption();
    parser.addVersionOption();
    // This only shapes the help text. Qt does not treat a missing positional argument as an error,
    // so main checks for it after parsing.
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QCoreApplication::translate("kestrova::cli",
                                    "receive, send, peers, share, history or completion"),
        QStringLiteral("command [options]"));
    const QCommandLineOption ask(
        QStringLiteral("ask"),
        QCoreApplication::translate("kestrova::cli",
                                    "Ask on the terminal (declined after 25 seconds)."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("kestrova::cli",
                                    "Print one JSON object per line for each event."));
    const QCommandLineOption acceptRequests(
        QStringLiteral("accept"),
        QCoreApplication::translate("kestrova::cli", "Accept every request."));
    const QCommandLineOption folder(
        QStringLiteral("folder"),
        QCoreApplication::translate("kestrova::cli",
                                    "Store the files in this folder, for this run only."),
        QStringLiteral("PATH"));
    const QCommandLineOption once(
        QStringLiteral("once"),
        QCoreApplication::translate("kestrova::cli", "Exit after the first finished session."));
    const QCommandLineOption to(
        QStringLiteral("to"),
        QCoreApplication::translate("kestrova::cli", "The receiving device, by address or name."),
        QStringLiteral("ADDRESS[:PORT]|NAME"));
    const QCommandLineOption maxRate(
        QStringLiteral("max-rate"),
        QCoreApplication::translate("kestrova::cli", "Send at most this many bytes per second."),
        QStringLiteral("BYTES_PER_SECOND"));
    const QCommandLineOption noLimit(
        QStringLiteral("no-limit"),
        QCoreApplication::translate("kestrova::cli", "Send as fast as the network allows."));
    const QCommandLineOption timeout(
        QStringLiteral("timeout"),
        QCoreApplication::translate("kestrova::cli", "Exit after this many seconds."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption probe(
        QStringLiteral("probe"),
        QCoreApplication::translate("kestrova::cli", "Also look for a device at this address."),
        QStringLiteral("ADDRESS"));
    // A second option of the same name, because share describes it differently. The two stand in
    // different rows and never meet in one command's parser; code that serves both commands asks
    // for "accept" by name.
    const QCommandLineOption letBrowsersIn(
        QStringLiteral("accept"),
        QCoreApplication::translate("kestrova::cli", "Let every browser in."));
    // The rows hold copies of the options above. A branch below can read an option only if it
    // stands in its command's row, since the command's parser knows no others. A new row also
    // needs its own branch, or the command would fall through to the history code at the end of
    // main.
    const std::array commands{
        CommandSyntax{QStringLiteral("receive"),
                      QStringLiteral("receive [options]"),
                      QCoreApplication::translate("kestrova::cli",
                                                  "Receive files from devices on this network."),
                      {acceptRequests, ask, once, folder, json}},
        CommandSyntax{QStringLiteral("send"),
                      QStringLiteral("send --to ADDRESS[:PORT]|NAME [options] FILE..."),
                      QCoreApplication::translate("kestrova::cli",
                                                  "Send files to a device, by its address or "
                                                  "its name."),
                      {to, maxRate, noLimit, json}},
        CommandSyntax{
            QStringLiteral("peers"),
            QStringLiteral("peers [options]"),
            QCoreApplication::translate("kestrova::cli", "List the devices found on this network."),
            {timeout, probe, json}},
        CommandSyntax{QStringLiteral("share"),
                      QStringLiteral("share [options] [FILE...]"),
                      QCoreApplication::translate("kestrova::cli",
                                                  "Share files with browsers on this network."),
                      {letBrowsersIn, ask, json}},
        CommandSyntax{QStringLiteral("history"),
                      QStringLiteral("history [options]"),
                      QCoreApplication::translate("kestrova::cli",
                                                  "List the recent transfers, newest first."),
                      {json}},
        CommandSyntax{QStringLiteral("completion"),
                      QStringLiteral("completion bash|zsh|fish"),
                      QCoreApplication::translate(
                          "kestrova::cli", "Print the completion of kestrova-cli for a shell."),
                      {}},
    };

    // Options before the command are known here only to find the command; what follows it is
    // left to the command's own parser, which checks them all.
    QSet<QString> known;
    // Rows share options, as json is in five of them, and a parser refuses a name it already has,
    // so each name is added once. Of the two called accept, the one from receive is taken, which
    // is enough for finding the command.
    for (const CommandSyntax &syntax : commands)
        for (QCommandLineOption option : syntax.options)
            if (!known.contains(option.names().constFirst())) {
                known.insert(option.names().constFirst());
                // The loop variable is a copy, so the option is hidden from the general help but
                // still shown in the command's own.
                option.setFlags(QCommandLineOption::HiddenFromHelp);
                parser.addOption(option);
            }
    // Option parsing stops at the first word that is not an option. In "--json peers --timeout 5"
    // this pass takes --json and leaves peers, --timeout and 5 as positional arguments.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // Parsed here rather than by process(), which ends the program with its own status.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.helpText(), parser.errorText());
    // Reached by --help before a command's name, even if a command follows. After the name, --help
    // is still a positional argument here and goes to the command's parser.
    if (parser.isSet(QStringLiteral("help")))
        return printHelp(parser.helpText());
    // Written here for the reason of printHelp().
    if (parser.isSet(QStringLiteral("version"))) {
        writeLine(stdout, QCoreApplication::applicationName() + u' ' +
                              QCoreApplication::applicationVersion());
        return 0;
    }

    // Checked after help and version, which need no command.
    if (parser.positionalArguments().isEmpty())
        return usageError(parser.helpText(),
                          QCoreApplication::translate("kestrova::cli", "a command is needed"));
    const QString commandName = parser.positionalArguments().constFirst();
    // The name has to match exactly, including upper and lower case.
    const auto command = std::find_if(commands.begin(), commands.end(), [&](const auto &syntax) {
        return syntax.name == commandName;
    });
    if (command == commands.end())
        return usageError(
            parser.helpText(),
            QCoreApplication::translate("kestrova::cli", "unknown command: %1").arg(commandName));

    // Every option, before the command's name and after it, is for the command's parser.
    QStringList commandArguments = QCoreApplication::arguments();
    // The name is the first positional argument, so it stands as many places from the end as there
    // are positional arguments. "kestrova-cli --json peers --timeout 5" has 5 arguments, 3 of them
    // positional, so index 2 is removed. The program's name stays in front, where parse() expects
    // it and skips it.
    commandArguments.removeAt(commandArguments.size() - parser.positionalArguments().size());
    QCommandLineParser commandLine;
    if (const std::optional<int> status = parseCommand(commandLine, *command, commandArguments))
        return *status;
    // From here on an error shows the help of the chosen command instead of the general one.
    const auto commandError = [&](const QString &message) {
        return usageError(commandHelp(commandLine, *command), message);
    };
    const QStringList arguments = commandLine.positionalArguments();
    // Handled before the JSON check, as this command has no options of its own.
    if (commandName == QLatin1String("completion")) {
        if (arguments.size() != 1 || !completionShells().contains(arguments.constFirst()))
            return commandError(
                QCoreApplication::translate("kestrova::cli", "completion needs one shell: %1")
                    .arg(completionShells().join(QStringLiteral(", "))));
        QList<CompletedCommand> completed;
        // Every row goes to the script, completion's own included. Only that one gets the shell
        // names as its possible words; the others get an empty list. The search for FILE matches
        // the usages of send and share, so the wording of a usage decides whether file names are
        // completed.
        for (const CommandSyntax &syntax : commands)
            // A usage names FILE where the command takes files.
            completed.append({syntax.name, syntax.description, syntax.options,
                              syntax.usage.contains(QLatin1String("FILE")),
                              syntax.name == commandName ? completionShells() : QStringList()});
        // Written without an added line end, so the output is exactly the script.
        writeText(stdout, completionScript(arguments.constFirst(), completed));
        return 0;
    }

    // Programs read the JSON lines: every text in them, failure reasons among them, stays English.
    if (commandLine.isSet(json))
        translations.reset();

    // receive and share: --accept or --ask for this run; neither follows the stored choice.
    const auto acceptAndAsk = [&] {
        // Asked for by name, because receive and share each have their own accept option.
        return commandLine.isSet(QStringLiteral("accept")) && commandLine.isSet(ask);
    };
    // Gives true for --ask, false for --accept and nothing when neither is set, which leaves the
    // choice to the command. Both together would give true, so receive and share rule that out
    // with acceptAndAsk before they call this.
    const auto askFirst = [&] {
        return commandLine.isSet(QStringLiteral("accept")) || commandLine.isSet(ask)
                   ? std::optional(commandLine.isSet(ask))
                   : std::nullopt;
    };
    const auto bothAnswers = [&] {
        return commandError(
            QCoreApplication::translate("kestrova::cli", "--accept and --ask exclude each other"));
    };

    if (commandName == QLatin1String("receive")) {
        if (!arguments.isEmpty())
            return commandError(
                QCoreApplication::translate("kestrova::cli", "receive takes no files"));
        if (acceptAndAsk())
            return bothAnswers();
        ReceiveCommand::Options options;
        options.askFirst = askFirst();
        options.json = commandLine.isSet(json);
        options.once = commandLine.isSet(once);
        // Made absolute against the directory the program was started in: "in" given in /srv/x
        // becomes /srv/x/in. Without the option the field keeps its default.
        if (commandLine.isSet(folder))
            options.folder = QFileInfo(commandLine.value(folder)).absoluteFilePath();
        ReceiveCommand command(options);
        return run(command);
    }

    if (commandName == QLatin1String("send")) {
        if (!commandLine.isSet(to))
            return commandError(
                QCoreApplication::translate("kestrova::cli", "send needs --to ADDRESS[:PORT]"));
        if (arguments.isEmpty())
            return commandError(
                QCoreApplication::translate("kestrova::cli", "send needs at least one file"));
        // Both options set the same field, so one would silently undo the other.
        if (commandLine.isSet(maxRate) && commandLine.isSet(noLimit))
            return commandError(QCoreApplication::translate(
                "kestrova::cli", "--max-rate and --no-limit exclude each other"));
        SendCommand::Options options;
        // Whether the value is an address is decided first. One that counts as an address but has
        // a bad port is then an error and is not looked up as a device name.
        if (SendCommand::namesAnAddress(commandLine.value(to))) {
            const std::optional<kestrova::Device> target =
                SendCommand::targetFrom(commandLine.value(to));
            if (!target)
                return commandError(QCoreApplication::translate(
                    "kestrova::cli", "--to needs an address, with a port from 1 to 65535 if any"));
            options.target = *target;
        } else {
            // Trimmed before the test, so a value of spaces only is refused like an empty one.
            options.peerName = commandLine.value(to).trimmed();
            if (options.peerName.isEmpty())
                return commandError(QCoreApplication::translate(
                    "kestrova::cli", "--to needs an address or a device name"));
        }
        options.files = arguments;
        options.json = commandLine.isSet(json);
        // Here 0 stands for no limit. With neither option the field is left unset, which is a
        // different case from 0.
        if (commandLine.isSet(noLimit))
            options.maxBytesPerSecond = 0;
        if (commandLine.isSet(maxRate)) {
            bool ok = false;
            // Text that is no number, or one too large for 64 bits, clears ok: "5000" passes, "5k"
            // does not. 0 is refused as well, because in this field it would lift the limit
            // instead of setting one.
            options.maxBytesPerSecond = commandLine.value(maxRate).toLongLong(&ok);
            if (!ok || *options.maxBytesPerSecond < 1)
                return commandError(QCoreApplication::translate(
                    "kestrova::cli", "--max-rate needs a positive number of bytes per second"));
        }
        SendCommand command(options);
        return run(command);
    }

    if (commandName == QLatin1String("peers")) {
        if (!arguments.isEmpty())
            return commandError(
                QCoreApplication::translate("kestrova::cli", "peers takes no arguments"));
        PeersCommand::Options options;
        options.json = commandLine.isSet(json);
        // Empty when the option is not given, and passed on without a check here.
        options.probe = commandLine.value(probe);
        if (commandLine.isSet(timeout)) {
            bool ok = false;
            // Whole seconds from 1 up to the largest int; anything else clears ok or fails the
            // comparison. Without the option the field stays unset.
            options.timeoutSeconds = commandLine.value(timeout).toInt(&ok);
            if (!ok || *options.timeoutSeconds < 1)
                return commandError(QCoreApplication::translate(
                    "kestrova::cli", "--timeout needs a positive number of seconds"));
        }
        PeersCommand command(options);
        return run(command);
    }

    if (commandName == QLatin1String("share")) {
        if (acceptAndAsk())
            return bothAnswers();
        ShareCommand::Options options;
        // The list may be empty, since share takes its files as optional, unlike send.
        options.files = arguments;
        options.askFirst = askFirst();
        options.json = commandLine.isSet(json);
        ShareCommand command(options);
        return run(command);
    }

    // Only history can get here: the name was found in the table, and the branches of the other
    // five commands have all returned.
    if (!arguments.isEmpty())
        return commandError(
            QCoreApplication::translate("kestrova::cli", "history takes no arguments"));
    // Called directly and not through run, as it prints and returns without needing the event
    // loop.
    return printHistory(commandLine.isSet(json));
}
