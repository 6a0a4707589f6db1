// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// One device of the trusted or blocked list: its name as it gave it, what is known of it in a
// dimmer line, and the button that takes it off the list.
RowLayout {
    id: entry

    required property string name
    required property string detail
    required property string actionText
    // Tells the rows apart in tests: the list's name and the row's index.
    required property string rowName

    signal actionClicked()

    Layout.fillWidth: true
    Layout.topMargin: 8
    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label {
            objectName: entry.rowName + "Name"
            Layout.fillWidth: true
            text: entry.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Label {
            objectName: entry.rowName + "Detail"
            Layout.fillWidth: true
            text: entry.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textDim
            font.pixelSize: 12
        }
    }
    AppButton {
        objectName: entry.rowName + "Action"
        kind: AppButton.Plain
        padding: 6
        leftPadding: 12
        rightPadding: 12
        text: entry.actionText
        Accessible.description: entry.name
        onClicked: entry.actionClicked()
    }
}
