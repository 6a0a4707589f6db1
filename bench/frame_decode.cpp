// SPDX-License-Identifier: GPL-3.0-or-later
// Frame decoding: time per MiB of the receiver's decoder against parsing the same bytes with no
// nesting guard at all, in the same run; then how long a normal transfer takes while other
// connections hand the receiver the costliest frames the protocol allows.

#include "bench_run.h"
#include "measuring.h"
#include "protocol.h"
#include "transfer_client.h"
#include "transfer_server.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>
#include <QUuid>
#include <QtEndian>
#include <vector>

namespace {

using bench::Clock;
using bench::kMiB;
using kestrova::Json;

struct Payload {
    const char *name;
    QByteArray bytes;
};

// "{"a":[E,E,...]}" with count elements.
QByteArray listOf(const QByteArray &element, qsizetype count) {
    // The 8 bytes are the six of the opening and the two of the ending; each element then gets one
    // more for its comma. Three "{}" reserve 17 bytes and fill 16, as the first element has no
    // comma, so the list never has to grow.
    QByteArray list;
    list.reserve(8 + count * (element.size() + 1));
    list += R"({"a":[)";
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            list += ',';
        list += element;
    }
    return list + "]}";
}

// Builds a realistic handshake request through the program's own encoder, with a fresh UUID for
// each file. The total is summed from the same list, so the request agrees with itself.
QByteArray request(int fileCount) {
    QList<kestrova::FileMeta> files;
    for (int i = 0; i < fileCount; ++i)
        files.append({QUuid::createUuid().toString(QUuid::WithoutBraces),
                      QStringLiteral("IMG_%1.jpg").arg(20240000 + i), 3'000'000 + i,
                      QStringLiteral("image/jpeg")});
    const kestrova::Device sender{QStringLiteral("a1b2c3d4"),
                                  QStringLiteral("Phone"),
                                  QString(),
                                  52526,
                                  kestrova::DeviceType::Phone,
                                  1700000000000};
    return kestrova::protocol::encodeJson(kestrova::protocol::handshakeRequestToJson(
        QUuid::createUuid().toString(QUuid::WithoutBraces), sender, files,
        *kestrova::totalSize(files)));
}

// Elements nested depth levels deep, just within the limit, until the payload has about size
// bytes.
QByteArray deepValues(int depth, qsizetype size) {
    // At depth 30 an element is 61 bytes, 62 with its comma, so 4 MiB holds 67,650 of them. The
    // surrounding list and object add two more levels, making 32 in all.
    const QByteArray element = QByteArray(depth, '[') + '1' + QByteArray(depth, ']');
    return listOf(element, size / (element.size() + 1));
}

// The fastest of runs, in seconds.
template<typename Decode> double fastest(int runs, Decode decode) {
    // A start value far above any real run, so the first run replaces it. The minimum is kept
    // because other load on the machine can only make a run slower.
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        decode();
        best = std::min(best, bench::secondsSince(start));
    }
    return best;
}

// Decodes the same bytes both ways in one process, so that the ratio depends little on the
// machine's speed. The goal is only printed and has no effect on the exit code.
void compare(const Payload &payload, int runs) {
    const QByteArrayView bytes(payload.bytes);
    // Each decoded value's size is kept, so no decoding can be left out.
    std::size_t sizes = 0;
    const double guarded =
        fastest(runs, [&] { sizes += kestrova::protocol::decodeFramePayload(bytes).size(); });
    const double plain =
        fastest(runs, [&] { sizes += Json::parse(bytes.begin(), bytes.end()).size(); });
    if (sizes == 0)
        std::printf("  (nothing decoded)\n");
    // Times are scaled to one MiB so that payloads of different sizes can be compared. A 2 MiB
    // payload decoded in 0.030 s shows 15.0 ms/MiB; against 0.024 s for the plain parse the ratio
    // is 1.25, which meets the goal.
    const double mib = static_cast<double>(bytes.size()) / kMiB;
    std::printf("  %-34s %7.2f MiB  decoder %7.1f ms/MiB  unguarded parse %7.1f ms/MiB  "
                "ratio %.2f (goal <= 1.5): %s\n",
                payload.name, mib, guarded * 1000 / mib, plain * 1000 / mib, guarded / plain,
                guarded / plain <= 1.5 ? "met" : "NOT MET");
}

// A normal one-file transfer to a server that is meanwhile handed hostile frames by other
// connections: the seconds until it succeeded, or a negative number when it failed.
double transferBesideHostileFrames(const QByteArray &hostileFrame, int hostileConnections,
                                   const QString &sourcePath) {
    kestrova::TransferServer server(0);
    server.setDownloadTarget(bench::benchDownloadTarget);
    // Accepts every request at once, as nobody is there to answer it. The connection to the
    // session is made as soon as the session is announced, before its request can be missed.
    QObject::connect(&server, &kestrova::TransferServer::sessionStarted, &server,
                     [&server](kestrova::ReceiveSession *session) {
                         QObject::connect(
                             session, &kestrova::ReceiveSession::requested, &server,
                             [](const kestrova::IncomingRequest &,
                                const kestrova::IncomingReply &reply) { reply.answer(true); });
                     });
    if (!server.start())
        return -1;
    // Keeps the sockets alive until the function returns, so that the hostile connections stay
    // open while the normal transfer runs.
    std::vector<std::unique_ptr<QTcpSocket>> hostile;
    for (int i = 0; i < hostileConnections; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        // Stays valid after the move into the vector, since only the owning pointer moves and not
        // the socket itself. The frame is captured by reference and belongs to the caller, so it
        // outlives the sockets.
        QTcpSocket *raw = socket.get();
        QObject::connect(raw, &QTcpSocket::connected, raw,
                         [raw, &hostileFrame] { raw->write(hostileFrame); });
        // Only begins the connection. The frame is written once the event loop below runs and
        // reports the socket as connected.
        socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
        hostile.push_back(std::move(socket));
    }

    kestrova::TransferClient client(0);
    std::optional<kestrova::TransferComplete> outcome;
    const auto start = Clock::now();
    // The hostile frames are on their way before the transfer starts.
    QTimer::singleShot(50, [&] {
        // The size given here has to match the 1 MiB file that main writes.
        kestrova::SendSession *session = client.sendFiles(
            {kestrova::FileEntry{QStringLiteral("f"), QStringLiteral("normal.bin"), sourcePath,
                                 kMiB, QStringLiteral("application/octet-stream")}},
            kestrova::Device{QStringLiteral("me"), QStringLiteral("Me"), QString(), 52526,
                             kestrova::DeviceType::Desktop, 0},
            kestrova::Device{QStringLiteral("you"), QStringLiteral("You"),
                             QStringLiteral("127.0.0.1"), server.serverPort(),
                             kestrova::DeviceType::Desktop, 0});
        QObject::connect(session, &kestrova::SendSession::completed, &client,
                         [&](const kestrova::TransferComplete &complete) { outcome = complete; });
    });
    // The timer and the sockets made here advance only while this loop processes events. It ends
    // with an outcome or after 60 s, and without an outcome the result is negative.
    while (!outcome && bench::secondsSince(start) < 60)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    // Takes off the timer's 50 ms, which the clock includes: an outcome after 0.350 s counts as a
    // transfer of 0.300 s.
    const double seconds = bench::secondsSince(start) - 0.05;
    return outcome && outcome->result == kestrova::TransferResult::Success ? seconds : -1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    bench::Options options;
    if (const auto exit = bench::parseOptions(argc, argv, "smaller frames, one run each", options))
        return *exit;
    const int runs = options.quick ? 1 : 5;
    const qsizetype fullFrame = kestrova::protocol::kMaxFrameLength;

    std::printf("Frame decoding: the receiver's decoder against an unguarded parse of the same "
                "bytes, fastest of %d runs\n",
                runs);
    // The last payload is used again below as the hostile frame, by its index, so the order
    // matters. Its count keeps it within the limit: n empty objects take 3n + 7 bytes, so a limit
    // of 100 would give 30 objects and 97 bytes.
    const std::vector<Payload> payloads{
        {"(a) 200,000 empty objects", listOf("{}", 200'000)},
        {"(b) a request of 30,000 files", request(options.quick ? 3'000 : 30'000)},
        {"(c) values nested 30 deep", deepValues(30, options.quick ? kMiB : 4 * kMiB)},
        {"(d) a full frame of empty objects", listOf("{}", (fullFrame - 8) / 3)},
    };
    for (const Payload &payload : payloads)
        compare(payload, runs);

    // Set up before any server exists, so that received files go to a temporary folder, which is
    // deleted when this object goes out of scope.
    QTemporaryDir home;
    if (!bench::useAsHome(home) || bench::makeDownloadFolder(home).isEmpty())
        return 1;
    const QString source = QDir(home.path()).filePath(QStringLiteral("normal.bin"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(kMiB, 'n')) != kMiB)
        return 1;
    // Writes out what is still buffered, so that the transfers read a complete file.
    file.close();

    // Decodes at full cost, then fails as a bad handshake.
    QByteArray hostile(4, Qt::Uninitialized);
    // A frame starts with its payload's length as four bytes, highest first. A payload of 600,007
    // bytes would get 00 09 27 C7.
    qToBigEndian<quint32>(static_cast<quint32>(payloads[3].bytes.size()), hostile.data());
    hostile += payloads[3].bytes;
    const int connections = options.quick ? 2 : 8;
    std::printf("\na 1 MiB transfer while %d connections each send a full frame of empty "
                "objects\n",
                connections);
    // The same transfer without hostile connections, as the baseline for the next one.
    const double alone = transferBesideHostileFrames(hostile, 0, source);
    const double beside = transferBesideHostileFrames(hostile, connections, source);
    std::printf("  alone %.3f s; beside the hostile frames %.3f s (goal < 2 s): %s\n", alone,
                beside, beside >= 0 && beside < 2 ? "met" : "NOT MET");
    // A peak over the life of the process, so it includes the decoding comparisons and the
    // payloads themselves, not just the transfers.
    std::printf("  peak RSS %.1f MiB\n", bench::peakRssMiB());
    // Fails only when a transfer did not succeed. One that took longer than the goal is printed as
    // not met but still ends with 0.
    return alone >= 0 && beside >= 0 ? 0 : 1;
}
