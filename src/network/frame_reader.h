// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame_assembler.h"

#include <QByteArray>
#include <optional>

class QAbstractSocket;

namespace kestrova {

// Reads frames and raw bytes from a connection without ever waiting: each call takes what the
// socket already holds. Only the bytes of the current frame are taken off the socket, so the
// socket's bounded read buffer, not this reader, holds whatever the peer sent ahead.
class FrameReader {
public:
    explicit FrameReader(QAbstractSocket *socket);

    // The next frame once all of it has arrived, else none. Throws a format TransferError for a
    // length out of range (as soon as the four length bytes are in) or an undecodable payload.
    std::optional<Json> readFrame();
    // The payload length of the next frame once its four length bytes have arrived, else none;
    // takes no byte of the payload. Throws like readFrame() for a length out of range.
    std::optional<qint32> readLength();
    // At most maxBytes of what has arrived; empty when nothing has.
    QByteArray readBytes(qint64 maxBytes);

private:
    QAbstractSocket *m_socket;
    FrameAssembler m_assembler;
};

} // namespace kestrova
