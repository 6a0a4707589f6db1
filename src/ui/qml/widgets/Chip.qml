// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// A fact in a small bordered box: an optional icon, the text, and any button that acts on it.
Rectangle {
    id: chip

    property string iconName
    property alias text: label.text
    property alias textObjectName: label.objectName
    property bool dim: false
    default property alias actions: row.data

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 34
    radius: Theme.smallRadius
    color: Theme.panel
    border.color: Theme.border

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 8

        AppIcon {
            visible: chip.iconName !== ""
            iconName: chip.iconName
            size: 15
            color: Theme.textDim
        }
        Label {
            id: label
            Layout.fillWidth: true
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: chip.dim ? Theme.textDim : Theme.text
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }
}
