// SPDX-License-Identifier: GPL-3.0-or-later
#include "linked_text.h"

#include <QRegularExpression>
#include <QUrl>

namespace kestrova {

namespace {

// Punctuation that ends a sentence around a link more often than the link itself; a closing
// bracket stays when the link opened it, as in a wiki's ".../Mercury_(planet)".
bool endsASentence(QStringView link) {
    const QChar last = link.back();
    if (last == u')' || last == u']') {
        const QChar open = last == u')' ? u'(' : u'[';
        return link.count(last) > link.count(open);
    }
    return QStringView(u".,;:!?'\"").contains(last);
}

} // namespace

QString LinkedText::markup(const QString &text, const QColor &linkColor) {
    static const QRegularExpression link(QStringLiteral(R"(\bhttps?://[^\s<>"]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString linkStart =
        QStringLiteral("<a style=\"color:%1\" href=\"").arg(linkColor.name(QColor::HexRgb));
    QString out = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    qsizetype shown = 0;
    for (const QRegularExpressionMatch &match : link.globalMatch(text)) {
        QStringView candidate = match.capturedView();
        while (!candidate.isEmpty() && endsASentence(candidate))
            candidate.chop(1);
        const QUrl url(candidate.toString(), QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            continue;
        out += text.mid(shown, match.capturedStart() - shown).toHtmlEscaped();
        const QString escaped = candidate.toString().toHtmlEscaped();
        out += linkStart + escaped + QStringLiteral("\">") + escaped + QStringLiteral("</a>");
        shown = match.capturedStart() + candidate.size();
    }
    out += text.mid(shown).toHtmlEscaped();
    return out + QStringLiteral("</span>");
}

} // namespace kestrova
