// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// One finished transfer: which way, with whom, what, how it ended and when; the files (the
// first ones of a long transfer) and where each was stored on demand, and the folder of
// received files. A received text shows its first line.
Rectangle {
    id: row

    required property bool incoming
    required property string peerName
    required property string peerAddress
    required property int fileCount
    required property var files
    required property real totalBytes
    required property int result
    required property string reason
    required property string folder
    required property date finishedAt
    required property bool acceptedAsTrusted
    required property string firstLine

    property bool expanded: false

    signal openFolder(string folder)

    readonly property bool succeeded: result === TransferResult.Success
    readonly property color outcomeColor: succeeded ? Theme.success
                                        : result === TransferResult.Cancelled ? Theme.textDim
                                        : result === TransferResult.Declined ? Theme.waiting : Theme.failure
    readonly property string outcomeText: {
        switch (result) {
        case TransferResult.Success:
            //: How a transfer ended: its files were received, or sent.
            return incoming ? qsTr("Received") : qsTr("Sent");
        case TransferResult.Cancelled:
            return qsTr("Cancelled");
        case TransferResult.Declined:
            return reason !== "" ? qsTr("Declined: %1").arg(reason) : qsTr("Declined");
        default:
            return reason !== "" ? qsTr("Failed: %1").arg(reason) : qsTr("Failed");
        }
    }

    implicitHeight: column.implicitHeight + 24
    radius: Theme.radius
    color: Theme.panelLow
    border.color: Theme.border

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                Layout.alignment: Qt.AlignTop
                radius: 10
                color: Theme.tint(Theme.accent, 0.12)

                AppIcon {
                    anchors.centerIn: parent
                    iconName: row.incoming ? "download" : "upload"
                    color: Theme.accent
                    size: 18
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "historyPeer"
                    Layout.fillWidth: true
                    text: (row.incoming ? qsTr("From %1") : qsTr("To %1")).arg(row.peerName || row.peerAddress)
                          + (row.peerName && row.peerAddress ? "  ·  " + row.peerAddress : "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text
                    font.weight: Font.Bold
                }
                Label {
                    objectName: "historyFirstLine"
                    Layout.fillWidth: true
                    visible: row.firstLine !== ""
                    text: qsTr("\u201c%1\u201d").arg(row.firstLine)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.text
                }
                Label {
                    objectName: "historySummary"
                    Layout.fillWidth: true
                    text: Format.fileCount(row.fileCount)
                          + "  ·  " + Format.formatBytes(row.totalBytes)
                          + "  ·  " + Format.dateTime(row.finishedAt)
                          + (row.acceptedAsTrusted ? "  ·  " + qsTr("accepted automatically (trusted device)") : "")
                    elide: Text.ElideRight
                    color: Theme.textDim
                    font.pixelSize: 12
                }
                Label {
                    objectName: "historyOutcome"
                    Layout.fillWidth: true
                    text: row.outcomeText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    color: row.outcomeColor
                    font.pixelSize: 12
                }
            }
            AppButton {
                objectName: "historyOpenFolder"
                Layout.alignment: Qt.AlignTop
                visible: row.incoming && row.folder !== ""
                kind: AppButton.Plain
                padding: 6
                leftPadding: 12
                rightPadding: 12
                text: qsTr("Open Folder")
                onClicked: row.openFolder(row.folder)
            }
            AppButton {
                objectName: "historyFilesToggle"
                Layout.alignment: Qt.AlignTop
                visible: row.fileCount > 0
                kind: AppButton.Plain
                padding: 6
                leftPadding: 12
                rightPadding: 12
                //: Buttons that show and hide the transfer's list of files.
                text: row.expanded ? qsTr("Hide files") : qsTr("Files")
                onClicked: row.expanded = !row.expanded
            }
        }

        Repeater {
            model: row.expanded ? row.files : []
            delegate: ColumnLayout {
                id: fileEntry
                required property var modelData
                Layout.fillWidth: true
                Layout.leftMargin: 48
                spacing: 0

                Label {
                    objectName: "historyFileName"
                    Layout.fillWidth: true
                    text: fileEntry.modelData.name + "  ·  " + Format.formatBytes(fileEntry.modelData.size)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text
                    font.pixelSize: 12
                }
                Label {
                    objectName: "historyFileLocation"
                    Layout.fillWidth: true
                    visible: fileEntry.modelData.storedPath !== ""
                    text: fileEntry.modelData.storedPath
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: Theme.textDim
                    font.pixelSize: 11
                }
            }
        }
        Label {
            objectName: "historyFilesLeftOut"
            Layout.fillWidth: true
            Layout.leftMargin: 48
            readonly property int leftOut: row.fileCount - row.files.length
            visible: row.expanded && leftOut > 0
            //: Under the first files of a long transfer: how many the history does not list.
            text: leftOut === 1 ? qsTr("and 1 more file") : qsTr("and %n more files", "", leftOut)
            wrapMode: Text.Wrap
            color: Theme.textDim
            font.pixelSize: 12
        }
    }
}
