#include "byte_format.h"

#include "format.h"

namespace kestrova {

QString fileCountText(qint64 count) {
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

QString ByteFormat::formatBytes(qint64 bytes) {
    return kestrova::formatBytes(bytes);
}

QString ByteFormat::percent(double fraction) {
    return fixedPoint(fraction * 100, 1) + QLatin1Char('%');
}

} // namespace kestrova
