// SPDX-License-Identifier: GPL-3.0-or-later
#include "portal_file_chooser.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUrl>

namespace kestrova {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kChooser = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// The portal's answers: the user picked, the user cancelled, anything else.
constexpr uint kPicked = 0;
constexpr uint kCancelled = 1;

} // namespace

PortalFileChooser::PortalFileChooser(const QDBusConnection &bus, QObject *parent)
    : FileChooser(parent)
    , m_bus(bus) {}

void PortalFileChooser::open(const QString &parentWindow, const QString &title,
                             const QString &folder, bool aFolder) {
    if (!m_bus.isConnected())
        return emit unavailable();
    stopListening();
    // The request's object path follows from our bus name and a token we choose, so its answer
    // is listened for before the call is made and can't be missed.
    const QString token = QStringLiteral("kestrova%1").arg(++m_requests);
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_requestPath = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    // Any sender: the portal answers from its unique name, and the path is ours alone.
    m_bus.connect(QString(), m_requestPath, kRequest, QStringLiteral("Response"), this,
                  SLOT(onResponse(uint, QVariantMap)));

    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("multiple"), !aFolder},
                        {QStringLiteral("modal"), true}};
    if (aFolder)
        options.insert(QStringLiteral("directory"), true);
    // A nul-terminated byte string; portals that predate it ignore it.
    if (!folder.isEmpty())
        options.insert(QStringLiteral("current_folder"), folder.toUtf8().append('\0'));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kChooser, QStringLiteral("OpenFile"));
    call << parentWindow << title << options;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (QDBusPendingReply<QDBusObjectPath>(*w).isError()) {
            stopListening();
            emit unavailable();
        }
    });
}

void PortalFileChooser::onResponse(uint response, const QVariantMap &results) {
    stopListening();
    if (response == kCancelled)
        return emit cancelled();
    if (response != kPicked)
        return emit unavailable();
    QStringList paths;
    for (const QString &uri : results.value(QStringLiteral("uris")).toStringList()) {
        const QUrl url(uri);
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    emit picked(paths);
}

void PortalFileChooser::stopListening() {
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(QString(), m_requestPath, kRequest, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
    m_requestPath.clear();
}

} // namespace kestrova
