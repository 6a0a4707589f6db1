// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QByteArray>
#include <optional>

namespace kestrova {

// Collects the bytes of one length-prefixed frame at a time. The caller hands in no more than
// bytesWanted(), so bytes after the frame stay with the connection and a peer can never make
// this buffer hold more than one frame.
class FrameAssembler {
public:
    // Bytes still missing from the current frame: first its four length bytes, then its payload.
    [[nodiscard]] qint64 bytesWanted() const;
    // Throws a format TransferError as soon as the length bytes are in and out of range.
    void append(QByteArrayView bytes);
    // The frame's object once it is complete, else none. Throws when the payload does not decode.
    std::optional<Json> takeFrame();
    // The current frame's payload length, once its four length bytes are in.
    [[nodiscard]] std::optional<qint32> payloadLength() const {
        return m_payloadLength < 0 ? std::nullopt : std::optional(m_payloadLength);
    }
    // True while part of a frame has arrived.
    [[nodiscard]] bool isMidFrame() const { return !m_buffer.isEmpty(); }

private:
    QByteArray m_buffer;
    qint32 m_payloadLength = -1;
};

} // namespace kestrova
