import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kestrova

ApplicationWindow {
    id: window

    required property StateScope scope
    required property Desktop desktop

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

    Component.onCompleted: {
        x = Screen.virtualX + Math.round((Screen.width - width) / 2);
        y = Screen.virtualY + Math.round((Screen.height - height) / 2);
        visible = true;
        requestActivate();
    }

    HomeScreen {
        objectName: "homeScreen"
        anchors.fill: parent
        scope: window.scope
        desktop: window.desktop
    }
}
