// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_request.h"

namespace kestrova {

// Compares names byte for byte in the order received, so "Host" finds nothing where "host" does.
std::optional<QByteArray> HttpRequest::header(QByteArrayView name) const {
    for (const auto &[field, value] : headers)
        if (field == name)
            return value;
    return std::nullopt;
}

} // namespace kestrova
