// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_record.h"

#include "json_values.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

namespace kestrova {

namespace {

// Turns transfers into history records of bounded size, and records into JSON and back. The small
// helpers read a value as nullopt when it is missing or of the wrong type, which lets fromJson()
// check its required values in one condition. keepWithinBounds() applies the limits through
// elideMiddle(), both to a declined request and to a record read back.
std::optional<QString> text(const Json &object, const char *key) {
    const Json *value = json::find(object, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return json::toQString(value->get_ref<const std::string &>());
}

std::optional<qint64> integer(const Json &object, const char *key) {
    const Json *value = json::find(object, key);
    return value ? json::integer(*value) : std::nullopt;
}

// An absent value is written as null, which text() reads back as absent because it is no string.
// An empty string stays an empty string.
Json optionalText(const std::optional<QString> &value) {
    return value ? Json(json::fromQString(*value)) : Json();
}

// Compares against transferResultName(), so the names read are those written. A result missing
// from this list would make fromJson() refuse its records.
std::optional<TransferResult> resultNamed(const QString &name) {
    for (const TransferResult result : {TransferResult::Success, TransferResult::Declined,
                                        TransferResult::Error, TransferResult::Cancelled})
        if (transferResultName(result) == name)
            return result;
    return std::nullopt;
}

constexpr QChar kEllipsis(0x2026);

// Written by toJson() and compared by fromJson(); with another value, browser records already
// stored would read back as devices.
constexpr const char *kBrowserKind = "browser";

} // namespace

QString browserPeerName() {
    return QCoreApplication::translate("kestrova::BrowserShare", "Web browser");
}

QString TransferRecord::shownPeerName() const {
    return peerKind == PeerKind::Browser ? browserPeerName() : peerName;
}

// Lengths count UTF-16 units, the ellipsis being one. About a third of the room goes to the tail,
// which keeps a file's extension: 20 units cut to 10 give 6 from the head, the ellipsis and 3 from
// the tail. Text that fits comes back unchanged, so eliding twice does no harm.
QString elideMiddle(const QString &text, qsizetype maxLength) {
    if (text.size() <= maxLength)
        return text;
    if (maxLength <= 0)
        return QString();
    qsizetype tailStart = text.size() - (maxLength - 1) / 3;
    qsizetype headLength = maxLength - 1 - (text.size() - tailStart);
    // A cut between the two halves of a surrogate pair would leave a broken character. The lone
    // half is dropped on either side, so the result can be a little shorter than maxLength.
    if (headLength > 0 && text.at(headLength - 1).isHighSurrogate())
        --headLength;
    // With a maxLength of 1 to 3 the tail is empty and tailStart is the text's size, where there
    // is nothing to look at.
    if (tailStart < text.size() && text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return text.left(headLength) + kEllipsis + text.mid(tailStart);
}

TransferRecord TransferRecord::declined(const IncomingRequest &request,
                                        std::optional<QString> reason) {
    // One time serves as start and finish, since a declined request never ran.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    TransferRecord record{true,
                          request.senderDevice.name,
                          request.senderDevice.ip,
                          {},
                          request.files.size(),
                          request.totalBytes,
                          TransferResult::Declined,
                          std::move(reason),
                          std::nullopt,
                          now,
                          now};
    // Only the first kMaxFiles are listed, while fileCount keeps the full number. Their stored
    // paths are empty, as nothing was stored.
    for (const FileMeta &file : request.files.first(std::min(request.files.size(), kMaxFiles)))
        record.files.append({file.name, file.size, QString()});
    record.keepWithinBounds();
    return record;
}

void TransferRecord::keepWithinBounds() {
    // Must come before the list is cut, or files beyond the limit would go uncounted. The folder
    // and the stored paths are left whole below, as a shortened path would no longer lead to its
    // file.
    fileCount = std::max(fileCount, qint64(files.size()));
    if (files.size() > kMaxFiles)
        files.resize(kMaxFiles);
    files.squeeze();
    for (File &file : files)
        file.name = elideMiddle(file.name, kMaxNameLength);
    peerName = elideMiddle(peerName, kMaxNameLength);
    peerAddress = elideMiddle(peerAddress, kMaxNameLength);
    if (reason)
        reason = elideMiddle(*reason, kMaxReasonLength);
    if (firstLine)
        firstLine = elideMiddle(*firstLine, kMaxNameLength);
}

Json TransferRecord::toJson() const {
    // Starting from an array makes a record without files write an empty list, which fromJson()
    // accepts, rather than null, which it refuses.
    Json fileList = Json::array();
    for (const File &file : files)
        fileList.push_back({{"name", json::fromQString(file.name)},
                            {"size", file.size},
                            {"storedPath", json::fromQString(file.storedPath)}});
    Json line{{"direction", incoming ? "incoming" : "outgoing"},
              {"peerName", json::fromQString(peerName)},
              {"peerAddress", json::fromQString(peerAddress)},
              {"files", std::move(fileList)},
              {"fileCount", fileCount},
              {"totalBytes", totalBytes},
              {"result", json::fromQString(transferResultName(result))},
              {"reason", optionalText(reason)},
              {"folder", optionalText(folder)},
              {"startedAt", startedAt},
              {"finishedAt", finishedAt}};
    // Only where it tells something, so that a device's line keeps the shape it always had.
    if (peerKind == PeerKind::Browser)
        line["peerKind"] = kBrowserKind;
    if (acceptedAsTrusted)
        line["acceptedAsTrusted"] = true;
    if (firstLine)
        line["firstLine"] = json::fromQString(*firstLine);
    return line;
}

// Gives nullopt unless the direction, peer, total, result, times and file list are all there and
// valid; the other values may be missing. Without a fileCount the list's length stands in: 3
// listed files give 3. Only a JSON true marks a record as accepted as trusted, not 1 or a string.
std::optional<TransferRecord> TransferRecord::fromJson(const Json &object) {
    const auto direction = text(object, "direction");
    const auto peerName = text(object, "peerName");
    const auto peerAddress = text(object, "peerAddress");
    const auto totalBytes = integer(object, "totalBytes");
    const auto resultName = text(object, "result");
    const auto result = resultName ? resultNamed(*resultName) : std::nullopt;
    const auto startedAt = integer(object, "startedAt");
    const auto finishedAt = integer(object, "finishedAt");
    const Json *fileList = json::find(object, "files");
    const Json *acceptedAsTrusted = json::find(object, "acceptedAsTrusted");
    if (!direction ||
        (*direction != QLatin1String("incoming") && *direction != QLatin1String("outgoing")) ||
        !peerName || !peerAddress || !totalBytes || !result || !startedAt || !finishedAt ||
        !fileList || !fileList->is_array())
        return std::nullopt;

    TransferRecord record{
        *direction == QLatin1String("incoming"),
        *peerName,
        *peerAddress,
        {},
        std::max(integer(object, "fileCount").value_or(0), qint64(fileList->size())),
        *totalBytes,
        *result,
        text(object, "reason"),
        text(object, "folder"),
        *startedAt,
        *finishedAt,
        text(object, "peerKind") == QLatin1String(kBrowserKind) ? PeerKind::Browser
                                                                : PeerKind::Device,
        acceptedAsTrusted && *acceptedAsTrusted == true,
        text(object, "firstLine")};
    for (const Json &file : *fileList) {
        if (record.files.size() == kMaxFiles)
            break;
        const auto name = text(file, "name");
        const auto size = integer(file, "size");
        const auto storedPath = text(file, "storedPath");
        // One broken entry refuses the whole record. Entries past kMaxFiles are not looked at,
        // though the count above includes them.
        if (!name || !size || !storedPath)
            return std::nullopt;
        record.files.append({*name, *size, *storedPath});
    }
    record.keepWithinBounds();
    return record;
}

} // namespace kestrova
