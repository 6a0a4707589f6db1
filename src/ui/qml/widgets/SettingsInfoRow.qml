// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// One fact of the settings page: the label dimmed at the left edge, the value in bold at the
// right edge, or under the label where both don't fit on one line; a thin line above every
// row but the first.
Item {
    id: row

    property alias label: labelText.text
    property alias value: valueText.text
    // So tests and screen readers can find the value of each row.
    property alias valueObjectName: valueText.objectName
    property bool first: false
    readonly property bool stacked: labelText.implicitWidth + valueText.implicitWidth + 24 > width

    Layout.fillWidth: true
    implicitHeight: facts.implicitHeight + 2 * (stacked ? 10 : 13)

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.border
        visible: !row.first
    }

    GridLayout {
        id: facts
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        columns: row.stacked ? 1 : 2
        rowSpacing: 2
        columnSpacing: 24

        Label {
            id: labelText
            Layout.fillWidth: true
            color: Theme.textDim
            font.pixelSize: 14
        }
        Label {
            id: valueText
            Layout.fillWidth: row.stacked
            horizontalAlignment: row.stacked ? Text.AlignLeft : Text.AlignRight
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.Bold
            Accessible.name: labelText.text + ": " + text
        }
    }
}
