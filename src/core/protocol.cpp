#include "protocol.h"

#include "json_values.h"
#include "transfer_error.h"

#include <QDateTime>
#include <QHash>
#include <QtEndian>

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

std::optional<qint64> optionalInteger(const Json &object, const char *key, qint64 fallback) {
    const Json *value = json::find(object, key);
    if (!value)
        return fallback;
    return json::integer(*value);
}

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

std::optional<Device> senderFromJson(const Json &object) {
    if (!object.is_object())
        return std::nullopt;
    const auto id = requiredText(object, "id");
    const auto name = requiredText(object, "name");
    const auto ip = optionalText(object, "ip", QString());
    const auto port = optionalInteger(object, "port", kTransferPort);
    const auto type = optionalText(object, "deviceType", QStringLiteral("OTHER"));
    const auto lastSeen = optionalInteger(object, "lastSeenTimestamp", 0);
    if (!id || !name || !ip || !port || !type || !lastSeen)
        return std::nullopt;
    return Device{*id, *name, *ip, *port, deviceTypeFromJson(*type), *lastSeen};
}

} // namespace

QByteArray encodeJson(const Json &object) {
    // Texts come from QString and are valid UTF-8; replacing keeps encoding total regardless.
    const std::string text = object.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray encodeFrame(const Json &object) {
    const QByteArray payload = encodeJson(object);
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), frame.data());
    return frame + payload;
}

Json decodeFramePayload(QByteArrayView payload) {
    // Writing a value out recurses once per level, so a frame nested deeper than any message
    // is refused as soon as the parser opens one level too many.
    const auto limitNesting = [](int enclosing, Json::parse_event_t event, const Json &) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            enclosing >= kMaxNesting)
            throw TransferError(TransferError::Kind::Format,
                                QStringLiteral("Frame is nested too deeply"));
        return true;
    };
    // The parser rejects malformed UTF-8 along with malformed JSON.
    Json value = Json::parse(payload.begin(), payload.end(), limitNesting, false);
    if (value.is_discarded())
        throw TransferError(TransferError::Kind::Format,
                            QStringLiteral("Frame is not valid UTF-8 JSON"));
    if (!value.is_object())
        throw TransferError(TransferError::Kind::Format,
                            QStringLiteral("Frame does not hold a JSON object"));
    return value;
}

Json handshakeRequestToJson(const QString &sessionId, const Device &senderDevice,
                            const QList<FileMeta> &files, qint64 totalBytes) {
    Json fileList = Json::array();
    for (const FileMeta &file : files)
        fileList.push_back(file.toJson());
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
        try {
            files.append(FileMeta::fromJson(file));
        } catch (const TransferError &) {
            return std::nullopt;
        }
    }
    return IncomingRequest{*sender, std::move(files), *totalBytes};
}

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

Json verdictToJson(bool matched) {
    return Json{{"matched", matched}, {"reason", matched ? Json() : Json("SHA-256 mismatch")}};
}

Json closingToJson(const QString &sessionId) {
    return Json{{"sessionId", json::fromQString(sessionId)}, {"success", true}};
}

Json announcementToJson(const QString &deviceId, const QString &deviceName) {
    return Json{{"deviceId", json::fromQString(deviceId)},
                {"deviceName", json::fromQString(deviceName)},
                {"port", kTransferPort},
                {"deviceType", "DESKTOP"},
                {"version", 1}};
}

std::optional<Device> deviceFromAnnouncement(const Json &object, const QString &address) {
    const auto id = requiredText(object, "deviceId");
    const auto name = requiredText(object, "deviceName");
    const auto port = requiredInteger(object, "port");
    const auto type = optionalText(object, "deviceType", QStringLiteral("OTHER"));
    // Peers are told apart by their identifier; an empty one would merge unrelated devices.
    if (!id || id->isEmpty() || !name || !port || !type)
        return std::nullopt;
    return Device{
        *id, *name, address, *port, deviceTypeFromJson(*type), QDateTime::currentMSecsSinceEpoch()};
}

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
