// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Every message that travels between two devices, and nothing else: pure conversions.
namespace kestrova::protocol {

inline constexpr quint16 kTransferPort = 52526;
inline constexpr quint16 kDiscoveryPort = 52525;
inline constexpr qint32 kMaxFrameLength = 10 * 1024 * 1024;
// Levels of arrays and objects a frame may hold; messages use three.
inline constexpr int kMaxNesting = 32;

// Compact UTF-8 JSON text of the object, keys in their insertion order.
QByteArray encodeJson(const Json &object);
// Four length bytes, big-endian, then the UTF-8 JSON text.
QByteArray encodeFrame(const Json &object);
// Parses a frame's payload; throws a format TransferError unless it is UTF-8 JSON holding an
// object.
Json decodeFramePayload(QByteArrayView payload);

Json handshakeRequestToJson(const QString &sessionId, const Device &senderDevice,
                            const QList<FileMeta> &files, qint64 totalBytes);
// None for a request that is malformed or whose "totalBytes" is not the sum of its files' sizes.
// The sender's name comes as it is shown (peerDeviceName).
std::optional<IncomingRequest> handshakeFromJson(const Json &object);

// What a decline says when the receiver gives no reason of its own.
inline const QString kDeclinedReason = QStringLiteral("Declined");
// What a decline says when nobody answered the request in time, so that a sender tells its
// user the truth instead of a refusal.
inline const QString kUnansweredReason = QStringLiteral("No answer in time");

// declineReason is sent with a decline only.
Json answerToJson(bool accepted, const QString &declineReason = kDeclinedReason);
Json fileHeaderToJson(const QString &fileId, const QString &name, qint64 size);
Json checksumToJson(const QString &fileId, const QString &sha256);
Json verdictToJson(bool matched);
Json closingToJson(const QString &sessionId);

Json announcementToJson(const QString &deviceId, const QString &deviceName);
// The device's name comes as it is shown (peerDeviceName).
std::optional<Device> deviceFromAnnouncement(const Json &object, const QString &address);

QString deviceTypeToJson(DeviceType type);
DeviceType deviceTypeFromJson(const QString &text);

QString mimeFromExtension(const QString &fileName);

// A peer's address as text, cleaned of what sockets and users add: blanks, "/", the "::ffff:"
// of an IPv4 address seen through IPv6, and an IPv6 zone ("%eth0").
QString normalisedAddress(const QString &address);

} // namespace kestrova::protocol
