// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

namespace kestrova {

// A failure inside a transfer session. Its text is what the session reports as the reason:
// a label naming the kind of failure, ": ", then the message.
class TransferError : public std::exception {
public:
    enum class Kind { Connection, Format, State, Timeout, FileSystem };

    TransferError(Kind kind, QString message);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] QString text() const;
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

    // Why a transfer ended whose peer closed the connection in the middle of it, as either side
    // tells its user: a cancel, a quit and a crash on the other side all read the same here.
    static QString peerClosed(const QString &peerName);

private:
    Kind m_kind;
    QString m_message;
    QByteArray m_what;
};

} // namespace kestrova
