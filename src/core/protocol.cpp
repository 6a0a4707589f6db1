// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol.h"

#include "format.h"
#include "json_values.h"
#include "transfer_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QtEndian>
#include <vector>

namespace kestrova::protocol {

namespace {

// Reads optional keys of peer data: missing or null gives the fallback, a wrong type gives none.
std::optional<QString> optionalText(const Json &object, const char *key, const QString &fallback) {
    const Json *value = json::find(object, key);
    if (!value)
        return fallback;
    if (!value->is_string())
        return std::nullopt;
    return json::toQString(value->get_ref<const std::string &>());
}

// Keeps the two failures apart: an absent value becomes the fallback, while a present one that
// json::integer can't read stays none, so the caller can refuse the message.
std::optional<qint64> optionalInteger(const Json &object, const char *key, qint64 fallback) {
    const Json *value = json::find(object, key);
    if (!value)
        return fallback;
    return json::integer(*value);
}

// A missing key and a wrong type both give none. An empty text passes, so a caller that needs
// content checks for it, as deviceFromAnnouncement does for the identifier.
std::optional<QString> requiredText(const Json &object, const char *key) {
    const Json *value = json::find(object, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return json::toQString(value->get_ref<const std::string &>());
}

std::optional<qint64> requiredInteger(const Json &object, const char *key) {
    const Json *value = json::find(object, key);
    return value ? json::integer(*value) : std::nullopt;
}

// Reads the six fields first and refuses the whole sender if one of them is none. A sender without
// "port" gets kTransferPort, but one with "port": "x" is refused. The "isTrusted" key that
// handshakeRequestToJson writes is not read, so a peer's claim about it has no effect.
std::optional<Device> senderFromJson(const Json &object) {
    if (!object.is_object())
        return std::nullopt;
    const auto id = requiredText(object, "id");
    const auto name = requiredText(object, "name");
    const auto ip = optionalText(object, "ip", QString());
    const auto port = optionalInteger(object, "port", kTransferPort);
    const auto type = optionalText(object, "deviceType", QStringLiteral("OTHER"));
    const auto lastSeen = optionalInteger(object, "lastSeenTimestamp", 0);
    // Tests whether a value was read, not what it holds: a lastSeen of 0 counts as given.
    if (!id || !name || !ip || !port || !type || !lastSeen)
        return std::nullopt;
    return Device{*id, peerDeviceName(*name), *ip, *port, deviceTypeFromJson(*type), *lastSeen};
}

// Builds a frame's value as the parser reads it, in one pass, and stops the parser as soon as
// it opens one level more than any message holds: writing a value out recurses once per level.
// Every value lands in the innermost open container, so the containers still open never move.
class FrameJsonBuilder {
public:
    // The root must outlive the builder, which writes into it directly and keeps pointers to
    // places inside it.
    explicit FrameJsonBuilder(Json &root)
        : m_root(root) {}

    // Tells a stop for depth from a syntax error, since the parser returns false for both.
    [[nodiscard]] bool tooDeep() const { return m_tooDeep; }

    // The value events return true to keep the parser going; add gives the address of the stored
    // value, which is not null.
    bool null() { return add(nullptr) != nullptr; }
    bool boolean(bool value) { return add(value) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return add(value) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value) { return add(value) != nullptr; }
    bool number_float(Json::number_float_t value, const Json::string_t &) {
        return add(value) != nullptr;
    }
    // The parser passes its own text buffer and allows it to be moved from, which spares a copy.
    bool string(Json::string_t &value) { return add(std::move(value)) != nullptr; }
    bool binary(Json::binary_t &value) { return add(std::move(value)) != nullptr; }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    // Makes an empty place under the key and remembers it for the value that follows. A repeated
    // key finds its existing place, so the later value wins: {"a":1,"a":2} ends with 2.
    bool key(Json::string_t &key) {
        m_slot = &(*m_open.back())[std::move(key)];
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    // Returning false makes sax_parse return false instead of throwing, which leaves the choice of
    // exception to decodeFramePayload.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) {
        return false;
    }

private:
    // Stores a value where the parser stands and returns its address: the root if nothing is open,
    // else the end of the open array or the place key() prepared. For [1,{"a":2}] the array
    // becomes the root, 1 and an empty object are appended to it, and 2 goes into the place of
    // "a".
    template<typename Value> Json *add(Value &&value) {
        if (m_open.empty()) {
            m_root = Json(std::forward<Value>(value));
            return &m_root;
        }
        Json &parent = *m_open.back();
        if (parent.is_array()) {
            // Growing the array may move its earlier elements. Pointers to them are gone from
            // m_open by then, because an element is closed before its next sibling arrives.
            parent.push_back(Json(std::forward<Value>(value)));
            return &parent.back();
        }
        *m_slot = Json(std::forward<Value>(value));
        return m_slot;
    }

    // Checks the depth before storing anything: with kMaxNesting at 32, the 32nd level finds 31
    // open containers and passes, the 33rd finds 32 and ends the parse.
    bool open(Json container) {
        if (m_open.size() >= static_cast<std::size_t>(kMaxNesting)) {
            m_tooDeep = true;
            return false;
        }
        // Keeps the address of the container inside the tree, not of the parameter, which has been
        // moved from; later values are written through it.
        m_open.push_back(add(std::move(container)));
        return true;
    }

    // Only forgets the pointer; the finished container stays in the tree. The parser reports an
    // end only for a container it has opened, so the list is not empty here.
    bool close() {
        m_open.pop_back();
        return true;
    }

    Json &m_root;
    // The path from the root to the innermost open container, without ownership. While it is
    // empty, the next value becomes the root.
    std::vector<Json *> m_open;
    // Place of the next member value. It still points into a nested object after that one closes,
    // which does no harm because key() sets it again before the next member.
    Json *m_slot = nullptr;
    bool m_tooDeep = false;
};

} // namespace

// An indent of -1 writes everything on one line, and line breaks inside texts are escaped.
// InstanceClient::raise relies on this when it ends its request with a line break.
QByteArray encodeJson(const Json &object) {
    // Texts come from QString and are valid UTF-8; replacing keeps encoding total regardless.
    const std::string text = object.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The length counts the payload without its own four bytes: {"a":1} has 7 bytes, so the frame is
// 00 00 00 07 followed by the text, 11 bytes in all.
QByteArray encodeFrame(const Json &object) {
    const QByteArray payload = encodeJson(object);
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), frame.data());
    return frame + payload;
}

// Expects the bytes after the length prefix, not the whole frame.
Json decodeFramePayload(QByteArrayView payload) {
    Json value;
    FrameJsonBuilder builder(value);
    // The parser rejects malformed UTF-8 along with malformed JSON.
    const bool parsed = Json::sax_parse(payload.begin(), payload.end(), &builder);
    // Comes before the check of the parse result: a stop for depth fails the parse too and would
    // otherwise be reported as invalid JSON.
    if (builder.tooDeep())
        throw TransferError(
            TransferError::Kind::Format,
            QCoreApplication::translate("kestrova::protocol", "Frame is nested too deeply"));
    if (!parsed)
        throw TransferError(
            TransferError::Kind::Format,
            QCoreApplication::translate("kestrova::protocol", "Frame is not valid UTF-8 JSON"));
    // A bare number or array is valid JSON and gets this far, but messages are read by key.
    if (!value.is_object())
        throw TransferError(
            TransferError::Kind::Format,
            QCoreApplication::translate("kestrova::protocol", "Frame does not hold a JSON object"));
    return value;
}

// totalBytes is written as given and must equal the sum of the file sizes, or handshakeFromJson on
// the other side refuses the request.
Json handshakeRequestToJson(const QString &sessionId, const Device &senderDevice,
                            const QList<FileMeta> &files, qint64 totalBytes) {
    Json fileList = Json::array();
    for (const FileMeta &file : files)
        fileList.push_back(file.toJson());
    // The JSON library turns a braced list into an object when each element is a pair that starts
    // with a text; another shape would make it an array.
    return Json{{"sessionId", json::fromQString(sessionId)},
                {"senderDevice",
                 {{"id", json::fromQString(senderDevice.id)},
                  {"name", json::fromQString(senderDevice.name)},
                  {"ip", json::fromQString(senderDevice.ip)},
                  {"port", senderDevice.port},
                  {"deviceType", json::fromQString(deviceTypeToJson(senderDevice.deviceType))},
                  {"isTrusted", false},
                  {"lastSeenTimestamp", senderDevice.lastSeenTimestamp}}},
                {"files", std::move(fileList)},
                {"totalBytes", totalBytes}};
}

// Accepts a request as a whole or not at all: one bad file entry refuses it. Files of 100 and 50
// bytes pass with a "totalBytes" of 150 and fail with 151. "sessionId" must be present as text,
// but the result does not carry it.
std::optional<IncomingRequest> handshakeFromJson(const Json &object) {
    if (!object.is_object())
        return std::nullopt;
    const Json *senderObject = json::find(object, "senderDevice");
    const auto sender = senderObject ? senderFromJson(*senderObject) : std::nullopt;
    const Json *fileArray = json::find(object, "files");
    const auto totalBytes = requiredInteger(object, "totalBytes");
    if (!sender || !fileArray || !fileArray->is_array() || !requiredText(object, "sessionId") ||
        !totalBytes)
        return std::nullopt;

    QList<FileMeta> files;
    files.reserve(static_cast<qsizetype>(fileArray->size()));
    for (const Json &file : *fileArray) {
        if (!file.is_object())
            return std::nullopt;
        // A bad entry is reported by exception; turning it into none gives callers a single way to
        // see a malformed request.
        try {
            files.append(FileMeta::fromJson(file));
        } catch (const TransferError &) {
            return std::nullopt;
        }
    }
    // Space is checked and sizes are shown by what will actually be sent: a request whose own
    // total disagrees with its files can't be judged, and is nobody's honest request.
    if (totalSize(files) != *totalBytes)
        return std::nullopt;
    return IncomingRequest{*sender, std::move(files), *totalBytes};
}

// "reason" is present in both cases and null for an acceptance, whatever declineReason holds.
Json answerToJson(bool accepted, const QString &declineReason) {
    return Json{{"accepted", accepted},
                {"reason", accepted ? Json() : Json(json::fromQString(declineReason))}};
}

Json fileHeaderToJson(const QString &fileId, const QString &name, qint64 size) {
    return Json{{"fileId", json::fromQString(fileId)},
                {"name", json::fromQString(name)},
                {"size", size},
                {"offset", 0}};
}

Json checksumToJson(const QString &fileId, const QString &sha256) {
    return Json{{"fileId", json::fromQString(fileId)}, {"sha256", json::fromQString(sha256)}};
}

// The reason follows the pattern of answerToJson: null on a match. Its text goes to the peer
// untranslated.
Json verdictToJson(bool matched) {
    return Json{{"matched", matched}, {"reason", matched ? Json() : Json("SHA-256 mismatch")}};
}

Json closingToJson(const QString &sessionId) {
    return Json{{"sessionId", json::fromQString(sessionId)}, {"success", true}};
}

// Port, type and version are constants here, whereas a handshake takes port and type from the
// sender's Device. deviceFromAnnouncement reads the result back, except for the version.
Json announcementToJson(const QString &deviceId, const QString &deviceName) {
    return Json{{"deviceId", json::fromQString(deviceId)},
                {"deviceName", json::fromQString(deviceName)},
                {"port", kTransferPort},
                {"deviceType", "DESKTOP"},
                {"version", 1}};
}

// The address comes from the caller, not from the message, and the time of sighting from the local
// clock, so neither depends on what the peer claims. Unlike in a handshake, "port" has no
// fallback.
std::optional<Device> deviceFromAnnouncement(const Json &object, const QString &address) {
    const auto id = requiredText(object, "deviceId");
    const auto name = requiredText(object, "deviceName");
    const auto port = requiredInteger(object, "port");
    const auto type = optionalText(object, "deviceType", QStringLiteral("OTHER"));
    // Peers are told apart by their identifier; an empty one would merge unrelated devices.
    if (!id || id->isEmpty() || !name || !port || !type)
        return std::nullopt;
    return Device{*id,   peerDeviceName(*name),     address,
                  *port, deviceTypeFromJson(*type), QDateTime::currentMSecsSinceEpoch()};
}

// Without a default branch, compilers can warn when a new DeviceType has no text.
// deviceTypeFromJson must learn the same text, or the new type reads back as Other.
QString deviceTypeToJson(DeviceType type) {
    switch (type) {
    case DeviceType::Phone:
        return QStringLiteral("PHONE");
    case DeviceType::Tablet:
        return QStringLiteral("TABLET");
    case DeviceType::Desktop:
        return QStringLiteral("DESKTOP");
    case DeviceType::Server:
        return QStringLiteral("SERVER");
    case DeviceType::Other:
        return QStringLiteral("OTHER");
    }
    Q_UNREACHABLE();
    return {};
}

DeviceType deviceTypeFromJson(const QString &text) {
    // Keys must be lower case because the lookup lowers the text first, so "PHONE" and "Phone"
    // both match. "OTHER" needs no entry: it gets the default, like unknown texts.
    static const QHash<QString, DeviceType> known{{QStringLiteral("phone"), DeviceType::Phone},
                                                  {QStringLiteral("tablet"), DeviceType::Tablet},
                                                  {QStringLiteral("desktop"), DeviceType::Desktop},
                                                  {QStringLiteral("server"), DeviceType::Server}};
    return known.value(text.toLower(), DeviceType::Other);
}

QString mimeFromExtension(const QString &fileName) {
    static const QHash<QString, QString> types{
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("webp"), QStringLiteral("image/webp")},
        {QStringLiteral("gif"), QStringLiteral("image/gif")},
        {QStringLiteral("mp4"), QStringLiteral("video/mp4")},
        {QStringLiteral("mkv"), QStringLiteral("video/x-matroska")},
        {QStringLiteral("mp3"), QStringLiteral("audio/mpeg")},
        {QStringLiteral("pdf"), QStringLiteral("application/pdf")},
        {QStringLiteral("zip"), QStringLiteral("application/zip")},
        {QStringLiteral("apk"), QStringLiteral("application/vnd.android.package-archive")},
    };
    // Takes what follows the last dot, in lower case: "photo.old.JPG" gives "jpg". Keys of the
    // table must therefore be lower case and without a dot.
    const QString extension = fileName.section(QLatin1Char('.'), -1).toLower();
    return types.value(extension, QStringLiteral("application/octet-stream"));
}

QString normalisedAddress(const QString &address) {
    QString normalised = address.trimmed().remove(QLatin1Char('/')).section(QLatin1Char('%'), 0, 0);
    // Only the prefix of an IPv4 address seen through IPv6 goes: other IPv6 addresses may hold
    // the same groups ("1::ffff:2").
    const QLatin1StringView mapped("::ffff:");
    if (normalised.startsWith(mapped, Qt::CaseInsensitive) && normalised.contains(QLatin1Char('.')))
        normalised.remove(0, mapped.size());
    return normalised;
}

} // namespace kestrova::protocol
