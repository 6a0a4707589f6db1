// SPDX-License-Identifier: GPL-3.0-or-later
#include "models.h"

#include "format.h"
#include "json_values.h"
#include "transfer_error.h"

#include <QCoreApplication>
#include <QtNumeric>
#include <algorithm>
#include <cmath>

namespace kestrova {

// Without a new address the old one stays, whereas the timestamp is replaced on every call.
Device Device::copyWith(std::optional<QString> newIp, qint64 newLastSeenTimestamp) const {
    Device copy = *this;
    if (newIp)
        copy.ip = std::move(*newIp);
    copy.lastSeenTimestamp = newLastSeenTimestamp;
    return copy;
}

std::optional<qint64> totalSize(const QList<FileMeta> &files) {
    qint64 total = 0;
    for (const FileMeta &file : files) {
        // Sizes may come from a peer, so a negative one or a sum past the signed 64-bit range
        // gives no total instead of a wrong one: two files of 2^62 bytes already overflow. An
        // empty list totals 0.
        if (file.size < 0 || qAddOverflow(total, file.size, &total))
            return std::nullopt;
    }
    return total;
}

Json FileMeta::toJson() const {
    return Json{{"id", json::fromQString(id)},
                {"name", json::fromQString(name)},
                {"size", size},
                {"mimeType", json::fromQString(mimeType)}};
}

// Reads the four keys that toJson() writes and throws a format error when one is missing or of the
// wrong type. A negative size passes here; totalSize() is what refuses it.
FileMeta FileMeta::fromJson(const Json &object) {
    const auto text = [&object](const char *key) {
        const auto it = object.find(key);
        if (it == object.end() || !it->is_string())
            throw TransferError(TransferError::Kind::Format,
                                QStringLiteral("File entry needs a text \"%1\"").arg(key));
        return json::toQString(it->get_ref<const std::string &>());
    };
    const auto sizeIt = object.find("size");
    // A null or text size gives none, like an absent one, while a real number such as 12.7 is
    // taken as 12.
    const auto size = sizeIt == object.end() ? std::nullopt : json::integer(*sizeIt);
    if (!size)
        throw TransferError(TransferError::Kind::Format,
                            QStringLiteral("File entry needs a numeric \"size\""));
    return FileMeta{text("id"), text("name"), *size, text("mimeType")};
}

double TransferProgress::fraction() const {
    // An empty transfer, or one of unknown size, reads 0 and is never divided by.
    if (totalBytes <= 0)
        return 0.0;
    return std::clamp(static_cast<double>(bytesDone) / static_cast<double>(totalBytes), 0.0, 1.0);
}

QString TransferProgress::speedFormatted() const {
    const double s = bytesPerSecond;
    // Written as a negation so that NaN, which fails every comparison, lands here along with zero
    // and negative speeds.
    if (!(s > 0))
        return QCoreApplication::translate("kestrova::TransferProgress", "Calculating...");
    const QLocale locale;
    if (s < 1024)
        return fixedPoint(s, 0, locale) + QStringLiteral(" B/s");
    // 1048576 is 1024 * 1024. The unit is chosen before rounding: 1536 reads 1.5 KB/s, and 1023.7
    // reads 1024 B/s.
    if (s < 1048576)
        return fixedPoint(s / 1024, 1, locale) + QStringLiteral(" KB/s");
    return fixedPoint(s / 1048576, 1, locale) + QStringLiteral(" MB/s");
}

QString TransferProgress::etaFormatted() const {
    if (!(bytesPerSecond > 0) || bytesDone >= totalBytes)
        return QStringLiteral("--");
    // Kept in floating point: a crawling speed gives more seconds than an integer holds, and
    // one slow enough gives no number at all.
    const double seconds = std::round(static_cast<double>(totalBytes - bytesDone) / bytesPerSecond);
    // Dividing by a tiny speed can overflow to infinity, which has no minutes to show.
    if (!std::isfinite(seconds))
        return QStringLiteral("--");
    const QLocale locale;
    // The seconds are already whole here, so 59.6 has become 60 and reads "1m 0s" rather than
    // "60s". Minutes are not split into hours: 3700 seconds read "61m 40s".
    if (seconds < 60)
        //: Time left: seconds, as short as the transfer card's tile needs.
        return QCoreApplication::translate("kestrova::TransferProgress", "%1s")
            .arg(fixedPoint(seconds, 0, locale));
    //: Time left: minutes and seconds, as short as the transfer card's tile needs.
    return QCoreApplication::translate("kestrova::TransferProgress", "%1m %2s")
        .arg(fixedPoint(std::floor(seconds / 60), 0, locale),
             fixedPoint(std::fmod(seconds, 60), 0, locale));
}

AppSettings AppSettings::copyWith(std::optional<QString> newDeviceName,
                                  std::optional<bool> newAskBeforeReceiving) const {
    // An argument left unset keeps the stored value, so false for asking is a real change and not
    // the same as none.
    AppSettings copy = *this;
    if (newDeviceName)
        copy.deviceName = std::move(*newDeviceName);
    if (newAskBeforeReceiving)
        copy.askBeforeReceiving = *newAskBeforeReceiving;
    return copy;
}

// These words are fixed and not translated, so they read the same in every language.
QString transferResultName(TransferResult result) {
    switch (result) {
    case TransferResult::Success:
        return QStringLiteral("success");
    case TransferResult::Declined:
        return QStringLiteral("declined");
    case TransferResult::Error:
        return QStringLiteral("error");
    case TransferResult::Cancelled:
        return QStringLiteral("cancelled");
    }
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // result without a name. Each new value needs its case above, as getting here is undefined
    // behaviour.
    Q_UNREACHABLE();
    return {};
}

} // namespace kestrova
