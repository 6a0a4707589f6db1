// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QString>
#include <optional>
#include <string>

// Reading peer-supplied JSON values without ever throwing or invoking undefined behaviour.
namespace kestrova::json {

inline QString toQString(const std::string &utf8) {
    return QString::fromStdString(utf8);
}
inline std::string fromQString(const QString &text) {
    return text.toStdString();
}

// A JSON number as a whole number, a real number truncated toward zero. Gives none for any
// other type and for a value outside the signed 64-bit range.
std::optional<qint64> integer(const Json &value);

// The key's value, or none when the key is absent or null (both count as missing on the wire).
const Json *find(const Json &object, const char *key);

} // namespace kestrova::json
