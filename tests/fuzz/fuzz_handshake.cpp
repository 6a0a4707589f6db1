// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver's reading of a sender's first frame: the payload as it arrives, then
// handshakeFromJson. Whatever decodes encodes back to a request that decodes the same.
#include "fuzz_check.h"
#include "json_values.h"
#include "protocol.h"
#include "transfer_error.h"

#include <cstdint>

using namespace kestrova;
using fuzz::require;

namespace {

bool sameDevice(const Device &a, const Device &b) {
    return a.id == b.id && a.name == b.name && a.ip == b.ip && a.port == b.port &&
           a.deviceType == b.deviceType && a.lastSeenTimestamp == b.lastSeenTimestamp;
}

bool sameRequest(const IncomingRequest &a, const IncomingRequest &b) {
    return sameDevice(a.senderDevice, b.senderDevice) && a.files == b.files &&
           a.totalBytes == b.totalBytes;
}

std::optional<Json> decodedPayload(QByteArrayView payload) {
    try {
        return protocol::decodeFramePayload(payload);
    } catch (const TransferError &) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::optional<Json> object =
        decodedPayload(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!object)
        return 0;
    const std::optional<IncomingRequest> request = protocol::handshakeFromJson(*object);
    if (!request)
        return 0;
    require(request->files.size() == qsizetype(object->at("files").size()),
            "every offered file is listed");

    // The request does not keep the session's identifier; it is read as the receiver reads it.
    const QString sessionId =
        json::toQString(object->at("sessionId").get_ref<const std::string &>());
    const QByteArray encoded = protocol::encodeJson(protocol::handshakeRequestToJson(
        sessionId, request->senderDevice, request->files, request->totalBytes));
    const std::optional<Json> reread = decodedPayload(encoded);
    require(reread.has_value(), "an encoded handshake is a valid payload");
    const std::optional<IncomingRequest> again = protocol::handshakeFromJson(*reread);
    require(again.has_value(), "an encoded handshake decodes");
    require(sameRequest(*request, *again), "a handshake decodes to what was encoded");
    require(protocol::encodeJson(protocol::handshakeRequestToJson(
                sessionId, again->senderDevice, again->files, again->totalBytes)) == encoded,
            "encode, decode, encode gives the same bytes");
    return 0;
}
