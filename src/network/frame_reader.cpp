// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_reader.h"

#include <QAbstractSocket>

namespace kestrova {

// Both frame calls feed one assembler, so bytes taken by readLength() or by an unfinished
// readFrame() count towards the frame a later call returns.
FrameReader::FrameReader(QAbstractSocket *socket)
    : m_socket(socket) {}

std::optional<Json> FrameReader::readFrame() {
    for (qint64 wanted = m_assembler.bytesWanted(); wanted > 0;
         wanted = m_assembler.bytesWanted()) {
        const QByteArray bytes = readBytes(wanted);
        // Nothing has arrived or the read failed; the assembler keeps the partial frame for the
        // next call.
        if (bytes.isEmpty())
            return std::nullopt;
        m_assembler.append(bytes);
    }
    return m_assembler.takeFrame();
}

std::optional<qint32> FrameReader::readLength() {
    // Once the length is known, a repeated call reads nothing.
    while (!m_assembler.payloadLength()) {
        const QByteArray bytes = readBytes(m_assembler.bytesWanted());
        if (bytes.isEmpty())
            return std::nullopt;
        m_assembler.append(bytes);
    }
    return m_assembler.payloadLength();
}

QByteArray FrameReader::readBytes(qint64 maxBytes) {
    // Bounded by what has arrived: read() allocates its whole argument up front.
    return m_socket->read(std::min(maxBytes, m_socket->bytesAvailable()));
}

} // namespace kestrova
