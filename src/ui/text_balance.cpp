// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_balance.h"

#include <QTextLayout>
#include <cmath>

namespace kestrova {

int TextBalance::lineCount(const QString &text, const QFont &font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // As Qt Quick lays out text that it renders itself.
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// Narrower only adds lines, so the narrowest width that keeps their number is found by halving.
qreal TextBalance::balancedWidth(const QString &text, const QFont &font, qreal width) {
    const int lines = width > 0 ? lineCount(text, font, width) : 0;
    if (lines < 2)
        return width;
    qreal tooNarrow = 0;
    qreal enough = width;
    while (enough - tooNarrow > 0.5) {
        const qreal middle = (tooNarrow + enough) / 2;
        (lineCount(text, font, middle) > lines ? tooNarrow : enough) = middle;
    }
    return std::min(width, std::ceil(enough));
}

} // namespace kestrova
