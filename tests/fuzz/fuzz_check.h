// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kestrova::fuzz {

// A broken invariant is a finding: it stops the run like a crash, so libFuzzer keeps the input
// and the corpus run fails.
inline void require(bool holds, const char *invariant) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

// An input that says how its stream is handed over: one byte whose low four bits give how many
// piece sizes follow, those sizes (each byte plus one), then the stream, given in pieces of
// those sizes in turn. None for an empty input.
struct PiecedInput {
    QByteArrayView sizes;
    QByteArrayView stream;

    static std::optional<PiecedInput> of(const uint8_t *data, size_t size) {
        const QByteArrayView input(data, static_cast<qsizetype>(size));
        if (input.isEmpty())
            return std::nullopt;
        const qsizetype count = std::min<qsizetype>(input.front() & 0x0F, input.size() - 1);
        return PiecedInput{input.sliced(1, count), input.sliced(1 + count)};
    }

    // The size of that piece; without sizes, fallback.
    [[nodiscard]] qint64 pieceSize(qsizetype piece, qint64 fallback) const {
        return sizes.isEmpty() ? fallback : quint8(sizes.at(piece % sizes.size())) + 1;
    }
};

} // namespace kestrova::fuzz
