// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver under full load, on two hosts of a lab: `kestrova-cli receive --accept` on one,
// the load on the other. Prints figures and judges nothing but whether each step happened.
//   1. 500 silent connections and 200 that trickle a handshake one byte per second, with a
//      normal transfer sent meanwhile: connections held, the transfer's speed against its speed
//      alone, the receiver's descriptors and peak memory, when the idle ones were closed.
//   2. 40 connections that each announce a 10 MiB frame and send 9 MiB of it, with a normal
//      transfer meanwhile: the receiver's peak memory, and whether the transfer succeeded.
//   3. 20 senders of 50 MiB each at once: files verified under their own names.
//   4. 20,000 made-up devices announced within a few seconds, with a transfer meanwhile: the
//      lists `kestrova-cli peers` printed per second, their largest size, and how soon a real
//      peer is listed again afterwards.
// Run as root in a namespace with nothing but loopback (scripts/load.sh does).
// The roles played on the load host are this same program: `load_figures idle|halfsent|flood`.
#include "host_lab.h"
#include "protocol.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>
#include <cstdio>

using namespace kestrova;
using namespace kestrova::hosts;

namespace {

// Puts one receiving program under several kinds of load and prints what it did. Without a role
// argument, main builds a LoadRun, whose setUp starts the receiver that the four steps share. A
// step starts more programs in the lab, waits for the lines they print to know when the load is
// up, and takes its figures from those lines and from /proc. Started with a role, the same
// executable is the load itself: idle, halfSent or flood. The steps' order matters, because the
// receiver's peak memory can only grow.
const QString kReceiverIp = QStringLiteral("10.231.90.1");
// The broadcast address of the /24 that setUp gives the cable, so these two constants and the
// addresses in setUp have to change together.
const QString kBroadcast = QStringLiteral("10.231.90.255");

void say(const QByteArray &line) {
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Role: SILENT connections that say nothing and TRICKLING ones that send a handshake one byte
// per second. Prints "connected N" once all are up, then "closed N FIRST_S LAST_S" once the
// receiver has closed them all (or after LIMIT seconds with what it has).
int idle(const QHostAddress &to, int silent, int trickling, int limitSeconds) {
    // Encoded once, because the trickling connections all send the same bytes.
    const QByteArray handshake = protocol::encodeFrame(protocol::handshakeRequestToJson(
        QStringLiteral("load"),
        Device{QStringLiteral("slow"), QStringLiteral("Slow"), QString(), 52526, DeviceType::Phone,
               0},
        {FileMeta{QStringLiteral("f"), QStringLiteral("slow.bin"), 1, QString()}}, 1));
    QList<QTcpSocket *> sockets;
    int connected = 0;
    int closed = 0;
    qint64 firstClosedMs = -1;
    qint64 lastClosedMs = -1;
    const qint64 startMs = msNow();
    // The silent connections come first in the list and the trickling ones after them; the timer
    // below relies on that order.
    for (int i = 0; i < silent + trickling; ++i) {
        auto *socket = new QTcpSocket;
        QObject::connect(socket, &QTcpSocket::connected, [&] {
            // Printed only when the last one is up, so a single connection that fails keeps the
            // line from appearing and the waiting step times out.
            if (++connected == silent + trickling)
                say("connected " + QByteArray::number(connected));
        });
        QObject::connect(socket, &QTcpSocket::disconnected, [&] {
            // Measured from the start of the role, not from the moment this connection came up.
            lastClosedMs = msNow() - startMs;
            if (firstClosedMs < 0)
                firstClosedMs = lastClosedMs;
            ++closed;
        });
        socket->connectToHost(to, protocol::kTransferPort);
        sockets.append(socket);
    }
    qsizetype sent = 0;
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        // One tick sends the byte at position sent on each trickling connection, so they move in
        // step. With 500 silent and 200 trickling ones, i runs from 500 to 699. Once the handshake
        // is used up, the ticks send nothing more.
        for (qsizetype i = silent; i < sockets.size() && sent < handshake.size(); ++i)
            if (sockets[i]->state() == QAbstractSocket::ConnectedState)
                sockets[i]->write(handshake.mid(sent, 1));
        ++sent;
    });
    trickle.start(1000);
    waitUntil([&] { return closed == silent + trickling; }, limitSeconds * 1000);
    // slowPeers splits this line at its spaces, so the order of the fields matters. 700 closed
    // between 30,240 ms and 45,000 ms gives "closed 700 30.2 45.0".
    say(QStringLiteral("closed %1 %2 %3")
            .arg(closed)
            .arg(firstClosedMs / 1000.0, 0, 'f', 1)
            .arg(lastClosedMs / 1000.0, 0, 'f', 1)
            .toUtf8());
    // Deleting a socket that is still connected emits disconnected, which changes the counters, so
    // this comes after the line is printed and while they still exist.
    qDeleteAll(sockets);
    return 0;
}

// Role: COUNT connections that each announce a frame of the largest length and send all of it
// but the last MiB, then wait. Prints "connected N" once all are up and have handed their bytes
// to the system, and ends after SECONDS.
int halfSent(const QHostAddress &to, int count, int seconds) {
    QByteArray frame(4, Qt::Uninitialized);
    // The length goes out first, as four bytes with the highest one in front, and promises the
    // largest body allowed.
    qToBigEndian<quint32>(static_cast<quint32>(protocol::kMaxFrameLength), frame.data());
    // The opening text is 12 bytes long. With a limit of 10 MiB, 9,437,196 body bytes follow,
    // 1,048,564 short of the promise, so the receiver is left waiting for the rest.
    frame += "{\"padding\":\"" + QByteArray(protocol::kMaxFrameLength - (1 << 20), 'p');
    QList<QTcpSocket *> sockets;
    int connected = 0;
    for (int i = 0; i < count; ++i) {
        auto *socket = new QTcpSocket;
        QObject::connect(socket, &QTcpSocket::connected, [&, socket] {
            // write() may only queue the frame; the rest leaves while pause() below runs the event
            // loop.
            socket->write(frame);
            if (++connected == count)
                say("connected " + QByteArray::number(connected));
        });
        socket->connectToHost(to, protocol::kTransferPort);
        sockets.append(socket);
    }
    pause(seconds * 1000);
    // The connections are held until here, so the seconds argument decides how long the receiver
    // has to carry them.
    qDeleteAll(sockets);
    return 0;
}

// Role: COUNT announcements of distinct made-up devices to ADDRESS within SECONDS.
int flood(const QHostAddress &to, int count, int seconds) {
    QUdpSocket socket;
    constexpr int kTickMs = 5;
    // 20,000 in 4 seconds gives 20000 * 5 / 4000 = 25 per tick. A small count would round down to
    // 0, so at least one is sent. The seconds must not be 0, as they divide here.
    const int perTick = std::max(1, count * kTickMs / (seconds * 1000));
    int sent = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // sent is both the running count and the number in the device id, which keeps the ids
        // distinct. It counts attempts, whether or not the system took the datagram.
        for (int i = 0; i < perTick && sent < count; ++i, ++sent)
            socket.writeDatagram(
                protocol::encodeJson(protocol::announcementToJson(
                    QStringLiteral("flood-%1").arg(sent), QStringLiteral("Flood %1").arg(sent))),
                to, protocol::kDiscoveryPort);
    });
    tick.start(kTickMs);
    // The 30 extra seconds are for a timer that falls behind. sent stops exactly at count, so
    // comparing for equality is enough.
    waitUntil([&] { return sent == count; }, (seconds + 30) * 1000);
    say("sent " + QByteArray::number(sent));
    return 0;
}

qsizetype descriptors(qint64 pid) {
    // The entries of this folder are links, and a socket's link names no real path; QDir leaves
    // such entries out unless System is given.
    return QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::System).size();
}

QByteArray sha256Of(const QString &path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An unreadable file gives an empty array, which never equals a real 32-byte digest.
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

bool writePattern(const QString &path, qint64 size, char seed) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    // The seed shifts the pattern, so files made with different seeds have different digests and a
    // mix-up of senders shows.
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(seed + i * 31 + (i >> 8));
    // Writes 1 MiB at a time; the last block is cut to what is left when the size is not a whole
    // number of MiB.
    for (qint64 done = 0; done < size; done += block.size()) {
        block[0] = static_cast<char>(done >> 20); // no two blocks alike
        if (file.write(block.left(std::min<qint64>(block.size(), size - done))) < 0)
            return false;
    }
    return true;
}

// Holds the lab, the receiver and the files to send for the whole run. setUp must have succeeded
// before a step is called, since the steps use m_receiver without checking it.
class LoadRun {
public:
    bool setUp() {
        m_rx = m_lab.addHost(QStringLiteral("rx"));
        m_gen = m_lab.addHost(QStringLiteral("gen"));
        if (m_rx.isEmpty() || m_gen.isEmpty() ||
            !m_lab.connect(m_rx, QStringLiteral("lan0"), kReceiverIp + QStringLiteral("/24"), m_gen,
                           QStringLiteral("lan0"), QStringLiteral("10.231.90.2/24")))
            return fail("lab: " + m_lab.lastError().toUtf8());
        m_receiver = std::make_unique<HostProcess>(m_rx, QStringLiteral("load-rx"),
                                                   QStringLiteral("Load Receiver"));
        m_receiver->startCli({QStringLiteral("receive"), QStringLiteral("--accept")});
        // The steps connect straight away, so setUp returns only when the port is really
        // listening.
        if (!m_receiver->waitForTcpListener(protocol::kTransferPort, 10000))
            return fail("receiver did not start: " + m_receiver->transcript().toUtf8());
        return true;
    }

    // A send from the load host; its time in milliseconds, or -1 when it failed.
    qint64 send(const QString &path, int timeoutMs = 300000) {
        // A new process for each send, so the time returned includes the program's start-up. On a
        // timeout, leaving this method kills it.
        HostProcess sender(m_gen, QStringLiteral("load-tx"), QStringLiteral("Load Sender"));
        const qint64 start = msNow();
        sender.startCli({QStringLiteral("send"), QStringLiteral("--to"), kReceiverIp,
                         QStringLiteral("--no-limit"), path});
        const std::optional<int> status = sender.waitForExit(timeoutMs);
        // Covers a timeout too: an empty optional is not equal to 0, and neither is the -1 that
        // stands for a crash.
        if (status != 0) {
            say("send failed: " + sender.transcript().toUtf8());
            return -1;
        }
        return msNow() - start;
    }

    bool slowPeers() {
        const QString path = m_files.filePath(QStringLiteral("alone.bin"));
        constexpr qint64 kSize = 512LL << 20;
        if (!writePattern(path, kSize, 1))
            return fail("cannot write " + path.toUtf8());
        // The speed alone has to be measured before the idle connections exist, as the loaded send
        // is compared with it.
        const qint64 aloneMs = send(path);
        HostProcess idle(m_gen, QStringLiteral("load-idle"), QStringLiteral("Idle"));
        // The arguments are 500 silent connections, 200 trickling ones and a limit of 90 seconds.
        idle.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("idle"), kReceiverIp, QStringLiteral("500"),
                    QStringLiteral("200"), QStringLiteral("90")});
        // The baseline is tested first, so a failed one does not cost the 20-second wait.
        if (aloneMs < 0 ||
            !idle.waitForLine([](const QByteArray &l) { return l.startsWith("connected"); }, 20000))
            return fail("idle connections not up: " + idle.transcript().toUtf8());
        // Read while the idle connections are up and before the second send adds its own.
        const qsizetype fdsHeld = descriptors(m_receiver->pid());
        const qint64 loadedMs = send(path);
        const qsizetype fdsAfterSend = descriptors(m_receiver->pid());
        // 120 seconds is more than the role's own limit of 90, so its "closed" line comes even if
        // the receiver closed nothing.
        if (loadedMs < 0 ||
            !idle.waitForLine([](const QByteArray &l) { return l.startsWith("closed"); }, 120000))
            return fail("idle connections: " + idle.transcript().toUtf8());
        // "closed 700 30.2 45.0" splits into four fields, and value() below gives an empty text
        // for one that is absent.
        const QList<QByteArray> closed = idle.lines().last().text.split(' ');
        const auto mibPerS = [](qint64 ms) {
            // 512 MiB in 4,000 ms gives 512 * 1000 / 4000 = 128 MiB/s.
            return (kSize >> 20) * 1000.0 / double(ms);
        };
        // mid(10) cuts off "connected " and leaves the number.
        std::printf("slow peers: %s connections held (500 silent, 200 trickling)\n",
                    idle.lines().first().text.mid(10).constData());
        std::printf("  receiver descriptors: %lld while held, %lld during the send, %lld after\n",
                    qlonglong(fdsHeld), qlonglong(fdsAfterSend),
                    qlonglong(descriptors(m_receiver->pid())));
        std::printf("  closed by the receiver: %s, between %s s and %s s after connecting\n",
                    closed.value(1).constData(), closed.value(2).constData(),
                    closed.value(3).constData());
        // The ratio is time alone over time under load: 1.00 means no slower, and 0.50 means the
        // send took twice as long.
        std::printf("  512 MiB send alone %.0f MiB/s, under load %.0f MiB/s: ratio %.2f\n",
                    mibPerS(aloneMs), mibPerS(loadedMs), double(aloneMs) / double(loadedMs));
        std::printf("  receiver peak memory (VmHWM): %s\n",
                    procStatusValue(m_receiver->pid(), "VmHWM").constData());
        return true;
    }

    bool halfSentFrames() {
        constexpr int kConnections = 40;
        // The peak never falls, so the growth from this value to the one printed below is what the
        // step added.
        const QByteArray startMemory = procStatusValue(m_receiver->pid(), "VmHWM");
        HostProcess holders(m_gen, QStringLiteral("load-half"), QStringLiteral("Half"));
        // The 25 seconds outlast the 3-second pause and the 20-second limit of the send below, so
        // the frames are still held when the memory is read. Change these three together.
        holders.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("halfsent"), kReceiverIp, QString::number(kConnections),
                       QStringLiteral("25")});
        if (!holders.waitForLine([](const QByteArray &l) { return l.startsWith("connected"); },
                                 20000))
            return fail("half-sent frames: " + holders.transcript().toUtf8());
        // Long enough for the receiver to take whatever it is going to take of them.
        pause(3000);
        const QString path = m_files.filePath(QStringLiteral("beside-half-sent.bin"));
        writePattern(path, 1 << 20, 5);
        // A limit much shorter than the default, because a longer wait would run past the time the
        // holders stay connected.
        const qint64 sendMs = send(path, 20000);
        std::printf("half-sent frames: %d connections each announce a frame of 10 MiB and send "
                    "9 MiB of it\n",
                    kConnections);
        std::printf("  receiver peak memory (VmHWM): %s before, %s while they are held\n",
                    startMemory.constData(),
                    procStatusValue(m_receiver->pid(), "VmHWM").constData());
        std::printf("  a 1 MiB send from connection %d meanwhile: %s\n", kConnections + 1,
                    sendMs < 0
                        ? "failed"
                        : qPrintable(QStringLiteral("succeeded in %1 s").arg(sendMs / 1000.0)));
        // Only the normal send decides the result; the memory figures are printed for the reader.
        return sendMs >= 0;
    }

    bool concurrentSenders() {
        constexpr int kSenders = 20;
        constexpr qint64 kSize = 50LL << 20;
        std::vector<std::unique_ptr<HostProcess>> senders;
        QList<QByteArray> digests;
        const qint64 start = msNow();
        for (int i = 0; i < kSenders; ++i) {
            const QString path = m_files.filePath(QStringLiteral("sender-%1.bin").arg(i));
            if (!writePattern(path, kSize, static_cast<char>(i + 2)))
                return fail("cannot write " + path.toUtf8());
            // Taken from the source before anything is sent, for comparison with the received
            // copy.
            digests.append(sha256Of(path));
            // Creating the HostProcess writes its settings but starts nothing, so the slow
            // preparation is over before the first sender starts.
            senders.push_back(std::make_unique<HostProcess>(
                m_gen, QStringLiteral("load-tx-%1").arg(i), QStringLiteral("Sender %1").arg(i)));
        }
        const qint64 sendStart = msNow();
        // A loop of its own, so the senders start close together and really overlap.
        for (int i = 0; i < kSenders; ++i)
            senders[i]->startCli({QStringLiteral("send"), QStringLiteral("--to"), kReceiverIp,
                                  QStringLiteral("--no-limit"),
                                  m_files.filePath(QStringLiteral("sender-%1.bin").arg(i))});
        int succeeded = 0;
        // They run at the same time, so waiting for them in turn takes as long as the slowest, not
        // the sum. A timeout is an empty optional and counts as a failure.
        for (const auto &sender : senders)
            succeeded += sender->waitForExit(300000) == 0 ? 1 : 0;
        const qint64 sendMs = msNow() - sendStart;
        // The receiver's HOME is its own temporary folder, so what it saves lands under that and
        // not in the user's Downloads.
        const QDir folder(QDir(m_receiver->home()).filePath(QStringLiteral("Downloads/Kestrova")));
        int verified = 0;
        // A file that is missing or was saved under another name gives an empty digest here and is
        // not counted.
        for (int i = 0; i < kSenders; ++i)
            verified +=
                sha256Of(folder.filePath(QStringLiteral("sender-%1.bin").arg(i))) == digests[i];
        std::printf("concurrent senders: %d of %d sends succeeded, %d of %d files verified under "
                    "their own names, %.1f s for %lld MiB (files made in %.1f s)\n",
                    succeeded, kSenders, verified, kSenders, sendMs / 1000.0,
                    qlonglong(kSenders * (kSize >> 20)), (sendStart - start) / 1000.0);
        std::printf("  receiver peak memory (VmHWM): %s\n",
                    procStatusValue(m_receiver->pid(), "VmHWM").constData());
        // Frees the 1,000 MiB of source files; the received copies stay until the receiver's home
        // is removed.
        for (int i = 0; i < kSenders; ++i)
            QFile::remove(m_files.filePath(QStringLiteral("sender-%1.bin").arg(i)));
        // Judged by the files that arrived intact, not by the senders' exit codes.
        return verified == kSenders;
    }

    bool discoveryFlood() {
        constexpr int kDevices = 20000;
        HostProcess lister(m_rx, QStringLiteral("load-lister"), QStringLiteral("Lister"));
        // Runs beside the receiver on the same host, with an id and settings of its own.
        lister.startCli({QStringLiteral("peers"), QStringLiteral("--json")});
        // The receiver on the same host is a real peer; the flood pushes it out for a while.
        if (!firstListWith(lister, QStringLiteral("id"), QStringLiteral("load-rx")).has_value() &&
            !waitUntil(
                [&] {
                    return firstListWith(lister, QStringLiteral("id"), QStringLiteral("load-rx"))
                        .has_value();
                },
                10000))
            return fail("the lister never listed the receiver: " + lister.transcript().toUtf8());
        HostProcess flooder(m_gen, QStringLiteral("load-flood"), QStringLiteral("Flood"));
        const qint64 floodStart = msNow();
        flooder.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("flood"), kBroadcast, QString::number(kDevices), QStringLiteral("4")});
        const QString path = m_files.filePath(QStringLiteral("during-flood.bin"));
        writePattern(path, 64LL << 20, 9);
        // Blocks until the transfer ends, while the flooder goes on by itself in the other
        // process.
        const qint64 sendMs = send(path);
        // The role gives up after 4 + 30 seconds, well inside this minute, and prints its count
        // even then.
        if (!flooder.waitForLine([](const QByteArray &l) { return l.startsWith("sent"); }, 60000))
            return fail("flood: " + flooder.transcript().toUtf8());
        // Taken once the send has returned and the "sent" line has been seen, so later times count
        // from whichever came last.
        const qint64 floodEnd = msNow();
        // Back once it has announced itself again; the made-up devices stay until they expire.
        const auto listedAgain = [&] {
            const QList<PeersList> lists = peersLists(lister);
            // Only the newest list counts, and only if it came after the flood; an older one could
            // still show the receiver from before it was pushed out.
            return !lists.isEmpty() && lists.last().atMs > floodEnd &&
                   !devicesWhere(lists.last().devices, QStringLiteral("id"),
                                 QStringLiteral("load-rx"))
                        .isEmpty();
        };
        waitUntil(listedAgain, 15000);
        // Asks again rather than using the wait's result. If the receiver never came back, -1
        // marks that and makes the step fail.
        const qint64 backAfterMs = listedAgain() ? peersLists(lister).last().atMs - floodEnd : -1;
        // Lets lists that are still on their way arrive before they are counted.
        pause(2000);

        qsizetype largest = 0;
        int busiestSecond = 0;
        QMap<qint64, int> perSecond;
        for (const PeersList &list : peersLists(lister)) {
            largest = std::max(largest, list.devices.size());
            // Lists from before the flood count for the largest size but not for the rate. A list
            // 2,400 ms after the start falls in second 2, and the map starts each second at 0.
            if (list.atMs >= floodStart)
                busiestSecond =
                    std::max(busiestSecond, ++perSecond[(list.atMs - floodStart) / 1000]);
        }
        // mid(5) cuts off "sent " and leaves the count.
        std::printf("discovery flood: %s announcements of distinct devices in about 4 s\n",
                    flooder.lines().last().text.mid(5).constData());
        std::printf(
            "  lists published: %d in %.1f s, at most %d in one second; largest list %lld\n",
            int(peersLists(lister).size()), (msNow() - floodStart) / 1000.0, busiestSecond,
            qlonglong(largest));
        std::printf("  real peer listed again %.1f s after the flood; 64 MiB send during the "
                    "flood: %s\n",
                    backAfterMs / 1000.0,
                    sendMs < 0 ? "failed"
                               : qPrintable(QStringLiteral("%1 s").arg(sendMs / 1000.0)));
        std::printf("  peak memory (VmHWM): lister %s, receiver %s\n",
                    procStatusValue(lister.pid(), "VmHWM").constData(),
                    procStatusValue(m_receiver->pid(), "VmHWM").constData());
        return sendMs >= 0 && backAfterMs >= 0;
    }

private:
    // Returns false so that a caller can report and leave in one statement.
    bool fail(const QByteArray &why) {
        say("load_figures: " + why);
        return false;
    }

    HostLab m_lab;
    QString m_rx;
    QString m_gen;
    QTemporaryDir m_files;
    // Declared last so that it is destroyed first: the receiver is stopped before the files and
    // the lab with its namespaces go.
    std::unique_ptr<HostProcess> m_receiver;
};

} // namespace

int main(int argc, char *argv[]) {
    const QString role = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Roles run inside a host of a lab that already exists, so only the run that builds one does
    // this. It comes before QCoreApplication, which may start threads, because the change applies
    // to the calling thread alone.
    if (role.isEmpty())
        keepNamespacesPrivate();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Six counts the program name, the role and its four values; a wrong number falls through to
    // the usage text.
    if (role == QLatin1String("idle") && args.size() == 6)
        return idle(QHostAddress(args[2]), args[3].toInt(), args[4].toInt(), args[5].toInt());
    if (role == QLatin1String("halfsent") && args.size() == 5)
        return halfSent(QHostAddress(args[2]), args[3].toInt(), args[4].toInt());
    if (role == QLatin1String("flood") && args.size() == 5)
        return flood(QHostAddress(args[2]), args[3].toInt(), args[4].toInt());
    if (!role.isEmpty()) {
        std::fprintf(stderr, "usage: load_figures [idle|halfsent|flood ...]\n");
        return 64;
    }
    // Has to come after the roles: a role's host has the interface lan0, and this check would
    // refuse it.
    const QString reason = HostLab::unavailableReason();
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "load_figures: cannot run: %s\n", qPrintable(reason));
        return 77;
    }
    LoadRun run;
    if (!run.setUp())
        return 1;
    // First, while the receiver's peak memory is still its own at rest.
    const bool halfSent = run.halfSentFrames();
    // Each result gets its own variable, so a failed step does not keep the later ones from
    // running as a chain of && would.
    const bool slow = run.slowPeers();
    const bool senders = run.concurrentSenders();
    const bool flooded = run.discoveryFlood();
    return halfSent && slow && senders && flooded ? 0 : 1;
}
