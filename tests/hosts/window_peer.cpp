// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on a host of the lab, with the host's own home, settings and network:
//   window_peer receive
//   window_peer send PEER_NAME FILE...
// It prints "ready" once shown, "listed NAME" when the peer to send to appears, and
// "outcome TITLE" and "text TEXT" with what the transfer card shows at the end; then it quits, with
// status 0 when the transfer succeeded.

#include "window_fixture.h"

#include <QGuiApplication>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

namespace {

void say(const QString &line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int rowOf(const DevicesNotifier &devices, const QString &name) {
    const QList<Device> peers = devices.devices();
    for (qsizetype i = 0; i < peers.size(); ++i)
        if (peers[i].name == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const bool sends = arguments.value(0) == QLatin1String("send") && arguments.size() >= 3;
    if (!sends && arguments.value(0) != QLatin1String("receive")) {
        std::fprintf(stderr, "usage: window_peer receive | send PEER_NAME FILE...\n");
        return 64;
    }

    WindowFixture w(NetworkServicesOptions{}, WindowFixture::Home::FromEnvironment);
    if (!w.load())
        return 1;
    say(QStringLiteral("ready"));

    TransferList &transfers = *w.scope.transferProvider()->transfers();
    QObject::connect(&transfers, &TransferList::transferFinished, &app, [&](Transfer *transfer) {
        const bool succeeded = transfer->outcome()->result == TransferResult::Success;
        // Read off the card on a later turn: looking waits for the scene, which runs the loop,
        // and the session that reported is still inside its callback.
        QTimer::singleShot(0, &app, [&w, succeeded] {
            say(QStringLiteral("outcome ") + w.text(QStringLiteral("outcomeTitle")));
            say(QStringLiteral("text ") + w.text(QStringLiteral("outcomeText")));
            QTimer::singleShot(200, [succeeded] { QCoreApplication::exit(succeeded ? 0 : 2); });
        });
    });

    if (sends) {
        const QString peerName = arguments[1];
        DevicesNotifier &devices = *w.scope.devicesProvider();
        bool listed = false;
        auto sendOnceListed = [&] {
            const int row = rowOf(devices, peerName);
            if (listed || row < 0)
                return;
            listed = true;
            say(QStringLiteral("listed ") + peerName);
            w.filePicker.nextPick = arguments.mid(2);
            w.click(QStringLiteral("addFilesButton"));
            QQuickItem *send = w.item(QStringLiteral("peerAction%1").arg(row));
            if (!send)
                return QCoreApplication::exit(3);
            w.clickAt(send->mapToScene({send->width() / 2, send->height() / 2}).toPoint());
        };
        // On a later turn, for the same reason as above.
        QObject::connect(&devices, &DevicesNotifier::devicesChanged, &app,
                         [&] { QTimer::singleShot(0, &app, sendOnceListed); });
        sendOnceListed();
    }
    return QGuiApplication::exec();
}
