// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_values.h"

#include <cmath>
#include <limits>

namespace kestrova::json {

std::optional<qint64> integer(const Json &value) {
    // The library counts unsigned numbers as integers as well, so they are kept out here and get
    // their own range check below.
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<qint64>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<quint64>();
        if (unsignedValue > static_cast<quint64>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(unsignedValue);
    }
    if (value.is_number_float()) {
        // Truncation comes before the range check: 2.9 gives 2 and -2.9 gives -2. NaN and infinity
        // stay what they are and are refused as not finite, since casting them would be undefined.
        const double truncated = std::trunc(value.get<double>());
        // 2^63 is exactly representable; anything at or above it does not fit.
        if (!std::isfinite(truncated) || truncated >= 9223372036854775808.0 ||
            truncated < -9223372036854775808.0)
            return std::nullopt;
        return static_cast<qint64>(truncated);
    }
    return std::nullopt;
}

const Json *find(const Json &object, const char *key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    // Points into the object given, so it is valid only while that object lives unchanged.
    return &*it;
}

} // namespace kestrova::json
