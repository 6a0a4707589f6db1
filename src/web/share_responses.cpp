// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_responses.h"

#include "http_exchange.h"
#include "json_values.h"
#include "protocol.h"

namespace kestrova {

// Builds the answers of the browser share in layers: shareResponse sets the status, the type and
// the common fields, respondJson gives that response an encoded JSON body, and respondError wraps
// its message in an object for respondJson. Callers that need further fields chain set() on what
// shareResponse returns before they respond.
HttpResponse shareResponse(int status, const QByteArray &contentType) {
    return HttpResponse(status)
        .set("Content-Type", contentType)
        .set("Content-Security-Policy",
             "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; "
             "connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'; "
             "frame-ancestors 'none'")
        .set("X-Content-Type-Options", "nosniff")
        .set("X-Frame-Options", "DENY")
        .set("Referrer-Policy", "no-referrer")
        .set("Cross-Origin-Resource-Policy", "same-origin")
        .set("Cache-Control", "no-store");
}

void respondJson(HttpExchange &exchange, int status, const Json &body) {
    exchange.respond(shareResponse(status, "application/json"), protocol::encodeJson(body));
}

void respondError(HttpExchange &exchange, int status, const QString &message) {
    respondJson(exchange, status, Json{{"error", json::fromQString(message)}});
}

} // namespace kestrova
