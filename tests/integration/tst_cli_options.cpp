// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_receiver.h"

using namespace kestrova::test;

// Each command of kestrova-cli takes only its own options: another command's option would
// otherwise be accepted and silently do nothing.
class CliOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void otherCommandsOptionIsAUsageError_data();
    void otherCommandsOptionIsAUsageError();
    void helpListsTheCommandsOwnOptions_data();
    void helpListsTheCommandsOwnOptions();
};

namespace {

// These lists repeat the program's wording to the letter, order and value names included. An
// option added to a command has to be added here as well, or that command's rows fail.
const QString kReceiveOptions =
    QStringLiteral("Options of receive: --accept, --ask, --once, --folder PATH, --json");
const QString kSendOptions = QStringLiteral(
    "Options of send: --to ADDRESS[:PORT]|NAME, --max-rate BYTES_PER_SECOND, --no-limit, --json");
const QString kPeersOptions =
    QStringLiteral("Options of peers: --timeout SECONDS, --probe ADDRESS, --json");
const QString kShareOptions = QStringLiteral("Options of share: --accept, --ask, --json");
const QString kHistoryOptions = QStringLiteral("Options of history: --json");

} // namespace

// The message column leaves out the program name and the line end, which the test adds.
void CliOptionsTest::otherCommandsOptionIsAUsageError_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("receive --to") << QStringList{"receive", "--accept", "--to", "127.0.0.1"}
                                  << "Unknown option 'to'. " + kReceiveOptions;
    QTest::newRow("receive --no-limit")
        << QStringList{"receive", "--no-limit"} << "Unknown option 'no-limit'. " + kReceiveOptions;
    QTest::newRow("send --once") << QStringList{"send", "--to", "127.0.0.1:9", "--once", "a.txt"}
                                 << "Unknown option 'once'. " + kSendOptions;
    QTest::newRow("send --accept")
        << QStringList{"send", "--accept", "--to", "127.0.0.1:9", "a.txt"}
        << "Unknown option 'accept'. " + kSendOptions;
    QTest::newRow("peers --folder")
        << QStringList{"peers", "--folder", "x"} << "Unknown option 'folder'. " + kPeersOptions;
    // The option stands before the command word, so it can only be judged once the command is
    // known; the message is the same as for the other order.
    QTest::newRow("peers, --folder before it")
        << QStringList{"--folder", "x", "peers"} << "Unknown option 'folder'. " + kPeersOptions;
    QTest::newRow("peers --ask") << QStringList{"peers", "--ask"}
                                 << "Unknown option 'ask'. " + kPeersOptions;
    QTest::newRow("share --once") << QStringList{"share", "--once", "a.txt"}
                                  << "Unknown option 'once'. " + kShareOptions;
    // No file is named here, yet the message expected is the one about the option, so options are
    // judged before a missing file is.
    QTest::newRow("share --max-rate") << QStringList{"share", "--max-rate", "1000"}
                                      << "Unknown option 'max-rate'. " + kShareOptions;
    QTest::newRow("history --timeout") << QStringList{"history", "--timeout", "3"}
                                       << "Unknown option 'timeout'. " + kHistoryOptions;
    // Two unknown options share one message, with "options" in the plural and the names joined by
    // a comma.
    QTest::newRow("two of them") << QStringList{"history", "--accept", "--probe", "x"}
                                 << "Unknown options: accept, probe. " + kHistoryOptions;
}

// Starts the program directly with the row's arguments, as the command itself varies, and uses
// CliReceiver only to wait and to collect the output.
void CliOptionsTest::otherCommandsOptionIsAUsageError() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    CliReceiver cli;
    cli.process().start(QStringLiteral(KESTROVA_CLI_PATH), arguments);
    // A program that does not end in time has no exit code; -1 stands in for it and can match
    // neither 64 here nor 0 in the help test.
    QCOMPARE(cli.waitForExit().value_or(-1), 64);
    const QString errors = QString::fromUtf8(cli.standardError());
    // The line end is part of the comparison, so nothing may follow the list of options on the
    // first line. Further lines are allowed.
    QVERIFY2(errors.startsWith("kestrova-cli: " + message + u'\n'), qPrintable(errors));
    // Errors belong on standard error alone, so a script that reads the output does not take one
    // for a result.
    QVERIFY(cli.standardOutput().isEmpty());
}

// The own column names all options of the command, while others is only a sample: receive, for
// one, is not checked against --no-limit.
void CliOptionsTest::helpListsTheCommandsOwnOptions_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("others");

    QTest::newRow("receive") << "receive"
                             << QStringList{"--accept", "--ask", "--once", "--folder", "--json"}
                             << QStringList{"--to", "--max-rate", "--timeout", "--probe"};
    QTest::newRow("send") << "send" << QStringList{"--to", "--max-rate", "--no-limit", "--json"}
                          << QStringList{"--accept", "--once", "--folder", "--timeout"};
    QTest::newRow("peers") << "peers" << QStringList{"--timeout", "--probe", "--json"}
                           << QStringList{"--accept", "--folder", "--to", "--no-limit"};
    QTest::newRow("share") << "share" << QStringList{"--accept", "--ask", "--json"}
                           << QStringList{"--once", "--folder", "--to", "--probe"};
    QTest::newRow("history") << "history" << QStringList{"--json"}
                             << QStringList{"--accept", "--once", "--to", "--timeout"};
}

void CliOptionsTest::helpListsTheCommandsOwnOptions() {
    QFETCH(QString, command);
    QFETCH(QStringList, own);
    QFETCH(QStringList, others);

    CliReceiver cli;
    cli.process().start(QStringLiteral(KESTROVA_CLI_PATH), {command, "--help"});
    // Help that was asked for is a success, so it exits with 0 and goes to standard output, unlike
    // a usage error.
    QCOMPARE(cli.waitForExit().value_or(-1), 0);
    const QString help = QString::fromUtf8(cli.standardOutput());
    // The space after the command makes sure its whole name is matched, not just the start of a
    // longer word.
    QVERIFY2(help.startsWith("Usage: kestrova-cli " + command + u' '), qPrintable(help));
    // The space in front ties the match to the start of an option. The end is left open, so "
    // --to" would also be found in a longer option that begins with --to; keep that in mind when
    // adding a name to others.
    for (const QString &option : own)
        QVERIFY2(help.contains(u' ' + option), qPrintable(option));
    for (const QString &option : others)
        QVERIFY2(!help.contains(u' ' + option), qPrintable(option));
}

QTEST_GUILESS_MAIN(CliOptionsTest)
#include "tst_cli_options.moc"
