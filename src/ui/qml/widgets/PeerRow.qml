// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// One peer: its kind, its name, its address and whether it is still heard, and at the right
// whatever the page offers to do with it. A silent peer is shown in grey with how long it has
// been silent. Name and status keep to one line each, cut short at the end; the row's name for
// screen readers says both whole.
Rectangle {
    id: row

    required property int index
    required property string name
    required property string ip
    required property int deviceType
    // Seconds since the peer was last heard while it counts as silent; -1 while it is heard.
    property int silentSeconds: -1
    // Names the row and its parts for tests and screen readers: prefix + part + index.
    property string namePrefix: "peer"
    // The button at the right, if the page offers one; only its icon in a narrow row.
    property string actionText
    property url actionIcon
    readonly property bool compact: width < 300

    signal actionClicked

    readonly property bool silent: silentSeconds >= 0
    readonly property var icons: ["device-phone", "device-tablet", "device-desktop", "device-server", "device-other"]

    objectName: namePrefix + index
    implicitHeight: Math.max(60, details.implicitHeight + 20)
    radius: Theme.radius
    color: Theme.panel
    border.color: Theme.border
    Accessible.role: Accessible.ListItem
    Accessible.name: name + ", " + status.text

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 10
        spacing: 10

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 10
            color: Theme.tint(row.silent ? Theme.unselected : Theme.accent, 0.14)

            AppIcon {
                objectName: row.namePrefix + "Icon" + row.index
                anchors.centerIn: parent
                iconName: row.icons[row.deviceType] ?? "device-other"
                size: 20
                color: row.silent ? Theme.unselected : Theme.accent
            }
        }
        ColumnLayout {
            id: details
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: row.namePrefix + "Name" + row.index
                Layout.fillWidth: true
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                font.weight: Font.DemiBold
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                Rectangle {
                    objectName: row.namePrefix + "Dot" + row.index
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: 7
                    implicitHeight: 7
                    radius: 3.5
                    color: row.silent ? Theme.unselected : Theme.online
                }
                Label {
                    id: status
                    objectName: row.namePrefix + "Status" + row.index
                    Layout.fillWidth: true
                    text: row.ip + "  \u2022  " + (row.silent ? qsTr("Last seen %1 s ago").arg(row.silentSeconds)
                                                              : qsTr("Online"))
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: row.silent ? Theme.unselected : Theme.textDim
                    font.pixelSize: 12
                }
            }
        }
        AppButton {
            objectName: row.namePrefix + "Action" + row.index
            visible: row.actionText !== ""
            text: row.actionText
            display: row.compact ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon
            hint: row.compact ? row.actionText : ""
            icon.source: row.actionIcon
            icon.width: 16
            icon.height: 16
            leftPadding: 10
            rightPadding: row.compact ? 10 : 12
            spacing: 6
            font.pixelSize: 13
            onClicked: row.actionClicked()
        }
    }
}
