// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace kestrova {

// The modules of a text's QR code (error correction level M, the smallest version that holds
// it), row by row; empty when the text does not fit in any version.
class QrMatrix {
public:
    static QrMatrix encode(const QString &text);

    // Modules per side; 0 for an empty matrix.
    [[nodiscard]] int size() const { return m_size; }
    [[nodiscard]] bool isDark(int x, int y) const { return m_dark.at(y * m_size + x); }

private:
    int m_size = 0;
    QList<bool> m_dark;
};

} // namespace kestrova
