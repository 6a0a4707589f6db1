// SPDX-License-Identifier: GPL-3.0-or-later
// The discovery service's datagram path, without sockets: the service is never started and
// sees no interfaces, so nothing is sent.
//
// Input: records of one control byte (bit 0: the source is IPv6, bit 1: flood, bits 2-7:
// seconds the clock moves on), the source address (4 or 16 bytes), a two-byte big-endian
// length and the datagram. A flood replays an announcement under more new identifiers than the
// table holds, once per input.
#include "discovery_service.h"
#include "fuzz_check.h"
#include "protocol.h"

#include <QCoreApplication>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <cstdint>

using namespace kestrova;
using fuzz::require;

namespace {

// The service's timers need an application object; no event loop ever runs.
void ensureApplication() {
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    // The statics are set up by the first input and shared by later ones, as a process may hold
    // only one application object.
    static int argc = 1;
    static char name[] = "fuzz_discovery";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// A cursor over the fuzz input that hands out views into it without copying. Running out of bytes
// is no error: take() then gives a shorter or empty view, and the caller checks the size where it
// matters.
class Records {
public:
    explicit Records(QByteArrayView input)
        : m_input(input) {}

    [[nodiscard]] bool atEnd() const { return m_at >= m_input.size(); }
    QByteArrayView take(qsizetype n) {
        // With 3 bytes left, take(16) gives those 3 and reaches the end. m_at never passes the
        // size, so the difference is never negative.
        const QByteArrayView part = m_input.sliced(m_at, std::min(n, m_input.size() - m_at));
        m_at += part.size();
        return part;
    }

private:
    QByteArrayView m_input;
    qsizetype m_at = 0;
};

void checkTable(const QList<Device> &peers) {
    require(peers.size() <= DiscoveryService::kMaxPeers, "the table stays within its cap");
    QSet<QString> ids;
    for (const Device &peer : peers) {
        require(!peer.id.isEmpty(), "no peer without an identifier");
        require(!ids.contains(peer.id), "a peer is listed once");
        ids.insert(peer.id);
    }
}

// Gives a pointer into the list passed in, not a copy, or null if no peer has that identifier.
const Device *findPeer(const QList<Device> &peers, const QString &id) {
    const auto it = std::find_if(peers.cbegin(), peers.cend(),
                                 [&id](const Device &peer) { return peer.id == id; });
    return it == peers.cend() ? nullptr : &*it;
}

void checkHeard(const DiscoveryService &service, const Device &expected, const QHostAddress &source,
                qint64 now) {
    const Device *peer = findPeer(service.peers(), expected.id);
    require(peer != nullptr, "an announcing peer is in the table");
    require(peer->name == expected.name && peer->port == expected.port &&
                peer->deviceType == expected.deviceType,
            "the table holds what the peer announced");
    // Exact equality works because the service reads the clock of this run, which stands still
    // while a datagram is handled.
    require(peer->lastSeenTimestamp == now, "a peer is seen when it announces");
    // Compared as addresses, not as text, so an IPv4 source that arrived in its IPv6-mapped form
    // equals the plain IPv4 form.
    require(QHostAddress(peer->ip).isEqual(source, QHostAddress::ConvertV4MappedToIPv4),
            "a peer is reached where its announcement came from");
}

// Call it only with a datagram that has already decoded to a device: at() and get() throw if the
// identifier is missing or no string.
void flood(DiscoveryService &service, const QByteArray &datagram, const QHostAddress &source) {
    Json object = Json::parse(datagram.begin(), datagram.end(), nullptr, false);
    const std::string id = object.at("deviceId").get<std::string>();
    QString last;
    // The bound is inclusive, so kMaxPeers + 9 identifiers are announced and even an empty table
    // overflows. "p1" becomes "p1#0", "p1#1" and so on.
    for (qsizetype i = 0; i <= DiscoveryService::kMaxPeers + 8; ++i) {
        object["deviceId"] = id + '#' + std::to_string(i);
        service.receiveDatagram(protocol::encodeJson(object), source);
        last = QString::fromStdString(object["deviceId"].get<std::string>());
    }
    // The clock does not move during the flood, so its entries cannot be told apart by age, yet
    // the last one must still be listed.
    require(findPeer(service.peers(), last) != nullptr, "a newcomer finds room in a full table");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ensureApplication();
    // A fixed start in milliseconds, not the real time, so the same input gives the same run.
    qint64 now = 1700000000000;
    DiscoveryEnvironment environment;
    environment.interfaces = [] {
        return QList<InterfaceAddresses>{};
    };
    environment.canBind = [](const QHostAddress &) {
        return false;
    };
    // Captured by reference, so each step of now below reaches the service. now is declared before
    // the service and therefore outlives it.
    environment.now = [&now] {
        return now;
    };
    DiscoveryService service([](const QList<Device> &peers) { checkTable(peers); },
                             std::move(environment));

    Records records(QByteArrayView(data, static_cast<qsizetype>(size)));
    bool flooded = false;
    while (!records.atEnd()) {
        const quint8 control = quint8(records.take(1).front());
        const bool ipv6 = control & 1;
        const QByteArrayView addressBytes = records.take(ipv6 ? 16 : 4);
        const QByteArrayView lengthBytes = records.take(2);
        // Once a take() comes up short, the later ones are empty. Two length bytes therefore prove
        // that the address before them was complete, and it is not read until this check has
        // passed.
        if (lengthBytes.size() < 2)
            break;
        const QHostAddress source =
            ipv6 ? QHostAddress(reinterpret_cast<const quint8 *>(addressBytes.data()))
                 : QHostAddress(qFromBigEndian<quint32>(addressBytes.data()));
        // A length beyond the end of the input is no reason to stop: the datagram is then whatever
        // remains.
        const QByteArray datagram =
            records.take(qFromBigEndian<quint16>(lengthBytes.data())).toByteArray();
        // The upper six bits give 0 to 63 seconds: 0x04 moves the clock on by 1000 ms, 0xFC by
        // 63000 ms. It never goes back.
        now += (control >> 2) * 1000;

        service.receiveDatagram(datagram, source);
        checkTable(service.peers());
        // Decodes the same bytes apart from the service, to know what its table should hold. If
        // they give no device, only the table's general rules are checked.
        const std::optional<Device> expected = protocol::deviceFromAnnouncement(
            Json::parse(datagram.begin(), datagram.end(), nullptr, false),
            protocol::normalisedAddress(source.toString()));
        if (!expected)
            continue;
        checkHeard(service, *expected, source, now);
        // The exchange runs only when the flood bit is set, so a record without it does not use up
        // the one flood. Later flood bits are ignored, which bounds the work for an input.
        if ((control & 2) && !std::exchange(flooded, true)) {
            flood(service, datagram, source);
            checkTable(service.peers());
        }
    }
    return 0;
}
