#pragma once

#include <QString>

namespace kestrova {

// Byte counts for people: "0 B", "1023 B", "1.3 KB", ... up to "TB", one decimal above bytes.
QString formatBytes(qint64 bytes);

// The same for file sizes in lists, which stop at "GB": 3 TiB read "3072.0 GB".
QString formatFileSize(qint64 bytes);

// A number in fixed-point notation, an exact half rounded away from zero ("1.25" gives "1.3").
QString fixedPoint(double value, int decimals);

// Text from a peer made safe to show: control characters, escape sequences among them, are
// replaced by U+FFFD, so they can't steer a terminal or fake another line.
QString visibleText(QString text);

} // namespace kestrova
