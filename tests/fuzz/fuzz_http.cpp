// SPDX-License-Identifier: GPL-3.0-or-later
// The browser share's request heads fed in arbitrary pieces, with each head's Range field read
// against its own Content-Length and its Accept-Language field read for the page's language.
//
// Input: a PiecedInput (without sizes, the stream comes at once). Bytes a head leaves behind
// stay for the next one, as a connection keeps them.
#include "byte_range.h"
#include "fuzz_check.h"
#include "http_request_parser.h"
#include "language_choice.h"

#include <algorithm>
#include <cstdint>

using namespace kestrova;
using fuzz::require;

namespace {

void checkRequest(const HttpRequest &request) {
    require(request.path.startsWith('/'), "a target is a path");
    require(request.headers.size() <= HttpRequestParser::kMaxFields, "fields are bounded");
    require(request.contentLength >= 0, "a body's length is never negative");
    QByteArray again = HttpRequestParser::serialise(request);
    HttpRequestParser reparser;
    require(reparser.parse(again) == HttpRequestParser::Result::Complete,
            "a head written again is read again");
    require(reparser.request() == request, "written and read again, a head stays the same");
    require(again.isEmpty(), "a head written again is read whole");

    const qint64 size = request.contentLength;
    const RangeRequest range = RangeRequest::of(request.header("range"), size);
    if (range.kind == RangeRequest::Kind::Partial)
        require(range.first >= 0 && range.first <= range.last && range.last < size,
                "a range served lies within the body");

    const QStringList languages =
        acceptedLanguages(request.header("accept-language").value_or(QByteArray()));
    require(languages.size() <= kMaxAcceptedLanguages, "the languages read are bounded");
    for (const QString &language : languages)
        require(!language.isEmpty() && !language.contains(u'-'), "a language is a locale name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::optional<fuzz::PiecedInput> input = fuzz::PiecedInput::of(data, size);
    if (!input)
        return 0;
    const QByteArrayView stream = input->stream;

    HttpRequestParser parser;
    QByteArray held;
    for (qsizetype at = 0, piece = 0; at < stream.size(); ++piece) {
        const qsizetype n =
            std::min<qint64>(input->pieceSize(piece, stream.size()), stream.size() - at);
        held.append(stream.sliced(at, n));
        at += n;
        for (;;) {
            const qsizetype before = held.size();
            const HttpRequestParser::Result result = parser.parse(held);
            if (result == HttpRequestParser::Result::Failed)
                return 0;
            if (result == HttpRequestParser::Result::NeedMore) {
                require(held.size() <= HttpRequestParser::kMaxHeadBytes,
                        "an unfinished head is never held past its bound");
                break;
            }
            require(held.size() < before, "a head read takes bytes");
            checkRequest(parser.request());
        }
    }
    return 0;
}
