// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_range.h"

#include <algorithm>

namespace kestrova {

namespace {

// Reads the text of a Range field against a known body size. A field that can't be read yields the
// default, the whole body, while a readable range with no byte inside the body is unsatisfiable.
// Ends past the body are cut to its last byte.
constexpr qsizetype kMaxDigits = 18;

std::optional<qint64> position(QByteArrayView digits) {
    // Eighteen digits fit a qint64, so the conversion can't overflow; signs and inner spaces fail
    // the digit check.
    if (digits.isEmpty() || digits.size() > kMaxDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits.toLongLong();
}

} // namespace

RangeRequest RangeRequest::of(const std::optional<QByteArray> &field, qint64 size) {
    constexpr QByteArrayView kUnit("bytes=");
    if (!field || !field->startsWith(kUnit))
        return {};
    const QByteArrayView asked = QByteArrayView(*field).sliced(kUnit.size()).trimmed();
    const qsizetype dash = asked.indexOf('-');
    if (dash < 0 || asked.contains(','))
        return {};
    const QByteArrayView firstText = asked.first(dash).trimmed();
    const QByteArrayView lastText = asked.sliced(dash + 1).trimmed();

    if (firstText.isEmpty()) {
        // The last n bytes.
        const std::optional<qint64> suffix = position(lastText);
        if (!suffix)
            return {};
        if (*suffix == 0 || size == 0)
            return {Kind::Unsatisfiable};
        // Of 1000 bytes, "bytes=-300" gives 700 to 999, and "bytes=-5000" gives 0 to 999.
        return {Kind::Partial, size - std::min(*suffix, size), size - 1};
    }
    const std::optional<qint64> first = position(firstText);
    const std::optional<qint64> last = lastText.isEmpty() ? size - 1 : position(lastText);
    if (!first || !last || (!lastText.isEmpty() && *last < *first))
        return {};
    // This also catches "bytes=0-" on an empty body, where last came out as -1.
    if (*first >= size)
        return {Kind::Unsatisfiable};
    return {Kind::Partial, *first, std::min(*last, size - 1)};
}

} // namespace kestrova
