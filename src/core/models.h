// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

namespace kestrova {

using Json = nlohmann::ordered_json;

// The order is part of the type: views pick a device's icon by position.
enum class DeviceType { Phone, Tablet, Desktop, Server, Other };

// The records that the views read are gadgets: each field they show is a property of its
// own name.
struct Device {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString ip MEMBER ip)
    Q_PROPERTY(qint64 port MEMBER port)
    Q_PROPERTY(QString shownName READ shownName)

public:
    QString id;
    QString name;
    QString ip;
    qint64 port = 0;
    DeviceType deviceType = DeviceType::Other;
    qint64 lastSeenTimestamp = 0;

    [[nodiscard]] Device copyWith(std::optional<QString> newIp, qint64 newLastSeenTimestamp) const;
    // What people call it: its name, or its address when it has none.
    [[nodiscard]] QString shownName() const { return name.isEmpty() ? ip : name; }

    // A device is the same device wherever and whenever it was seen.
    friend bool operator==(const Device &a, const Device &b) { return a.id == b.id; }
};

inline size_t qHash(const Device &device, size_t seed = 0) {
    return qHash(device.id, seed);
}

struct FileEntry {
    QString id;
    QString name;
    QString path;
    qint64 size = 0;
    QString mimeType;

    friend bool operator==(const FileEntry &, const FileEntry &) = default;
};

struct FileMeta {
    QString id;
    QString name;
    qint64 size = 0;
    QString mimeType;

    [[nodiscard]] Json toJson() const;
    // Throws ProtocolError when a key is missing or has the wrong type.
    static FileMeta fromJson(const Json &object);

    friend bool operator==(const FileMeta &, const FileMeta &) = default;
};

// The files' sizes added up; none when a size is negative or the sum passes the largest signed
// 64-bit integer, which no volume can hold anyway.
std::optional<qint64> totalSize(const QList<FileMeta> &files);

struct IncomingRequest {
    Device senderDevice;
    QList<FileMeta> files;
    qint64 totalBytes = 0;
};

struct TransferProgress {
    Q_GADGET
    Q_PROPERTY(qint64 fileIndex MEMBER fileIndex)
    Q_PROPERTY(qint64 fileCount MEMBER fileCount)
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(qint64 fileBytesDone MEMBER fileBytesDone)
    Q_PROPERTY(qint64 fileSize MEMBER fileSize)
    Q_PROPERTY(qint64 bytesDone MEMBER bytesDone)
    Q_PROPERTY(qint64 totalBytes MEMBER totalBytes)
    Q_PROPERTY(double bytesPerSecond MEMBER bytesPerSecond)
    Q_PROPERTY(double fraction READ fraction)
    Q_PROPERTY(QString speedFormatted READ speedFormatted)
    Q_PROPERTY(QString etaFormatted READ etaFormatted)

public:
    qint64 fileIndex = 0;
    qint64 fileCount = 0;
    QString fileName;
    qint64 fileBytesDone = 0;
    qint64 fileSize = 0;
    qint64 bytesDone = 0;
    qint64 totalBytes = 0;
    double bytesPerSecond = 0.0;

    [[nodiscard]] double fraction() const;
    [[nodiscard]] QString speedFormatted() const;
    [[nodiscard]] QString etaFormatted() const;

    friend bool operator==(const TransferProgress &, const TransferProgress &) = default;
};

// A namespace of its own, so that views name the results rather than spell them.
namespace results {
Q_NAMESPACE
enum class TransferResult { Success, Declined, Error, Cancelled };
Q_ENUM_NS(TransferResult)
} // namespace results
using results::TransferResult;

struct TransferComplete {
    Q_GADGET
    Q_PROPERTY(kestrova::results::TransferResult result MEMBER result)
    Q_PROPERTY(QString savedPath READ savedPathOrEmpty)

public:
    TransferResult result = TransferResult::Success;
    std::optional<QString> reason;
    std::optional<QString> savedPath;

    [[nodiscard]] QString savedPathOrEmpty() const { return savedPath.value_or(QString()); }

    friend bool operator==(const TransferComplete &, const TransferComplete &) = default;
};

enum class TransferPhase { Idle, Connecting, Transferring, Done };

struct AppSettings {
    // The sender's cap when the user set none: 3 MiB per second.
    static constexpr qint64 kDefaultMaxSendRate = 3145728;
    // The caps the settings offer, slowest first; 0, no cap, last.
    static constexpr std::array<qint64, 4> kSendRateChoices{kDefaultMaxSendRate, 10485760, 52428800,
                                                            0};
    // What this device is called when nothing better is known.
    static constexpr QLatin1StringView kFallbackDeviceName{"Kestrova PC"};

    QString deviceId;
    QString deviceName;
    bool askBeforeReceiving = true;
    // Bytes per second; 0 sends as fast as the network allows.
    qint64 maxSendRate = kDefaultMaxSendRate;
    // Closing the window leaves the program receiving in the background; none until the user
    // chooses, and the window then follows its desktop (SettingsNotifier::runInBackground).
    std::optional<bool> runInBackground;
    // Where received files go; empty for Downloads/Kestrova in the home folder.
    QString downloadFolder;

    [[nodiscard]] AppSettings copyWith(std::optional<QString> deviceName = {},
                                       std::optional<bool> askBeforeReceiving = {}) const;

    friend bool operator==(const AppSettings &, const AppSettings &) = default;
};

QString transferResultName(TransferResult result);

} // namespace kestrova
