// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_error.h"

#include <QCoreApplication>

namespace kestrova {

namespace {

// Composes the translated text of a transfer failure, joining a label for its kind with the
// message, and keeps a UTF-8 copy for callers that only know std::exception.
QString label(TransferError::Kind kind) {
    switch (kind) {
    case TransferError::Kind::Connection:
        return QCoreApplication::translate("kestrova::TransferError", "Connection error");
    case TransferError::Kind::Format:
        return QCoreApplication::translate("kestrova::TransferError", "Format error");
    case TransferError::Kind::State:
        return QCoreApplication::translate("kestrova::TransferError", "State error");
    case TransferError::Kind::Timeout:
        return QCoreApplication::translate("kestrova::TransferError", "Time-out");
    case TransferError::Kind::FileSystem:
        return QCoreApplication::translate("kestrova::TransferError", "File system error");
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace

// m_what must stay the last member declared: text() reads m_kind and m_message, which have to be
// initialised by then. The copy is stored because what() returns a pointer into it.
TransferError::TransferError(Kind kind, QString message)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_what(text().toUtf8()) {}

QString TransferError::peerClosed(const QString &peerName) {
    return QCoreApplication::translate("kestrova::TransferError",
                                       "The transfer stopped: %1 closed the connection")
        .arg(peerName);
}

// Kind::Format with the message "Frame is not valid UTF-8 JSON" reads "Format error: Frame is not
// valid UTF-8 JSON" in English.
QString TransferError::text() const {
    return label(m_kind) + QStringLiteral(": ") + m_message;
}

} // namespace kestrova
