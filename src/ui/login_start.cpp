// SPDX-License-Identifier: GPL-3.0-or-later
#include "login_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace kestrova {

namespace {

// An argument of the entry's Exec line, quoted where the desktop entry rules ask for it.
QString execArgument(const QString &argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (std::none_of(argument.cbegin(), argument.cend(),
                     [](QChar c) { return reserved.contains(c); }))
        return argument;
    QString quoted = argument;
    // The backslash has to come first: replaced later, it would also double the backslashes just
    // put before the other characters.
    for (const QChar escaped :
         {QLatin1Char('\\'), QLatin1Char('"'), QLatin1Char('`'), QLatin1Char('$')})
        quoted.replace(escaped, QStringLiteral("\\") + escaped);
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString LoginStart::entryPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
        .filePath(QStringLiteral("autostart/kestrova.desktop"));
}

// Two layers of escaping meet here. For /opt/My $Apps/kestrova, execArgument() adds the quotes and
// turns $ into \$; doubling the backslash then writes \\$ to the file. A reader undoes the layers
// in the opposite order.
QByteArray LoginStart::entryFor(const QString &program) {
    // A backslash in a desktop entry's value is itself escaped once more.
    const QString exec =
        execArgument(program).replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Kestrova\n"
                          "Comment=Receive files from devices on your local network\n"
                          "Exec=%1 --background\n"
                          "Icon=kestrova\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec)
        .toUtf8();
}

bool LoginStart::isEnabled() const {
    return QFile::exists(entryPath());
}

bool LoginStart::setEnabled(bool enabled) {
    const QString path = entryPath();
    bool done = false;
    if (!enabled) {
        QFile entry(path);
        // An entry that isn't there counts as removed, so switching off twice succeeds.
        done = !entry.exists() || entry.remove();
        m_errorString = done ? QString() : entry.errorString();
    } else {
        QSaveFile entry(path);
        // The folder is made first, because QSaveFile doesn't create it. The text goes to a
        // temporary file until commit() puts it in place, so a failed write leaves an earlier
        // entry as it was.
        done = QDir().mkpath(QFileInfo(path).path()) && entry.open(QIODevice::WriteOnly) &&
               entry.write(entryFor(QCoreApplication::applicationFilePath())) >= 0 &&
               entry.commit();
        m_errorString = done ? QString() : tr("cannot write %1: %2").arg(path, entry.errorString());
    }
    // Sent after a failure too, so that a bound switch asks isEnabled() again and shows what is
    // really on disk.
    emit enabledChanged();
    return done;
}

} // namespace kestrova
