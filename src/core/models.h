#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

namespace kestrova {

using Json = nlohmann::ordered_json;

// The order is part of the type: views pick a device's icon by position.
enum class DeviceType { Phone, Tablet, Desktop, Server, Other };

struct Device {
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

enum class TransferResult { Success, Declined, Error, Cancelled };

struct TransferComplete {
    TransferResult result = TransferResult::Success;
    std::optional<QString> reason;
    std::optional<QString> savedPath;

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
