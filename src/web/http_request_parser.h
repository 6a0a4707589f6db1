// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http_request.h"

namespace kestrova {

// Takes request heads off the front of a connection's bytes, within bounds no browser comes
// near: a head of 16 KiB at most, a target of 4 KiB, 64 fields. A body is framed by
// Content-Length alone: a chunked one is refused, and so is a request that would carry a body
// without saying its length.
class HttpRequestParser {
public:
    static constexpr qsizetype kMaxHeadBytes = 16 * 1024;
    static constexpr qsizetype kMaxTargetBytes = 4 * 1024;
    static constexpr int kMaxFields = 64;

    enum class Result { NeedMore, Complete, Failed };

    // Complete takes the head off input, leaving what follows it (its body, the next request).
    // NeedMore leaves input as it was, but for empty lines sent before a request; more than a
    // head's bound of them fail with 400.
    Result parse(QByteArray &input);

    [[nodiscard]] const HttpRequest &request() const { return m_request; }
    // The status a failed head is answered with: 400, 411, 414, 431, 501 or 505.
    [[nodiscard]] int failureStatus() const { return m_failureStatus; }

    // The head as a client would send it; parsing it gives the same request.
    static QByteArray serialise(const HttpRequest &request);

private:
    Result fail(int status);
    // Each gives the failure status, or 0 when the part is well formed.
    int readRequestLine(QByteArrayView line);
    int readField(QByteArrayView line);
    int readFraming();

    HttpRequest m_request;
    int m_failureStatus = 0;
    // Bytes already searched for the head's end without finding it.
    qsizetype m_scanned = 0;
    // Empty lines taken before the head now awaited.
    qsizetype m_emptyLineBytes = 0;
};

} // namespace kestrova
