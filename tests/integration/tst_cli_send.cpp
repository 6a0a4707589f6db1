// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_receiver.h"
#include "interrupt.h"
#include "sample_files.h"
#include "server_fixture.h"

#include <QElapsedTimer>
#include <QTcpServer>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// `kestrova-cli send` as a child process, with the home, settings folder and event collection
// of the receive helper.
class CliSender : public CliReceiver {
public:
    // Returns as soon as the start is requested. The caller must follow with waitForExit() or a
    // polling wait before it looks at the exit code or the output.
    void run(const QStringList &arguments) {
        process().start(QStringLiteral(KESTROVA_CLI_PATH), arguments);
    }
};

// Port 0 lets the system pick a free port. The number is read while the probe still listens, and
// the probe's destruction on return closes the port, so a later connection to it is refused.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Files in a folder of their own; <port>, <closed>, <file>, <missing> and <folder> in a table's
// text stand for the values of one run.
class Workspace {
public:
    // The five bytes of a.jpg are counted on elsewhere: sendsWithJsonEvents() expects a file size
    // of 5 and a total of 300005.
    Workspace() {
        QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
        write(QStringLiteral("a.jpg"), "alpha");
    }

    QString write(const QString &name, const QByteArray &content) {
        return writeFile(m_dir.path(), name, content);
    }

    QString expand(QString text, quint16 port) const {
        const QDir dir(m_dir.path());
        return text.replace(QLatin1String("<closed>"), QString::number(m_closedPort))
            .replace(QLatin1String("<port>"), QString::number(port))
            .replace(QLatin1String("<missing>"), dir.filePath(QStringLiteral("missing.txt")))
            .replace(QLatin1String("<folder>"), dir.filePath(QStringLiteral("folder")))
            .replace(QLatin1String("<file>"), dir.filePath(QStringLiteral("a.jpg")));
    }
    // The list is a copy too, and an empty list comes back empty, which the row without a command
    // relies on.
    QStringList expand(QStringList texts, quint16 port) const {
        for (QString &text : texts)
            text = expand(text, port);
        return texts;
    }

private:
    QTemporaryDir m_dir;
    // Chosen once per workspace, so each expansion within one test names the same port.
    quint16 m_closedPort = closedPort();
};

} // namespace

// Each test runs a receiving ServerFixture inside this process and the sender as a child process,
// then compares both ends: exit code, error output and events on one side, requests, outcomes and
// stored files on the other. The exit codes expected are 0 for success, 1 for failure, 2 for
// declined, 3 for cancelled and 64 for a wrong command line.
class CliSendTest : public QObject {
    Q_OBJECT

private slots:
    void sendsWithJsonEvents_data();
    void sendsWithJsonEvents();
    void outcomes_data();
    void outcomes();
    void interruptMidFile();
    void sendRate_data();
    void sendRate();
    void usageErrors_data();
    void usageErrors();
};

void CliSendTest::sendsWithJsonEvents_data() {
    QTest::addColumn<QString>("to");
    QTest::newRow("address:port") << "127.0.0.1:<port>";
    // The brackets keep the address's own colons apart from the one before the port. The blanks at
    // both ends are part of the argument and must not hinder the send.
    QTest::newRow("bracketed mapped address, blanks") << " [::ffff:127.0.0.1]:<port> ";
}

void CliSendTest::sendsWithJsonEvents() {
    QFETCH(QString, to);

    ServerFixture fixture;
    QVERIFY(fixture.start());
    Workspace files;
    const QByteArray big = pattern(300000, 4);
    // The order matters: the request is checked below for a.jpg as its first file and big.bin as
    // its last.
    const QStringList paths{files.expand(QStringLiteral("<file>"), 0),
                            files.write(QStringLiteral("empty.txt"), QByteArray()),
                            files.write(QStringLiteral("big.bin"), big)};

    CliSender cli;
    cli.run(QStringList{"send", "--json", "--no-limit", "--to", files.expand(to, fixture.port())} +
            paths);
    // waitForExit() may come back without a code; -1 then stands in, which equals none of the
    // expected codes.
    QCOMPARE(cli.waitForExit().value_or(-1), 0);
    QCOMPARE(cli.standardError(), QByteArray());

    // One JSON object a line: progress, then a single outcome.
    const QList<Json> &events = cli.events();
    // Three progress lines and the outcome are the least accepted. This check also keeps the index
    // size() - 2 below within the list.
    QVERIFY(events.size() >= 4);
    for (qsizetype i = 0; i < events.size(); ++i) {
        QVERIFY2(events[i].is_object(), qPrintable(QStringLiteral("line %1").arg(i + 1)));
        QCOMPARE(QString::fromStdString(events[i].value("event", std::string())),
                 i + 1 < events.size() ? QStringLiteral("progress") : QStringLiteral("complete"));
    }
    const Json &lastProgress = events[events.size() - 2];
    QVERIFY(lastProgress["transferId"].is_string());
    // Compared as text, so the null fields and the order of the keys count as well. dump() yields
    // the id with its quotes, which is why %1 has none around it.
    QCOMPARE(QString::fromUtf8(protocol::encodeJson(events.last())),
             QStringLiteral(R"({"event":"complete","result":"success","reason":null,)"
                            R"("savedPath":null,"transferId":%1})")
                 .arg(QString::fromStdString(lastProgress["transferId"].dump())));
    // 5 + 0 + 300000 bytes: the empty file adds nothing to the bytes but is one of the three files
    // counted.
    QCOMPARE(lastProgress["bytesDone"].get<qint64>(), 300005);
    QCOMPARE(lastProgress["totalBytes"].get<qint64>(), 300005);
    QCOMPARE(lastProgress["fileCount"].get<int>(), 3);

    // The child's exit does not mean that the server here has handled its last bytes, so this
    // waits with the event loop running. It must pass before first() is used.
    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().result, TransferResult::Success);
    QCOMPARE(fixture.fileContent(QStringLiteral("a.jpg")), QByteArray("alpha"));
    QCOMPARE(fixture.fileContent(QStringLiteral("big.bin")), big);
    // An exact list, so a leftover temporary file would fail it. It stands in name order, not in
    // the order of sending.
    QCOMPARE(fixture.folderEntries(), (QStringList{"a.jpg", "big.bin", "empty.txt"}));

    // The receiver is offered bare names, and the sender as this program's settings make it.
    const IncomingRequest &request = fixture.requests.first();
    // The id is copied from the request into the expected value, which leaves name, size and type
    // as what is really compared.
    QCOMPARE(request.files.first(), (FileMeta{request.files.first().id, "a.jpg", 5, "image/jpeg"}));
    QCOMPARE(request.files.last().name, QStringLiteral("big.bin"));
    QCOMPARE(request.senderDevice.deviceType, DeviceType::Desktop);
    QCOMPARE(request.senderDevice.port, 52526);
    QCOMPARE(request.senderDevice.id.size(), 8);
    QVERIFY(!request.senderDevice.name.isEmpty());
}

// The error line is expanded like the arguments, but the output is not, so it can't use
// placeholders. The output is only the start of the last line printed, and an empty one means that
// the output is not checked.
void CliSendTest::outcomes_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errorLine");
    QTest::addColumn<QString>("output");

    QTest::newRow("accepted") << true << QStringList{"--to", "127.0.0.1:<port>", "<file>"} << 0
                              << QString() << "Transfer complete.";
    QTest::newRow("declined") << false << QStringList{"--to", "127.0.0.1:<port>", "<file>"} << 2
                              << "Transfer declined\n"
                              << QString();
    // With --json the reason still goes to the error output as plain text, besides the event. The
    // expected text stops at the opening quote of the transfer id, which differs from run to run.
    QTest::newRow("declined, JSON")
        << false << QStringList{"--json", "--to", "127.0.0.1:<port>", "<file>"} << 2
        << "Transfer declined\n"
        << R"({"event":"complete","result":"declined","reason":"Declined","savedPath":null,)"
           R"("transferId":")";
    // The request goes to the closed port, so the fixture's answer plays no part here.
    QTest::newRow("refused")
        << true << QStringList{"--to", "127.0.0.1:<closed>", "<file>"} << 1
        << "Transfer failed: 127.0.0.1 is not answering. Is Kestrova open on it?\n"
        << QString();
    QTest::newRow("refused, JSON")
        << true << QStringList{"--json", "--to", "127.0.0.1:<closed>", "<file>"} << 1
        << "Transfer failed: 127.0.0.1 is not answering. Is Kestrova open on it?\n"
        << R"({"event":"complete","result":"error","reason":"127.0.0.1 is not answering. )";
    // The first file is readable. One bad path must stop the whole send before anything is
    // offered.
    QTest::newRow("missing file, found before connecting")
        << true << QStringList{"--to", "127.0.0.1:<port>", "<file>", "<missing>"} << 1
        << "kestrova-cli: cannot read <missing>: no such file\n"
        << QString();
    QTest::newRow("folder") << true << QStringList{"--json", "--to", "127.0.0.1:<port>", "<folder>"}
                            << 1 << "kestrova-cli: cannot read <folder>: it is a folder\n"
                            << QString();
}

void CliSendTest::outcomes() {
    QFETCH(bool, accept);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, errorLine);
    QFETCH(QString, output);

    ServerFixture fixture;
    fixture.answer = accept;
    QVERIFY(fixture.start());
    Workspace files;
    CliSender cli;
    // The rows leave out "send", unlike those of usageErrors_data().
    cli.run(QStringList{"send"} + files.expand(arguments, fixture.port()));
    QCOMPARE(cli.waitForExit().value_or(-1), exitCode);

    // The reason, alone on one line of the error output.
    const QString errors = QString::fromUtf8(cli.standardError());
    // Paths are shown with the system's separators.
    QVERIFY2(errors.startsWith(QDir::toNativeSeparators(files.expand(errorLine, fixture.port()))),
             qPrintable(errors));
    // An expected line brings its own line feed, so a count of one means that no second line
    // follows it.
    QCOMPARE(errors.count(u'\n'), errorLine.isEmpty() ? 0 : 1);
    // Without SkipEmptyParts the line feed at the end would make last() an empty string.
    const QStringList lines =
        QString::fromUtf8(cli.standardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (!output.isEmpty())
        QVERIFY2(!lines.isEmpty() && lines.last().startsWith(output), qPrintable(lines.join('|')));
    // The rows with exit code 1 fail before a request reaches this fixture. A new row that fails
    // later, with the same code, would not fit this check.
    if (exitCode == 1)
        QVERIFY(fixture.requests.isEmpty());
}

void CliSendTest::interruptMidFile() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    Workspace files;
    // 2000000 bytes at 200000 bytes per second take about ten seconds, which leaves time to
    // interrupt the child while the file is still under way.
    const QString path = files.write(QStringLiteral("big.bin"), pattern(2000000, 6));
    CliSender cli;
    cli.run({"send", "--json", "--max-rate", "200000", "--to",
             QStringLiteral("127.0.0.1:%1").arg(fixture.port()), path});
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Fetched anew at each poll, because events arrive while qWaitFor() runs the event
            // loop. The default of 0 covers an event without "fileBytesDone".
            const QList<Json> &events = cli.events();
            return !events.isEmpty() && events.last().value("fileBytesDone", qint64(0)) > 0;
        },
        10000));

    QVERIFY(interrupt(cli.process()));
    QCOMPARE(cli.waitForExit().value_or(-1), 3);
    QCOMPARE(cli.standardError(), QByteArray("Transfer cancelled\n"));
    // The id comes from the first event, so this also shows that it stays the same up to the
    // outcome.
    QCOMPARE(QString::fromUtf8(protocol::encodeJson(cli.events().last())),
             QStringLiteral(R"({"event":"complete","result":"cancelled","reason":null,)"
                            R"("savedPath":null,"transferId":%1})")
                 .arg(QString::fromStdString(cli.events().first()["transferId"].dump())));

    // The same break is a cancellation to the sender but an error to the receiver, which must keep
    // nothing of the unfinished file.
    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().result, TransferResult::Error);
    QVERIFY(fixture.folderEntries().isEmpty());
}

// "stored" is a line for the settings file, "options" go on the command line. Both rows end up at
// 131072 bytes per second, by either way.
void CliSendTest::sendRate_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("the stored cap") << QByteArray("max_send_rate=131072") << QStringList{};
    QTest::newRow("a flag over no stored cap")
        << QByteArray("max_send_rate=0") << QStringList{"--max-rate", "131072"};
}

// 300 KB at 128 KiB/s can't take less than two seconds; without the cap it takes milliseconds.
void CliSendTest::sendRate() {
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, options);
    ServerFixture fixture;
    QVERIFY(fixture.start());
    Workspace files;
    const QString path = files.write(QStringLiteral("big.bin"), pattern(300000, 9));
    CliSender cli;
    // QFile does not create missing folders, so the settings folder has to exist before the file
    // is opened.
    QVERIFY(QDir().mkpath(cli.kestrovaFolder()));
    QFile store(cli.settingsFile());
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write("[General]\n" + stored + "\n");
    // Closing writes out the buffered text; the child must find it when it starts.
    store.close();

    QElapsedTimer elapsed;
    elapsed.start();
    cli.run(QStringList{"send", "--to", QStringLiteral("127.0.0.1:%1").arg(fixture.port())} +
            options + QStringList{path});
    QCOMPARE(cli.waitForExit(20000).value_or(-1), 0);
    // 300000 / 131072 is about 2.3 seconds, so 1500 ms leaves a margin. Being a lower bound, it is
    // not upset by a slow start of the child, which is timed as well.
    QVERIFY2(elapsed.elapsed() >= 1500, qPrintable(QString::number(elapsed.elapsed())));
}

// These rows hold the whole command line, "send" included. The message needs to appear only
// somewhere in the error output.
void CliSendTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString rate = QStringLiteral("--max-rate needs a positive number of bytes per second");
    QTest::newRow("no command") << QStringList{} << "a command is needed";
    QTest::newRow("no target") << QStringList{"send", "<file>"} << "send needs --to ADDRESS[:PORT]";
    QTest::newRow("no file") << QStringList{"send", "--to", "127.0.0.1:<port>"}
                             << "send needs at least one file";
    QTest::newRow("rate and no limit")
        << QStringList{"send",       "--to",  "127.0.0.1:<port>", "--max-rate", "1000",
                       "--no-limit", "<file>"}
        << "--max-rate and --no-limit exclude each other";
    QTest::newRow("rate 0") << QStringList{"send",       "--to", "127.0.0.1:<port>",
                                           "--max-rate", "0",    "<file>"}
                            << rate;
    // The value begins with a dash, yet it must be read as the rate and not as another option.
    QTest::newRow("rate negative")
        << QStringList{"send", "--to", "127.0.0.1:<port>", "--max-rate", "-5", "<file>"} << rate;
    QTest::newRow("rate not a number")
        << QStringList{"send", "--to", "127.0.0.1:<port>", "--max-rate", "1e6", "<file>"} << rate;
    QTest::newRow("unknown option")
        << QStringList{"send", "--to", "127.0.0.1:<port>", "--fast", "<file>"}
        << "Unknown option 'fast'.";
    // "--to" has to come last: any argument after it would be taken as its value.
    QTest::newRow("option without its value")
        << QStringList{"send", "<file>", "--to"} << "Missing value after '--to'.";
}

void CliSendTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // A receiver that must hear nothing.
    ServerFixture fixture;
    // The server really listens, so a request sent in spite of the error would be recorded and
    // fail the last check.
    QVERIFY(fixture.start());
    Workspace files;
    CliSender cli;
    cli.run(files.expand(arguments, fixture.port()));
    QCOMPARE(cli.waitForExit().value_or(-1), 64);
    const QString errors = QString::fromUtf8(cli.standardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QVERIFY(cli.events().isEmpty());
    QVERIFY(fixture.requests.isEmpty());
}

QTEST_GUILESS_MAIN(CliSendTest)
#include "tst_cli_send.moc"
