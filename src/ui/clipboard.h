// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>

class QMimeData;

namespace kestrova {

// Puts text on the system clipboard, and reads what was copied there to be sent: files or
// text.
class Clipboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the window by the program")

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void copy(const QString &text);

    // The files a file manager copied, as links; none when no local file is among them.
    Q_INVOKABLE QList<QUrl> files() const { return filesIn(contents()); }
    Q_INVOKABLE bool holdsFiles() const { return !files().isEmpty(); }
    // The text copied; empty when there is none.
    Q_INVOKABLE QString text() const;

    // The links of a file manager's copy: a list of URLs, or GNOME's own list after its "copy"
    // or "cut" line.
    static QList<QUrl> filesIn(const QMimeData *data);

protected:
    // What the clipboard holds now; none when it can't be read.
    [[nodiscard]] virtual const QMimeData *contents() const;
};

} // namespace kestrova
