// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

namespace kestrova {

// The part of a body of `size` bytes that a Range field asks for. Only one range of bytes is
// served; a field that asks for several, or that can't be read, is ignored and the whole body
// is sent, as HTTP allows.
struct RangeRequest {
    enum class Kind { Whole, Partial, Unsatisfiable };

    Kind kind = Kind::Whole;
    // Inclusive, within the body; meaningful for Partial.
    qint64 first = 0;
    qint64 last = 0;

    [[nodiscard]] qint64 length() const { return last - first + 1; }

    static RangeRequest of(const std::optional<QByteArray> &field, qint64 size);
};

} // namespace kestrova
