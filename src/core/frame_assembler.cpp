// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_assembler.h"

#include "protocol.h"
#include "transfer_error.h"

#include <QCoreApplication>
#include <QtEndian>

namespace kestrova {

namespace {
constexpr qint64 kLengthBytes = 4;
}

// With a payload of 10 bytes, 4 are wanted at first, then 4 + 10 - 4 = 10 once the length is in,
// and 0 when the frame is complete.
qint64 FrameAssembler::bytesWanted() const {
    if (m_payloadLength < 0)
        return kLengthBytes - m_buffer.size();
    return kLengthBytes + m_payloadLength - m_buffer.size();
}

void FrameAssembler::append(QByteArrayView bytes) {
    Q_ASSERT(bytes.size() <= bytesWanted());
    // The buffer grows with what actually arrives: a peer that only announces a large frame
    // costs nothing.
    m_buffer.append(bytes);
    // Runs once for each frame: bytesWanted() stops the caller at the fourth byte until the length
    // is known.
    if (m_payloadLength < 0 && m_buffer.size() >= kLengthBytes) {
        const auto length = qFromBigEndian<qint32>(m_buffer.constData());
        // Zero and negative lengths are refused too, which keeps -1 free to mean "not known yet".
        if (length < 1 || length > protocol::kMaxFrameLength)
            throw TransferError(
                TransferError::Kind::Format,
                QCoreApplication::translate("kestrova::protocol", "Invalid frame length"));
        m_payloadLength = length;
    }
}

std::optional<Json> FrameAssembler::takeFrame() {
    if (m_payloadLength < 0 || bytesWanted() > 0)
        return std::nullopt;
    // Buffer and length are reset before decoding, so the next frame starts clean even if this
    // payload throws.
    const QByteArray frame = std::exchange(m_buffer, {});
    m_payloadLength = -1;
    return protocol::decodeFramePayload(QByteArrayView(frame).sliced(kLengthBytes));
}

} // namespace kestrova
