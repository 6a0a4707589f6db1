// SPDX-License-Identifier: GPL-3.0-or-later
// Small network roles for hosts of the multi-host tests; every role ends by itself.
//   host_tool listen PORT SECONDS        TCP listener; prints "connection ADDRESS BYTES" per
//                                        connection once it closes
//   host_tool send-udp ADDRESS PORT HEX...
//                                        one datagram per argument, its bytes in hex
//   host_tool capture INTERFACE SECONDS  prints "MS udp|syn DESTINATION PORT" for each UDP
//                                        datagram and each opening TCP SYN seen arriving
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>
#include <arpa/inet.h>
#include <cstdio>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Plays one network role per run, chosen in main by the first argument: a TCP listener that counts
// bytes, a UDP sender or a packet capture. Results go out through say, one flushed line each, so a
// program reading the pipe sees them at once. Failures go to standard error with exit code 1. The
// listener and the capture print "ready" once the kernel takes traffic for them, so wait for that
// line before sending any. The listener needs the Qt event loop; the capture runs a poll loop of
// its own.
void say(const QByteArray &line) {
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int listen(QCoreApplication &app, quint16 port, int seconds) {
    QTcpServer server;
    if (!server.listen(QHostAddress::AnyIPv4, port)) {
        std::fprintf(stderr, "listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            // On the heap because two handlers share it and outlive this one; the disconnected
            // handler deletes it.
            auto *received = new qint64(0);
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [socket, received] { *received += socket->readAll().size(); });
            // Reads once more so that bytes which arrived together with the close are counted.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, received] {
                *received += socket->readAll().size();
                say("connection " + socket->peerAddress().toString().toUtf8() + ' ' +
                    QByteArray::number(*received));
                delete received;
                socket->deleteLater();
            });
        }
    });
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    // The event loop is not running yet, but the kernel already queues connections on the port.
    say("ready");
    return app.exec();
}

int sendUdp(const QHostAddress &to, quint16 port, const QStringList &payloads) {
    QUdpSocket socket;
    for (const QString &payload : payloads) {
        const QByteArray bytes = QByteArray::fromHex(payload.toLatin1());
        // A datagram is sent whole or not at all. The first failure ends the role and leaves the
        // remaining payloads unsent.
        if (socket.writeDatagram(bytes, to, port) != bytes.size()) {
            std::fprintf(stderr, "send-udp: %s\n", qPrintable(socket.errorString()));
            return 1;
        }
        say("sent " + QByteArray::number(bytes.size()));
        // Paced so that the receiver's socket buffer never has to drop one.
        QThread::msleep(5);
    }
    return 0;
}

int capture(const QString &interface, int seconds) {
    // SOCK_DGRAM strips the link header, so packet[0] is the first byte of the IP header.
    const int fd = ::socket(AF_PACKET, SOCK_DGRAM, htons(ETH_P_IP));
    const unsigned index = ::if_nametoindex(interface.toLocal8Bit().constData());
    sockaddr_ll where{};
    where.sll_family = AF_PACKET;
    where.sll_protocol = htons(ETH_P_IP);
    where.sll_ifindex = static_cast<int>(index);
    // An index of 0 means no such interface. It must be refused, because binding to 0 would listen
    // on all of them.
    if (fd < 0 || index == 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr *>(&where), sizeof where) != 0) {
        std::perror("capture");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    say("ready");
    unsigned char packet[65536];
    while (clock.elapsed() < seconds * 1000LL) {
        pollfd wait{fd, POLLIN, 0};
        // The short wait lets the loop look at the clock on a silent link too, so it ends about 50
        // ms late at most.
        if (::poll(&wait, 1, 50) <= 0)
            continue;
        sockaddr_ll from{};
        socklen_t fromSize = sizeof from;
        const ssize_t size = ::recvfrom(fd, packet, sizeof packet, 0,
                                        reinterpret_cast<sockaddr *>(&from), &fromSize);
        // 20 bytes is the smallest IPv4 header.
        if (size < 20 || from.sll_pkttype == PACKET_OUTGOING)
            continue;
        // The low four bits give the header length in 4-byte words: 0x45 means 5 words, or 20
        // bytes.
        const size_t header = (packet[0] & 0x0F) * 4u;
        // Later fragments of a datagram carry no ports.
        const bool firstFragment = ((packet[6] & 0x1F) | packet[7]) == 0;
        // 14 bytes past the header reach the TCP flags, at offset 13, which are read below.
        if (static_cast<size_t>(size) < header + 14 || !firstFragment)
            continue;
        const QByteArray destination =
            QHostAddress(qFromBigEndian<quint32>(packet + 16)).toString().toUtf8();
        // TCP and UDP both keep the destination port at offset 2, so one read serves both.
        const quint16 port = qFromBigEndian<quint16>(packet + header + 2);
        const QByteArray at = QByteArray::number(clock.elapsed());
        // The mask 0x12 covers SYN (0x02) and ACK (0x10). An opening SYN gives 0x02 and is
        // printed, while the answering SYN-ACK gives 0x12 and is not.
        if (packet[9] == IPPROTO_UDP)
            say(at + " udp " + destination + ' ' + QByteArray::number(port));
        else if (packet[9] == IPPROTO_TCP && (packet[header + 13] & 0x12) == 0x02)
            say(at + " syn " + destination + ' ' + QByteArray::number(port));
    }
    ::close(fd);
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("listen"))
        return listen(app, static_cast<quint16>(args[1].toUInt()), args[2].toInt());
    // With no payload arguments nothing is sent and the role still succeeds.
    if (args.size() >= 3 && args[0] == QLatin1String("send-udp"))
        return sendUdp(QHostAddress(args[1]), static_cast<quint16>(args[2].toUInt()), args.mid(3));
    if (args.size() == 3 && args[0] == QLatin1String("capture"))
        return capture(args[1], args[2].toInt());
    std::fprintf(stderr, "usage: host_tool listen PORT SECONDS | send-udp ADDRESS PORT "
                         "HEX... | capture INTERFACE SECONDS\n");
    return 64;
}
