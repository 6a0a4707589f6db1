// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// The files picked for sending, with their count and total size, or an invitation to pick some
// while there are none.
Card {
    id: panel

    required property PickedFiles picked

    signal pickRequested

    AbstractButton {
        id: invitation
        objectName: "pickFilesInvitation"
        anchors.fill: parent
        visible: panel.picked.count === 0
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: qsTr("Click to select files")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: panel.pickRequested()

        background: Rectangle {
            radius: panel.radius
            color: invitation.hovered ? Theme.tint(Theme.accent, 0.05) : "transparent"
            border.width: invitation.visualFocus ? 2 : 0
            border.color: Theme.accent
        }
        contentItem: Item {
            Column {
                anchors.centerIn: parent
                width: parent.width - 24
                spacing: 10

                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    iconName: "upload"
                    size: 56
                    color: Theme.accent
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Click to select files")
                    color: Theme.text
                    font.pixelSize: 17
                    font.weight: Font.Bold
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Any file type, any size")
                    color: Theme.textDim
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        visible: panel.picked.count > 0
        spacing: 10

        // The summary comes first: where the row has no room for it beside "Clear all" in
        // words, that button shows only its icon.
        RowLayout {
            id: header

            readonly property bool roomy: width >= summary.implicitWidth + clearAllText.advanceWidth
                                                   + clearAll.leftPadding + clearAll.rightPadding
                                                   + addMore.implicitWidth + 3 * spacing

            Layout.fillWidth: true
            spacing: 8

            TextMetrics {
                id: clearAllText
                font: clearAll.font
                text: clearAll.text
            }
            Pill {
                id: summary
                objectName: "filesSummary"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                implicitHeight: 26
                text: panel.picked.summary
            }
            Item {
                Layout.fillWidth: true
            }
            AppButton {
                id: clearAll
                objectName: "clearAllButton"
                kind: AppButton.Plain
                tone: Theme.failure
                text: qsTr("Clear all")
                display: header.roomy ? AbstractButton.TextOnly : AbstractButton.IconOnly
                hint: header.roomy ? "" : text
                icon.source: "qrc:/qt/qml/Kestrova/icons/trash.svg"
                leftPadding: 12
                rightPadding: 12
                onClicked: panel.picked.clear()
            }
            IconButton {
                id: addMore
                objectName: "addMoreFilesButton"
                iconName: "plus"
                hint: qsTr("Add more files")
                tone: Theme.accent
                onClicked: panel.pickRequested()
            }
        }

        Divider {}

        ListView {
            id: fileList
            objectName: "fileList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 4
            model: panel.picked
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: AppScrollBar {
                id: fileScroll
            }

            delegate: Rectangle {
                id: fileRow

                required property int index
                required property string name
                required property string sizeText
                required property string iconName

                objectName: "fileRow" + index
                width: ListView.view.width - (fileScroll.visible ? fileScroll.width + 4 : 0)
                implicitHeight: 52
                radius: Theme.smallRadius
                color: rowHover.hovered ? Theme.panel : "transparent"

                HoverHandler {
                    id: rowHover
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 4
                    spacing: 12

                    AppIcon {
                        iconName: fileRow.iconName
                        color: Theme.accent
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            objectName: "fileName"
                            Layout.fillWidth: true
                            text: fileRow.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.text
                            font.weight: Font.DemiBold
                        }
                        Label {
                            objectName: "fileSize"
                            text: fileRow.sizeText
                            color: Theme.textDim
                            font.pixelSize: 12
                        }
                    }
                    IconButton {
                        objectName: "removeFileButton"
                        iconName: "close"
                        hint: qsTr("Remove %1").arg(fileRow.name)
                        hintPlacement: "left"
                        onClicked: panel.picked.remove(fileRow.index)
                    }
                }
            }
        }
    }
}
