// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_check.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace kestrova {

namespace {

// "%L1" stands where "%1" does; "%n" is the count of a plural text.
QStringList placeholders(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    // The capture leaves out the "L", so "%L1 of %2" yields "%1" and "%2".
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(QLatin1Char('%') + match.captured(1));
    // Sorted so that a translation may reorder its placeholders. Repeats are kept: "%1 %1" does
    // not equal "%1".
    std::sort(found.begin(), found.end());
    return found;
}

// A plural message fills forms and leaves translation empty; a plain one does the opposite. The
// type stays empty when the element has no such attribute.
struct Message {
    QString source;
    bool plural = false;
    QString type;
    QString translation;
    QStringList forms;
};

void checkText(const QString &source, const QString &text, const QString &which,
               QStringList &problems) {
    // Returns early so that an empty text is reported once, not a second time for its missing
    // placeholders.
    if (text.isEmpty())
        return problems.append(which + QStringLiteral(" is empty"));
    const QStringList want = placeholders(source);
    const QStringList got = placeholders(text);
    // This holds for plural forms too: with the source "%n file(s)", a form "one file" is reported
    // because it lacks "%n".
    if (got != want)
        problems.append(QStringLiteral("%1 has placeholders %2 where the source has %3")
                            .arg(which, got.join(QLatin1Char(' ')), want.join(QLatin1Char(' '))));
}

QStringList problemsOf(const Message &message, int pluralForms) {
    QStringList problems;
    // Does not end the checks, so an unfinished message with an empty text gives two problems.
    if (message.type == QLatin1String("unfinished"))
        problems.append(QStringLiteral("is not translated (unfinished)"));
    if (!message.plural) {
        checkText(message.source, message.translation, QStringLiteral("the translation"), problems);
        return problems;
    }
    // A wrong count is reported and the forms present are still checked, numbered from 1.
    if (message.forms.size() != pluralForms)
        problems.append(QStringLiteral("has %1 plural forms, the language needs %2")
                            .arg(message.forms.size())
                            .arg(pluralForms));
    for (qsizetype i = 0; i < message.forms.size(); ++i)
        checkText(message.source, message.forms.at(i), QStringLiteral("plural form %1").arg(i + 1),
                  problems);
    return problems;
}

// Expects the reader on the start of a message element and leaves it at that element's end, so the
// caller's loop goes on with the next sibling.
Message readMessage(QXmlStreamReader &xml) {
    Message message;
    // Read before the reader moves, since attributes belong to the current element. The branch for
    // the translation below depends on it.
    message.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.plural) {
                message.translation = xml.readElementText();
                // The text read has already consumed the closing tag; going on into the inner loop
                // would swallow the message's remaining children.
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("numerusform"))
                    message.forms.append(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
        } else {
            // Other children are skipped whole. Otherwise the loop would step inside them and stop
            // at their end tag instead of the message's.
            xml.skipCurrentElement();
        }
    }
    return message;
}

} // namespace

// Needs a device that is already open for reading. Returns the problems in file order; an empty
// list means none were found.
QList<CatalogueProblem> checkCatalogue(QIODevice &ts, int pluralForms) {
    QList<CatalogueProblem> problems;
    QXmlStreamReader xml(&ts);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // Stays in force for the messages that follow, until the next name. A name inside a
            // message does not get here, because readMessage consumes it.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            const Message message = readMessage(xml);
            // Entries marked this way are left out before any check, so their old texts cannot
            // raise problems.
            if (message.type == QLatin1String("obsolete") ||
                message.type == QLatin1String("vanished"))
                continue;
            for (const QString &what : problemsOf(message, pluralForms))
                problems.append({context, message.source, what});
        }
    }
    // Malformed XML ends the loop early. Problems found up to then are kept, and this entry,
    // without context or source, tells that the rest was not checked.
    if (xml.hasError())
        problems.append({QString(), QString(), QStringLiteral("unreadable: ") + xml.errorString()});
    return problems;
}

} // namespace kestrova
