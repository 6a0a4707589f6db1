// SPDX-License-Identifier: GPL-3.0-or-later
#include "qr_matrix.h"

#include <memory>
#include <qrencode.h>

namespace kestrova {

QrMatrix QrMatrix::encode(const QString &text) {
    QrMatrix matrix;
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return matrix;
    matrix.m_size = code->width;
    matrix.m_dark.reserve(code->width * code->width);
    // The lowest bit of each module says whether it is dark.
    for (int i = 0; i < code->width * code->width; ++i)
        matrix.m_dark.append((code->data[i] & 1) != 0);
    return matrix;
}

} // namespace kestrova
