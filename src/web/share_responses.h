// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http_response.h"
#include "models.h"

namespace kestrova {

class HttpExchange;

// Every answer of the browser share carries these fields: a strict content policy (the page's
// own files only, no inline script, no framing), no sniffing of types, no referrer, and no
// caching, since every answer but the page's own files is private to one browser.
HttpResponse shareResponse(int status, const QByteArray &contentType);

void respondJson(HttpExchange &exchange, int status, const Json &body);
// {"error": message}, for the page to show as plain text.
void respondError(HttpExchange &exchange, int status, const QString &message);

} // namespace kestrova
