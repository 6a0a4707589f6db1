// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Kestrova

// Transfers go on while their card is closed: this tile says how many, and brings the card
// back.
AbstractButton {
    id: control

    required property int running

    implicitWidth: 56
    implicitHeight: 56
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: running === 1 ? qsTr("1 transfer running") : qsTr("%n transfers running", "", running)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: Theme.radius
        color: Theme.tint(Theme.accent, control.hovered ? 0.22 : 0.14)
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.accent
    }

    contentItem: Column {
        spacing: 3
        topPadding: 7

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "refresh"
            color: Theme.accent
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            //: Caption of the sidebar tile that brings back the card of running transfers.
            text: qsTr("Running")
            color: Theme.accent
            font.pixelSize: 11
            font.weight: Font.Bold
        }
    }

    Rectangle {
        objectName: "runningCount"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        width: Math.max(18, countText.implicitWidth + 8)
        height: 18
        radius: 9
        color: Theme.accent

        Label {
            id: countText
            anchors.centerIn: parent
            text: control.running
            color: Theme.background
            font.pixelSize: 11
            font.weight: Font.Bold
        }
    }
}
