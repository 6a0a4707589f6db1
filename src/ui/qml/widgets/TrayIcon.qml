// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Qt.labs.platform as Platform
import Kestrova

// Kestrova in the desktop's tray, where the desktop has one: who this device is and what it
// does, with the window, sending, the prompt and quitting a click away. Without a tray it
// stays hidden, and notifications and a new launch bring the window back.
Platform.SystemTrayIcon {
    id: tray

    required property StateScope scope
    required property Desktop desktop
    required property TransferCard card

    readonly property SettingsNotifier settings: scope.settingsProvider
    readonly property Transfer running: tray.card.shown !== null && tray.card.shown.isRunning
                                        ? tray.card.shown : null

    signal showRequested
    signal sendRequested

    visible: available
    icon.source: "qrc:/qt/qml/Kestrova/app_icon.png"
    tooltip: {
        const who = "Kestrova — " + settings.deviceName;
        if (running)
            return who + "\n" + (running.isIncoming ? qsTr("Receiving from %1: %2")
                                                    : qsTr("Sending to %1: %2"))
                       .arg(running.peerName)
                       .arg(running.hasProgress ? Format.percent(running.progress.fraction) : "…");
        return who + "\n" + (settings.askBeforeReceiving ? qsTr("Receiving: asking first")
                                                         : qsTr("Receiving: accepting all"));
    }

    onActivated: reason => {
        if (reason === Platform.SystemTrayIcon.Trigger)
            tray.showRequested();
    }

    menu: Platform.Menu {
        Platform.MenuItem {
            text: qsTr("Show Kestrova")
            onTriggered: tray.showRequested()
        }
        Platform.MenuItem {
            text: qsTr("Send Files...")
            onTriggered: tray.sendRequested()
        }
        Platform.MenuItem {
            text: tray.settings.askBeforeReceiving ? qsTr("Receiving: asking first")
                                                   : qsTr("Receiving: accepting all")
            onTriggered: tray.settings.updateAskBefore(!tray.settings.askBeforeReceiving)
        }
        Platform.MenuSeparator {}
        Platform.MenuItem {
            objectName: "trayQuit"
            text: qsTr("Quit")
            onTriggered: tray.desktop.quit()
        }
    }
}
