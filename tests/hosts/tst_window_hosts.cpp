// SPDX-License-Identifier: GPL-3.0-or-later
// Two windows on two hosts of the lab: the first lists the second and sends it two files
// with one click; both transfer cards end on the outcome and the files arrive intact.
#include "host_lab.h"
#include "sample_files.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kestrova::hosts;

namespace {

// Filled in by main before qExec, because initTestCase reads it to decide on the note about shared
// names.
bool g_privateNames = false;

} // namespace

class TstWindowHosts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void oneClickSendsToTheOtherWindow();
};

void TstWindowHosts::initTestCase() {
    const QString reason = HostLab::unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Multi-host tests skipped: ") + reason));
    if (!g_privateNames)
        qInfo("namespace names are shared with the machine; each test removes its own");
}

void TstWindowHosts::oneClickSendsToTheOtherWindow() {
    HostLab lab;
    const QString sendingHost = lab.addHost(QStringLiteral("ws"));
    const QString receivingHost = lab.addHost(QStringLiteral("wr"));
    QVERIFY2(!sendingHost.isEmpty() && !receivingHost.isEmpty() &&
                 lab.connect(sendingHost, QStringLiteral("lan0"), QStringLiteral("10.231.9.1/24"),
                             receivingHost, QStringLiteral("lan0"),
                             QStringLiteral("10.231.9.2/24")),
             qPrintable(lab.lastError()));

    QTemporaryDir picked;
    // Used twice: to write the files to send and, at the end, to check names and contents on the
    // receiving host.
    const QList<std::pair<QString, QByteArray>> files{
        {QStringLiteral("holiday.jpg"), kestrova::test::pattern(300000, 'h')},
        {QStringLiteral("notes.txt"), kestrova::test::pattern(1234, 'n')}};
    QStringList paths;
    for (const auto &[name, content] : files) {
        QFile file(QDir(picked.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        paths.append(file.fileName());
    }

    // "Den PC" must be the same text here and in the sender's arguments, since window_peer looks
    // for a listed device with exactly that name.
    HostProcess receiver(receivingHost, QStringLiteral("window-r"), QStringLiteral("Den PC"));
    receiver.start(QStringLiteral(WINDOW_PEER_PATH), {QStringLiteral("receive")});
    HostProcess sender(sendingHost, QStringLiteral("window-s"), QStringLiteral("Study PC"));
    sender.start(QStringLiteral(WINDOW_PEER_PATH),
                 QStringList{QStringLiteral("send"), QStringLiteral("Den PC")} + paths);

    // Builds a predicate that compares the whole line, so a different outcome title does not match
    // and the wait runs out. The inner lambda keeps just the pointer, which is fine for string
    // literals because they live as long as the program.
    const auto is = [](const char *text) {
        return [text](const QByteArray &line) {
            return line == text;
        };
    };
    // No wait for the receiver's "ready" is needed: window_peer looks again whenever its device
    // list changes, so the receiver may appear late, within these 30 seconds.
    QVERIFY2(sender.waitForLine(is("listed Den PC"), 30000), qPrintable(sender.transcript()));
    QVERIFY2(sender.waitForLine(is("outcome Transfer Complete!"), 60000),
             qPrintable(sender.transcript() + receiver.transcript()));
    // A shorter limit will do, as the sender has already shown success by now.
    QVERIFY2(receiver.waitForLine(is("outcome Transfer Complete!"), 10000),
             qPrintable(receiver.transcript()));
    // window_peer quits about 200 ms after printing its card, with 0 for success and 2 for any
    // other result.
    QCOMPARE(sender.waitForExit(5000), 0);

    const QDir arrived(QDir(receiver.home()).filePath(QStringLiteral("Downloads/Kestrova")));
    // Looks up the sent files by name; additional files in the folder would go unnoticed.
    for (const auto &[name, content] : files) {
        QFile file(arrived.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QCOMPARE(file.readAll(), content);
    }
}

int main(int argc, char *argv[]) {
    g_privateNames = keepNamespacesPrivate();
    QCoreApplication app(argc, argv);
    TstWindowHosts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_hosts.moc"
