// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <optional>
#include <utility>

namespace kestrova {

// One request's head as the server took it in. Field names are kept in lower case; the target
// is split at its first '?' and left as it was sent, since every path served is a fixed one.
struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QByteArray query;
    // HTTP/1.0 or HTTP/1.1.
    int minorVersion = 1;
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Zero when the request has no body.
    qint64 contentLength = 0;
    bool keepAlive = true;

    // The value of the first field of that name (in lower case); none when it is absent.
    [[nodiscard]] std::optional<QByteArray> header(QByteArrayView name) const;

    friend bool operator==(const HttpRequest &, const HttpRequest &) = default;
};

} // namespace kestrova
