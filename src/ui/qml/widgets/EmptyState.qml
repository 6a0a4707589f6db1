// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kestrova

// What a panel shows while it has nothing to list, centred: a spinner while it is looking or
// an icon otherwise, a line, a smaller hint, and any actions given to it. In a panel too short
// for all of it the spinner or icon steps aside, so the words stay clear of the panel's head.
Item {
    id: empty

    property bool busy: false
    property string iconName
    property alias title: titleLabel.text
    property alias hint: hintLabel.text
    property alias titleObjectName: titleLabel.objectName
    property alias hintObjectName: hintLabel.objectName
    default property alias actions: actionRow.data
    // Room for the spinner or the icon (56) and its spacing above the words.
    readonly property bool roomy: height >= titleLabel.implicitHeight + hintLabel.implicitHeight
                                            + actionRow.implicitHeight + 4 + 3 * 10 + 66

    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 10

        BusyIndicator {
            objectName: "busyIndicator"
            Layout.alignment: Qt.AlignHCenter
            visible: empty.busy && empty.roomy
            running: visible
            Material.accent: Theme.accent
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            visible: !empty.busy && empty.iconName !== "" && empty.roomy
            implicitWidth: 56
            implicitHeight: 56
            radius: width / 2
            color: Theme.tint(Theme.accent, 0.1)

            AppIcon {
                anchors.centerIn: parent
                iconName: empty.iconName
                size: 28
                color: Theme.accent
            }
        }
        Label {
            id: titleLabel
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.text
            font.weight: Font.Bold
        }
        Label {
            id: hintLabel
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textDim
            font.pixelSize: 12
        }
        Row {
            id: actionRow
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            spacing: 8
        }
    }
}
