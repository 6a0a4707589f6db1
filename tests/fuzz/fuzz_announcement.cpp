// SPDX-License-Identifier: GPL-3.0-or-later
// A discovery announcement as the datagram path parses it, then deviceFromAnnouncement. What
// decodes is announced again by this program's own encoder and must decode to the same device.
#include "fuzz_check.h"
#include "protocol.h"

#include <cstdint>

using namespace kestrova;
using fuzz::require;

namespace {

// Turns the input into a device through announced(), encodes that device's identifier and name
// again, and decodes the result with the same source address. Input that gives no device ends the
// run without a failure.
const QString kSource = QStringLiteral("192.0.2.7");

// With exceptions switched off, malformed JSON comes back as a discarded value instead of a throw,
// so deviceFromAnnouncement has to cope with that value too.
std::optional<Device> announced(const QByteArray &bytes) {
    return protocol::deviceFromAnnouncement(Json::parse(bytes.begin(), bytes.end(), nullptr, false),
                                            kSource);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::optional<Device> device =
        announced(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!device)
        return 0;
    require(!device->id.isEmpty(), "an announced device has an identifier");
    require(device->ip == kSource, "an announced device is where the datagram came from");

    const QByteArray encoded =
        protocol::encodeJson(protocol::announcementToJson(device->id, device->name));
    const std::optional<Device> again = announced(encoded);
    require(again.has_value(), "an encoded announcement decodes");
    require(again->id == device->id && again->name == device->name,
            "an announcement keeps identifier and name");
    // The encoder is given only identifier and name, so the input's own port and type are lost
    // here. A phone on another port still has to come back as a desktop on kTransferPort.
    require(again->port == protocol::kTransferPort && again->deviceType == DeviceType::Desktop,
            "this program announces its transfer port and a desktop");
    require(protocol::encodeJson(protocol::announcementToJson(again->id, again->name)) == encoded,
            "encode, decode, encode gives the same bytes");
    return 0;
}
