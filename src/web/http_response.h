// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <utility>

namespace kestrova {

// The head of one answer: its status and fields. The body's length and whether the connection
// stays open are added as it is sent.
class HttpResponse {
public:
    explicit HttpResponse(int status = 200)
        : m_status(status) {}

    // Sets the field, replacing one of the same name.
    HttpResponse &set(const QByteArray &name, const QByteArray &value);

    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] QByteArray head(qint64 contentLength, bool keepAlive) const;

    static QByteArray reasonPhrase(int status);

private:
    int m_status;
    QList<std::pair<QByteArray, QByteArray>> m_fields;
};

} // namespace kestrova
