// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the fuzz targets, made by this program's own encoders:
//   fuzz_seeds tests/fuzz/corpus
#include "protocol.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdio>

using namespace kestrova;

namespace {

// Builds sample messages with the protocol encoders, puts the control bytes that a target reads
// first in front of them where it needs any, and writes each sample to a file of its own. The
// helpers only return values or bytes; main passes these to its seed lambda, which picks the
// target's folder under the one given on the command line. The values are fixed, so another run
// writes the same inputs again.
Device sender() {
    return Device{
        QStringLiteral("a1b2c3d4"), QStringLiteral("Phone é"), QStringLiteral("192.168.1.20"),
        protocol::kTransferPort,    DeviceType::Phone,         1700000000000};
}

// The second file is empty, so the offer also covers a size of zero and the total stays 2048.
QList<FileMeta> files() {
    return {FileMeta{QStringLiteral("f1"), QStringLiteral("photo.jpg"), 2048,
                     QStringLiteral("image/jpeg")},
            FileMeta{QStringLiteral("f2"), QStringLiteral("notes.tar.gz"), 0,
                     QStringLiteral("application/octet-stream")}};
}

// The total is summed from the offered sizes, so it agrees with the list; an empty list gives 0.
Json handshake(const QList<FileMeta> &offered) {
    qint64 total = 0;
    for (const FileMeta &file : offered)
        total += file.size;
    return protocol::handshakeRequestToJson(QStringLiteral("s-1"), sender(), offered, total);
}

// A whole session as the receiver reads it.
QByteArray sessionFrames() {
    // The photo's 2048 bytes are left out: the frames target gives the whole stream to the frame
    // assembler, which would take content between frames for another frame.
    return protocol::encodeFrame(handshake(files())) +
           protocol::encodeFrame(protocol::fileHeaderToJson(QStringLiteral("f1"),
                                                            QStringLiteral("photo.jpg"), 2048)) +
           protocol::encodeFrame(
               protocol::checksumToJson(QStringLiteral("f1"), QString(64, QLatin1Char('a')))) +
           protocol::encodeFrame(protocol::closingToJson(QStringLiteral("s-1")));
}

// A session's replies as the sender reads them.
QByteArray replyFrames() {
    return protocol::encodeFrame(protocol::answerToJson(true)) +
           protocol::encodeFrame(protocol::verdictToJson(false)) +
           protocol::encodeFrame(protocol::answerToJson(false));
}

QByteArray announcement(const QString &id, const QString &name) {
    return protocol::encodeJson(protocol::announcementToJson(id, name));
}

// Lays out one record as the discovery target takes it apart. The address must have 4 bytes, or 16
// if bit 0 of control is set, or the later fields shift. The length has two bytes, so a datagram
// may not exceed 65535.
QByteArray datagramRecord(quint8 control, const QByteArray &address, const QByteArray &datagram) {
    QByteArray length(2, Qt::Uninitialized);
    qToBigEndian<quint16>(quint16(datagram.size()), length.data());
    return char(control) + address + length + datagram;
}

// Creates missing folders and replaces an existing file. If the folder cannot be made, opening the
// file fails, and a short write counts as a failure too.
bool write(const QString &folder, const QString &name, const QByteArray &bytes) {
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const auto seed = [&root](const char *target, const char *name, const QByteArray &bytes) {
        return write(root.filePath(QLatin1String(target)), QLatin1String(name), bytes);
    };
    const QByteArray ipv4 = QByteArray::fromHex("c0a80114");
    const QByteArray ipv6 = QByteArray::fromHex("fe800000000000000000000000000001");
    // The chain stops at the first failed write and leaves earlier files in place. In the
    // file_name seeds, 0x82 asks for a commit and attempt 3, 0x81 for a commit and attempt 2, 0x01
    // for attempt 2 alone. A leading zero byte is given as a char or a one-byte array, since a
    // QByteArray made from a plain literal ends at its first zero.
    const bool written =
        // Whole frames; pieces of 1, 3 and 7 bytes; single bytes.
        seed("frames", "session", '\0' + sessionFrames()) &&
        seed("frames", "replies-in-pieces", QByteArray::fromHex("03000206") + replyFrames()) &&
        seed("frames", "answer-bytewise",
             QByteArray::fromHex("0100") + protocol::encodeFrame(protocol::answerToJson(true))) &&
        seed("handshake", "two-files", protocol::encodeJson(handshake(files()))) &&
        seed("handshake", "no-files", protocol::encodeJson(handshake({}))) &&
        seed("announcement", "desktop",
             announcement(QStringLiteral("1f2e3d4c"), QStringLiteral("Büro PC"))) &&
        seed("discovery", "two-peers",
             datagramRecord(0x04, ipv4, announcement(QStringLiteral("p1"), QStringLiteral("A"))) +
                 datagramRecord(0x01, ipv6,
                                announcement(QStringLiteral("p2"), QStringLiteral("B")))) &&
        seed("discovery", "flood",
             datagramRecord(0x02, ipv4, announcement(QStringLiteral("p1"), QStringLiteral("A")))) &&
        seed("file_name", "plain", "\x01report.pdf") &&
        seed("file_name", "path-committed", "\x82../notes/archive.tar.gz") &&
        seed("file_name", "hidden", QByteArray(1, '\0') + ".profile") &&
        // Four-byte characters that stay, a mutation away from the tags that read as nothing.
        seed("file_name", "beyond-the-first-plane-committed", "\x81\U0001F44D\U0001F3FD.png");
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the corpus in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
