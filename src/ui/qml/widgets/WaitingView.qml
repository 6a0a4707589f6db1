// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kestrova

// A spinner, a title and a line in one colour, with a way out.
ColumnLayout {
    id: view

    property color tone: Theme.accent
    property alias title: titleText.text
    property alias line: lineText.text
    property alias cancelButton: cancel

    signal cancelled

    spacing: 14

    BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        running: view.visible
        Material.accent: view.tone
    }
    Label {
        id: titleText
        objectName: "waitingTitle"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        // It names the peer, whose name may take a second line.
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: view.tone
        font.pixelSize: 20
        font.weight: Font.Black
    }
    Label {
        id: lineText
        objectName: "waitingLine"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.textDim
        font.pixelSize: 13
    }
    AppButton {
        id: cancel
        objectName: "cancelButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        kind: AppButton.Outlined
        tone: view.tone
        text: qsTr("Cancel")
        onClicked: view.cancelled()
    }
}
