// SPDX-License-Identifier: GPL-3.0-or-later
// The frame reader fed a connection's bytes in arbitrary pieces.
//
// Input: one byte whose low four bits give how many piece sizes follow, those sizes (each byte
// plus one), then the stream. The stream is handed over in pieces of those sizes in turn, never
// more than the assembler asks for; without sizes each piece is exactly what it asks for.
#include "frame_assembler.h"
#include "fuzz_check.h"
#include "protocol.h"
#include "transfer_error.h"

#include <algorithm>
#include <cstdint>

using namespace kestrova;
using fuzz::require;

namespace {

constexpr qint64 kLargestFrame = 4 + protocol::kMaxFrameLength;

// A decoded frame, encoded and decoded again, encodes to the same bytes.
void checkRoundTrip(const Json &frame) {
    const QByteArray encoded = protocol::encodeFrame(frame);
    FrameAssembler again;
    again.append(QByteArrayView(encoded).first(4));
    require(again.bytesWanted() == encoded.size() - 4, "an encoded frame announces its length");
    again.append(QByteArrayView(encoded).sliced(4));
    const std::optional<Json> decoded = again.takeFrame();
    require(decoded.has_value(), "an encoded frame decodes");
    require(protocol::encodeFrame(*decoded) == encoded,
            "encode, decode, encode gives the same bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::optional<fuzz::PiecedInput> input = fuzz::PiecedInput::of(data, size);
    if (!input)
        return 0;
    const QByteArrayView stream = input->stream;

    FrameAssembler assembler;
    qint64 heldBytes = 0;
    qsizetype at = 0;
    try {
        for (qsizetype piece = 0; at < stream.size(); ++piece) {
            const qint64 wanted = assembler.bytesWanted();
            require(wanted > 0 && wanted <= kLargestFrame, "the assembler asks for some bytes");
            const qint64 limit = input->pieceSize(piece, wanted);
            const qsizetype n = std::min({wanted, limit, qint64(stream.size() - at)});
            assembler.append(stream.sliced(at, n));
            at += n;
            heldBytes += n;
            require(heldBytes <= kLargestFrame, "the assembler holds at most one frame");
            if (const std::optional<Json> frame = assembler.takeFrame()) {
                require(frame->is_object(), "a frame holds an object");
                require(!assembler.isMidFrame(), "a taken frame leaves nothing behind");
                heldBytes = 0;
                checkRoundTrip(*frame);
            } else {
                require(assembler.isMidFrame() == (heldBytes > 0),
                        "the assembler is mid-frame exactly while it holds bytes");
            }
        }
    } catch (const TransferError &error) {
        require(error.kind() == TransferError::Kind::Format, "a bad frame is a format error");
    }
    return 0;
}
