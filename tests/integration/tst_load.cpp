// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_fixture.h"
#include "test_peer.h"
#include "transfer_client.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Connections that say nothing at all, or trickle a handshake one byte per second, counted as
// the server closes them.
class IdlePeers : public QObject {
public:
    // The frame is encoded once here and shared by all trickling sockets. The timer runs from
    // construction, so ticks count even before a socket is opened.
    explicit IdlePeers(quint16 port)
        : m_port(port)
        , m_handshake(protocol::encodeFrame(handshakeFor({{QStringLiteral("slow.bin"), "x"}}))) {
        // The count goes up before the write, so tick n sends the byte at index n - 1. The strict
        // comparison holds back the last byte: of a 100-byte frame, ticks 1 to 99 send bytes 0 to
        // 98 and the frame is never complete, however long the peer lives.
        connect(&m_trickle, &QTimer::timeout, this, [this] {
            ++m_bytesSent;
            for (QTcpSocket *socket : std::as_const(m_trickling))
                if (isConnected(socket) && m_bytesSent < m_handshake.size())
                    socket->write(m_handshake.mid(m_bytesSent - 1, 1));
        });
        m_trickle.start(1000);
    }

    // Returns before the connections are made; the caller has to run the event loop until
    // allConnected() holds. The sockets are children of this object and go with it.
    void open(int count, bool trickling) {
        for (int i = 0; i < count; ++i) {
            auto *socket = new QTcpSocket(this);
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed; });
            socket->connectToHost(QHostAddress::LocalHost, m_port);
            (trickling ? m_trickling : m_silent).append(socket);
        }
    }

    // Covers the sockets of earlier calls to open() as well, so one that has been closed since
    // makes this false. With no sockets it is true.
    [[nodiscard]] bool allConnected() const {
        return std::all_of(m_silent.begin(), m_silent.end(), isConnected) &&
               std::all_of(m_trickling.begin(), m_trickling.end(), isConnected);
    }
    // Counts every socket opened, closed or not, so closed reaches this number once all have
    // ended.
    [[nodiscard]] qsizetype count() const { return m_silent.size() + m_trickling.size(); }

    int closed = 0;

private:
    static bool isConnected(const QTcpSocket *socket) {
        return socket->state() == QAbstractSocket::ConnectedState;
    }

    quint16 m_port;
    QByteArray m_handshake;
    qsizetype m_bytesSent = 0;
    QList<QTcpSocket *> m_silent;
    QList<QTcpSocket *> m_trickling;
    QTimer m_trickle;
};

// Holds descriptors open, up to all the process may have, and gives them back.
class DescriptorHog {
public:
    ~DescriptorHog() { release(); }

    // A finished connection that waits in the listener's backlog until it is accepted.
    bool connectTo(quint16 port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0)
            return false;
        // Recorded before connecting, so that release() also closes a socket whose connection
        // fails.
        m_fds.append(fd);
        return ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }

    void exhaust() {
        // Ends at the first open that fails, which is how the limit shows itself.
        for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY))
            m_fds.append(fd);
    }
    void release() {
        for (int fd : std::as_const(m_fds))
            ::close(fd);
        // Without this the destructor would close the same numbers again after an explicit
        // release(), and by then they may belong to other sockets or files.
        m_fds.clear();
    }

private:
    QList<int> m_fds;
};

// The soft limit on open descriptors, put back when the test ends.
class SoftFileLimit {
public:
    explicit SoftFileLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        // Starts from the saved values so that the hard limit stays as it was; the soft one can
        // then be raised back without privileges.
        rlimit lowered = m_saved;
        lowered.rlim_cur = soft;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~SoftFileLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    rlimit m_saved{};
};

// Each entry of this directory is one descriptor of the process. System is needed because sockets,
// pipes and devices are not regular files and would be left out.
qsizetype openDescriptors() {
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

const Device kSender{QStringLiteral("load-sender"),
                     QStringLiteral("Load Sender"),
                     QString(),
                     52526,
                     DeviceType::Desktop,
                     0};

} // namespace

class LoadTest : public QObject {
    Q_OBJECT

private slots:
    void idlePeersEndAtTheLimitWhileATransferGoesThrough();
    void concurrentSendersAllArriveVerified();
    void listenerRecoversFromRunningOutOfDescriptors();
};

void LoadTest::idlePeersEndAtTheLimitWhileATransferGoesThrough() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    // In waves, so that the listen backlog never overflows and the server takes each at once.
    IdlePeers idle(fixture.port());
    // Six waves of 20 make 120 peers, and only the last wave trickles.
    for (int wave = 0; wave < 6; ++wave) {
        idle.open(20, wave == 5);
        QTRY_VERIFY(idle.allConnected());
    }

    // A transfer among them goes through at once, while they are all still held.
    const QList<OfferedFile> files{{QStringLiteral("meanwhile.bin"), pattern(4 << 20, 7)}};
    TestPeer peer(fixture.port());
    QVERIFY(peer.deliver(files));
    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().result, TransferResult::Success);
    QCOMPARE(fixture.fileContent(files[0].name), files[0].content);
    // Also shows that the transfer ended before the limit of even the oldest idle peer.
    QCOMPARE(idle.closed, 0);

    // Silent or trickling, the request has 30 seconds from the connection: a byte now and then
    // does not keep it alive.
    QTRY_COMPARE_WITH_TIMEOUT(idle.closed, idle.count(), 45000);
    // Each idle connection ends as a completion of its own, 121 in all. The transfer finished
    // before any of them closed, so it is entry 0 and the loop starts at 1.
    QCOMPARE(fixture.completes.size(), 1 + idle.count());
    for (qsizetype i = 1; i < fixture.completes.size(); ++i)
        QCOMPARE(fixture.completes[i].reason,
                 QStringLiteral("Time-out: The request did not arrive within 30 seconds"));
    // Only the real transfer got as far as a request; an unfinished handshake never counts as one.
    QVERIFY(fixture.requests.size() == 1);
}

void LoadTest::concurrentSendersAllArriveVerified() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    QTemporaryDir sources;
    constexpr int kSenders = 20;
    // All of one name, so the receiver has to keep every one under a name of its own.
    std::vector<std::unique_ptr<TransferClient>> clients;
    QList<QByteArray> contents;
    QList<TransferComplete> outcomes;
    for (int i = 0; i < kSenders; ++i) {
        const QString path = sources.filePath(QStringLiteral("%1.bin").arg(i));
        // The index seeds the pattern so that contents can be told apart in the final comparison.
        contents.append(pattern(1 << 20, static_cast<char>(i)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents.last()) == 1 << 20);
        file.close();
        clients.push_back(std::make_unique<TransferClient>(0));
        SendSession *session = clients.back()->sendFiles(
            {FileEntry{QStringLiteral("f"), QStringLiteral("same.bin"), path, 1 << 20,
                       QStringLiteral("application/octet-stream")}},
            kSender,
            Device{QStringLiteral("receiver"), QStringLiteral("Receiver"),
                   QStringLiteral("127.0.0.1"), fixture.port(), DeviceType::Desktop, 0});
        // The event loop does not run between sendFiles() and this line, so a completion delivered
        // through it can't be missed.
        connect(session, &SendSession::completed, this,
                [&outcomes](const TransferComplete &c) { outcomes.append(c); });
    }
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), kSenders, 30000);
    for (const TransferComplete &c : std::as_const(outcomes))
        QCOMPARE(c.result, TransferResult::Success);
    // The receiver's completions are waited for separately, since the senders may have theirs
    // first.
    QTRY_COMPARE(fixture.completes.size(), kSenders);

    QStringList expected{QStringLiteral("same.bin")};
    for (int i = 1; i < kSenders; ++i)
        expected.append(QStringLiteral("same (%1).bin").arg(i));
    // Plain string order, to match the folder listing: "same (10).bin" comes before "same
    // (2).bin", and "same.bin" last.
    expected.sort();
    QCOMPARE(fixture.folderEntries(), expected);
    // Which sender gets which name depends on timing, so contents are compared as a set. A file
    // lost or stored twice would leave the set short.
    QSet<QByteArray> arrived;
    for (const QString &name : std::as_const(expected))
        arrived.insert(fixture.fileContent(name));
    QCOMPARE(arrived, QSet<QByteArray>(contents.begin(), contents.end()));
}

void LoadTest::listenerRecoversFromRunningOutOfDescriptors() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    auto *listener = fixture.server().findChild<QTcpServer *>();
    QVERIFY(listener);
    QSignalSpy acceptErrors(listener, &QTcpServer::acceptError);

    // Connections wait in the backlog while the process has no descriptor left to take them.
    SoftFileLimit limit(static_cast<rlim_t>(openDescriptors() + 40));
    // With 25 descriptors open the limit becomes 65: room for the ten connections, and few left to
    // use up. Declared after the limit, the hog is destroyed first.
    DescriptorHog hog;
    for (int i = 0; i < 10; ++i)
        QVERIFY(hog.connectTo(fixture.port()));
    // Has to follow the connections, which need descriptors themselves. The event loop first runs
    // in the wait below, where accepting fails and the listener reports it.
    hog.exhaust();
    QVERIFY(acceptErrors.wait(5000));

    // Closes the ten waiting connections too, and frees the descriptors that the peer and the
    // server need next.
    hog.release();
    const QList<OfferedFile> files{{QStringLiteral("after.txt"), "accepted again"}};
    TestPeer peer(fixture.port());
    QVERIFY(peer.deliver(files));
    // The ten connections closed without sending a byte are not expected to add completions.
    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().result, TransferResult::Success);
    QCOMPARE(fixture.fileContent(files[0].name), files[0].content);
}

QTEST_GUILESS_MAIN(LoadTest)
#include "tst_load.moc"
