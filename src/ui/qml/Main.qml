// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kestrova

ApplicationWindow {
    id: window

    required property StateScope scope
    required property Desktop desktop
    // Started at login: receiving in the background, the window hidden until it is asked for.
    property bool startHidden: false
    property bool placed: false

    // Back on screen, in front, as it was before it was hidden or minimised.
    function bringBack() {
        if (visibility === Window.Minimized || visibility === Window.Hidden)
            showNormal();
        raise();
        requestActivate();
    }

    objectName: "mainWindow"
    width: 980
    height: 680
    minimumWidth: 800
    minimumHeight: 560
    title: "Kestrova"
    color: Theme.background
    font.family: Theme.fontFamily

    Material.theme: Material.Dark
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text

    // Centred on its screen the first time it is shown: a window started hidden learns its
    // screen only then.
    function place() {
        x = Screen.virtualX + Math.round((Screen.width - width) / 2);
        y = Screen.virtualY + Math.round((Screen.height - height) / 2);
        placed = true;
    }

    Component.onCompleted: {
        if (desktop.hasTray)
            trayComponent.createObject(window);
        if (startHidden)
            return;
        place();
        visible = true;
        requestActivate();
    }
    onVisibleChanged: if (visible && !placed) place()

    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: window.desktop.quit()
    }

    HomeScreen {
        id: home
        objectName: "homeScreen"
        anchors.fill: parent
        scope: window.scope
        desktop: window.desktop
    }

    // Made only where the desktop shows a tray. Not through a Loader: its context of its own
    // refuses a component bound to this file's.
    Component {
        id: trayComponent

        TrayIcon {
            scope: window.scope
            desktop: window.desktop
            card: home.card
            onShowRequested: window.bringBack()
            onSendRequested: {
                window.bringBack();
                home.showPage(0);
                window.desktop.filePicker.pickFiles();
            }
        }
    }
}
