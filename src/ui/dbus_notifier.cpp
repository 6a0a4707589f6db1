// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbus_notifier.h"

#include "kestrova_ui_log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace kestrova {

namespace {

// Shows notices and taskbar progress by exchanging D-Bus messages without waiting for replies. The
// constructor asks the service for its capabilities; until that reply comes, notify() parks its
// notice, and afterwards send() passes notices on directly. The id in each Notify reply is kept,
// so that the next notice replaces the last and a click can be matched to it. Progress takes a
// separate path, as a broadcast signal that expects no reply.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The desktop entry the docks know the window by.
const QString kDesktopEntry = QStringLiteral("org.kestrova.Kestrova");

QDBusMessage notificationsCall(const QString &method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

DbusNotifier::DbusNotifier(const QDBusConnection &bus, QObject *parent)
    : Notifier(parent)
    , m_bus(bus) {
    if (!m_bus.isConnected())
        return;
    // An empty service: naming it would make Qt look up its owner with a blocking call.
    m_bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(notificationsCall(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        const QDBusPendingReply<QStringList> reply = *watcher;
        // Without an answer, markup is assumed: escaped text is at worst shown with entities.
        m_bodyMarkup = !reply.isValid() || reply.value().contains(QLatin1String("body-markup"));
        // m_bodyMarkup has to be set by now, since send() dereferences it.
        if (m_waiting)
            send(m_waiting->first, m_waiting->second);
        m_waiting.reset();
        watcher->deleteLater();
    });
}

void DbusNotifier::notify(const QString &title, const QString &body) {
    if (!m_bus.isConnected())
        return;
    // Tests whether the answer is known, not what it is: a known false sends too. While it is
    // unknown, a newer notice overwrites the parked one, so only the latest is shown.
    if (m_bodyMarkup)
        send(title, body);
    else
        m_waiting.emplace(title, body);
}

void DbusNotifier::send(const QString &title, const QString &body) {
    QDBusMessage call = notificationsCall(QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), kDesktopEntry}};
    // The arguments follow the order Notify expects. An id of 0 asks for a new notice, any other
    // replaces that one; the empty string means no icon, and -1 leaves the display time to the
    // service.
    call << QStringLiteral("Kestrova") << m_shownId << QString() << title
         << (*m_bodyMarkup ? body.toHtmlEscaped() : body)
         << QStringList{QStringLiteral("default"), tr("Show")} << hints << qint32(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        const QDBusPendingReply<uint> reply = *watcher;
        // On failure the previous id stays, so the next notice still tries to replace that one.
        if (reply.isValid())
            m_shownId = reply.value();
        else
            qCWarning(lcUi, "the desktop showed no notice: %ls",
                      qUtf16Printable(reply.error().message()));
        watcher->deleteLater();
    });
}

void DbusNotifier::showProgress(std::optional<double> fraction) {
    // Rounded and clamped to whole percents: 0.426 becomes 43, and 1.2 becomes 100. No fraction
    // stays none, which differs from 0 and hides the bar.
    const std::optional<int> percent =
        fraction ? std::optional(qBound(0, qRound(*fraction * 100), 100)) : std::nullopt;
    // Progress arrives many times a second; the dock hears only what it would show differently.
    if (percent == m_shownPercent || !m_bus.isConnected())
        return;
    m_shownPercent = percent;
    QDBusMessage update = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/kestrova"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    // Docks expect a fraction, so 43 goes out as 0.43. With no progress the value is 0 and the bar
    // is marked invisible.
    update << QStringLiteral("application://%1.desktop").arg(kDesktopEntry)
           << QVariantMap{{QStringLiteral("progress"), percent.value_or(0) / 100.0},
                          {QStringLiteral("progress-visible"), percent.has_value()}};
    m_bus.send(update);
}

void DbusNotifier::onActionInvoked(uint id, const QString &action) {
    // The service announces actions on other programs' notices as well, hence the id check. Before
    // the first notice m_shownId is 0, which must not match.
    if (id != 0 && id == m_shownId && action == QLatin1String("default"))
        emit activated();
}

} // namespace kestrova
