#include "instance_client.h"
#include "instance_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kestrova;
using namespace std::chrono_literals;

namespace {

// Long enough for a busy machine, short enough that a client giving up is quick to see.
constexpr auto kPatience = 300ms;

InstanceChannel channelIn(const QTemporaryDir &folder) {
    return {folder.filePath(QStringLiteral("kestrova.lock")),
            folder.filePath(QStringLiteral("kestrova.socket"))};
}

// The client's one answer, waited for.
std::optional<bool> answerOf(InstanceClient &client) {
    QSignalSpy finished(&client, &InstanceClient::finished);
    if (!finished.wait(5000) || finished.size() != 1)
        return std::nullopt;
    return finished.first().first().toBool();
}

// A process id that no process has any more.
qint64 deadProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"));
    process.waitForFinished();
    return process.processId() ? process.processId() : 999999;
}

} // namespace

class TstInstanceChannel : public QObject {
    Q_OBJECT

private slots:
    void aLaterLaunchFindsTheWindowAndRaisesIt();
    void aLaterLaunchHandsOverItsFiles_data();
    void aLaterLaunchHandsOverItsFiles();
    void theWindowOfACrashIsTakenOver();
    void probe_data();
    void probe();
    void aWindowThatNeverAnswersIsGivenUp();
    void aWindowThatStartsLateIsStillReached();
};

void TstInstanceChannel::aLaterLaunchFindsTheWindowAndRaisesIt() {
    QTemporaryDir folder;
    InstanceServer window(channelIn(folder));
    QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    QSignalSpy raised(&window, &InstanceServer::raiseRequested);

    InstanceServer later(channelIn(folder));
    QCOMPARE(later.claim(), InstanceServer::Claim::HeldElsewhere);
    InstanceClient client(channelIn(folder).serverName, kPatience);
    client.raise();

    QCOMPARE(answerOf(client), std::optional(true));
    QCOMPARE(raised.size(), 1);
}

void TstInstanceChannel::aLaterLaunchHandsOverItsFiles_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one file") << QStringList{"/home/me/report.pdf"};
    QTest::newRow("names that need escaping") << QStringList{
        "/tmp/a \"quoted\" name.txt", "/tmp/line\nbreak", "/tmp/日本語.txt", "/tmp/back\\slash"};
}

// The window hears the files before it is asked to come forward, so they are on the Send page
// as it appears.
void TstInstanceChannel::aLaterLaunchHandsOverItsFiles() {
    QFETCH(QStringList, paths);
    QTemporaryDir folder;
    InstanceServer window(channelIn(folder));
    QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    QStringList heard;
    connect(&window, &InstanceServer::filesOffered, this, [&](const QStringList &offered) {
        heard.append(QStringLiteral("files ") + offered.join(u'|'));
    });
    connect(&window, &InstanceServer::raiseRequested, this,
            [&] { heard.append(QStringLiteral("raise")); });

    InstanceClient client(channelIn(folder).serverName, kPatience);
    client.raise(paths);

    QCOMPARE(answerOf(client), std::optional(true));
    QCOMPARE(heard, (QStringList{QStringLiteral("files ") + paths.join(u'|'), "raise"}));
}

void TstInstanceChannel::theWindowOfACrashIsTakenOver() {
    QTemporaryDir folder;
    const InstanceChannel channel = channelIn(folder);
    // What a killed window leaves: its lock, naming a process that is gone, and its socket.
    QFile lock(channel.lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadProcessId()) + "\nkestrova\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(channel.serverName);
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();

    InstanceServer window(channel);
    QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    QSignalSpy raised(&window, &InstanceServer::raiseRequested);
    InstanceClient client(channel.serverName, kPatience);
    client.raise();
    QCOMPARE(answerOf(client), std::optional(true));
    QCOMPARE(raised.size(), 1);
}

void TstInstanceChannel::probe_data() {
    QTest::addColumn<bool>("windowRuns");
    QTest::addColumn<bool>("socketLeftBehind");
    QTest::newRow("window running") << true << false;
    QTest::newRow("no window") << false << false;
    QTest::newRow("socket of a crashed window") << false << true;
}

void TstInstanceChannel::probe() {
    QFETCH(bool, windowRuns);
    QFETCH(bool, socketLeftBehind);
    QTemporaryDir folder;
    InstanceServer window(channelIn(folder));
    if (windowRuns)
        QCOMPARE(window.claim(), InstanceServer::Claim::Claimed);
    if (socketLeftBehind) {
        QFile socket(channelIn(folder).serverName);
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }
    QSignalSpy raised(&window, &InstanceServer::raiseRequested);

    InstanceClient client(channelIn(folder).serverName, kPatience);
    client.probe();

    QCOMPARE(answerOf(client), std::optional(windowRuns));
    QCOMPARE(raised.size(), 0);
}

void TstInstanceChannel::aWindowThatNeverAnswersIsGivenUp() {
    QTemporaryDir folder;
    QLocalServer silent;
    QVERIFY(silent.listen(channelIn(folder).serverName));

    InstanceClient client(channelIn(folder).serverName, kPatience);
    client.raise();

    QCOMPARE(answerOf(client), std::optional(false));
}

void TstInstanceChannel::aWindowThatStartsLateIsStillReached() {
    QTemporaryDir folder;
    InstanceServer window(channelIn(folder));
    QSignalSpy raised(&window, &InstanceServer::raiseRequested);
    // The client is turned away at least once before the window listens.
    QTimer::singleShot(250ms, &window, [&window] { window.claim(); });

    InstanceClient client(channelIn(folder).serverName, 5s);
    client.raise();

    QCOMPARE(answerOf(client), std::optional(true));
    QCOMPARE(raised.size(), 1);
}

QTEST_GUILESS_MAIN(TstInstanceChannel)
#include "tst_instance_channel.moc"
