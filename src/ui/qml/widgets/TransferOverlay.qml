// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kestrova

// The card over the whole window while a transfer is set up, runs, or has ended: one view per
// phase, for the transfer the card follows. The backdrop takes every click and scroll, so the
// pages below can't be used; the card can be closed while its transfer runs on.
Item {
    id: overlay

    required property StateScope scope
    required property Desktop desktop
    required property TransferCard transferCard

    readonly property TransferList transfers: scope.transferProvider.transfers
    readonly property Transfer transfer: overlay.transferCard.shown
    readonly property int phase: transfer ? transfer.phase : Transfer.Idle
    // The transfer's progress is read only where hasProgress holds, its result once it is Done.
    readonly property bool hasProgress: transfer !== null && transfer.hasProgress
    readonly property bool succeeded: phase === Transfer.Done && transfer.result.result === TransferResult.Success
    readonly property bool cancelled: phase === Transfer.Done && transfer.result.result === TransferResult.Cancelled
    readonly property bool declined: phase === Transfer.Done && transfer.result.result === TransferResult.Declined
    // A received text, shown as it was written.
    readonly property string receivedText: transfer ? transfer.receivedText : ""
    // Other transfers still running, which the card can switch to.
    readonly property int othersRunning: transfers.runningCount
                                         - (transfer && transfer.isRunning ? 1 : 0)

    // The card's main button takes the keyboard whenever the view changes; the pages below are
    // out of reach meanwhile. A running transfer's card offers to hide it, never to cancel: the
    // key that accepted a request must not stop what it accepted.
    function focusMainButton() {
        const button = phase === Transfer.Connecting ? waiting.cancelButton
                     : phase === Transfer.Transferring ? closeCardButton
                     : phase === Transfer.Done ? doneButton : null;
        if (button)
            button.forceActiveFocus();
    }

    onPhaseChanged: focusMainButton()
    onVisibleChanged: focusMainButton()
    onTransferChanged: focusMainButton()

    Rectangle {
        objectName: "overlayBackdrop"
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        id: card
        objectName: "overlayCard"
        anchors.centerIn: parent
        width: Math.min(520, parent.width - 48)
        height: content.implicitHeight + 2 * 28 + (cardBar.visible ? cardBar.height + 12 : 0)
        radius: 18
        color: Theme.panel
        border.color: Theme.border

        // The other running transfers, to switch to, and the way to put a running card away.
        RowLayout {
            id: cardBar
            objectName: "cardBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 14
            anchors.leftMargin: 28
            visible: overlay.othersRunning > 0 || (overlay.transfer !== null && overlay.transfer.isRunning)
            spacing: 8

            Label {
                objectName: "othersRunning"
                visible: overlay.othersRunning > 0
                text: overlay.othersRunning === 1 ? qsTr("1 other transfer running")
                                                  : qsTr("%n other transfers running", "", overlay.othersRunning)
                color: Theme.textDim
                font.pixelSize: 12
            }
            Repeater {
                model: overlay.transfers
                // Peer names are shown as plain text, so not on a button's own label.
                delegate: AbstractButton {
                    id: switchButton
                    required property Transfer transfer
                    readonly property string label: (switchButton.transfer.isIncoming ? "↓ " : "↑ ")
                                                   + switchButton.transfer.peerName
                    // Only the transfers it can switch to are offered, and named so.
                    visible: switchButton.transfer.isRunning && switchButton.transfer !== overlay.transfer
                    objectName: switchButton.visible ? "switchToTransfer" : ""
                    padding: 4
                    leftPadding: 10
                    rightPadding: 10
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: switchButton.label
                    Accessible.description: qsTr("Show this transfer")
                    Keys.onReturnPressed: switchButton.clicked()
                    Keys.onEnterPressed: switchButton.clicked()
                    onClicked: overlay.transferCard.show(switchButton.transfer)

                    background: Rectangle {
                        radius: Theme.smallRadius
                        color: Theme.tint(Theme.accent, switchButton.hovered ? 0.2 : 0.1)
                        border.width: switchButton.visualFocus ? 2 : 0
                        border.color: Theme.accent
                    }
                    contentItem: Label {
                        text: switchButton.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.accent
                        font.pixelSize: 12
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            IconButton {
                id: closeCardButton
                objectName: "closeCardButton"
                visible: overlay.transfer !== null && overlay.transfer.isRunning
                iconName: "close"
                hint: qsTr("Hide; the transfer goes on")
                onClicked: overlay.transferCard.close()
            }
        }

        Item {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.top: cardBar.visible ? cardBar.bottom : parent.top
            anchors.margins: 28
            anchors.topMargin: cardBar.visible ? 12 : 28
            implicitHeight: waiting.visible ? waiting.implicitHeight
                                            : progressView.visible ? progressView.implicitHeight
                                                                   : outcomeView.visible ? outcomeView.implicitHeight : 0

            WaitingView {
                id: waiting
                objectName: "waitingView"
                anchors.left: parent.left
                anchors.right: parent.right
                visible: overlay.phase === Transfer.Connecting
                readonly property bool peerDeciding: overlay.transfer ? overlay.transfer.awaitingAnswer : false
                tone: peerDeciding ? Theme.waiting : Theme.accent
                title: overlay.transfer === null ? ""
                     : peerDeciding ? qsTr("Waiting for %1...").arg(overlay.transfer.peerName)
                                    : qsTr("Connecting to %1...").arg(overlay.transfer.peerName)
                line: peerDeciding ? qsTr("Receiver is reviewing the incoming transfer request")
                                   : qsTr("Establishing direct TCP connection")
                onCancelled: overlay.transfer.cancel()
            }

            ColumnLayout {
                id: progressView
                objectName: "progressView"
                anchors.left: parent.left
                anchors.right: parent.right
                visible: overlay.phase === Transfer.Transferring
                spacing: 18

                readonly property real fraction: overlay.hasProgress ? overlay.transfer.progress.fraction : 0
                // The byte counts are read untyped: the QML tools of this Qt know no 64-bit
                // integers.
                readonly property var bytes: overlay.hasProgress ? overlay.transfer.progress : null
                readonly property string speed: overlay.hasProgress ? overlay.transfer.progress.speedFormatted
                                                                    : qsTr("Calculating...")

                RowLayout {
                    spacing: 14

                    Rectangle {
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                        radius: 14
                        color: Theme.tint(Theme.accent, 0.14)

                        AppIcon {
                            objectName: "directionBadge"
                            anchors.centerIn: parent
                            iconName: overlay.transfer && overlay.transfer.isIncoming ? "download" : "upload"
                            color: Theme.accent
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            objectName: "progressTitle"
                            Layout.fillWidth: true
                            text: overlay.transfer === null ? ""
                                : overlay.transfer.isIncoming ? qsTr("Receiving from %1").arg(overlay.transfer.peerName)
                                                              : qsTr("Sending to %1").arg(overlay.transfer.peerName)
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: Theme.text
                            font.pixelSize: 19
                            font.weight: Font.Black
                        }
                        Label {
                            objectName: "progressLine"
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            text: {
                                const p = overlay.hasProgress ? overlay.transfer.progress : null;
                                const index = p ? p.fileIndex : 0;
                                const count = p && p.fileCount >= 1 ? p.fileCount : 1;
                                return qsTr("File %1 of %2 • %3").arg(index + 1).arg(count).arg(progressView.speed);
                            }
                            color: Theme.accent
                            font.pixelSize: 13
                        }
                    }
                    Label {
                        objectName: "progressPercent"
                        text: Format.percent(progressView.fraction)
                        color: Theme.accent
                        font.pixelSize: 30
                        font.weight: Font.Black
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: fileRow.implicitHeight + 24
                    radius: Theme.radius
                    color: Theme.panelLow
                    border.color: Theme.border

                    RowLayout {
                        id: fileRow
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 10

                        AppIcon {
                            iconName: "file"
                            color: Theme.textDim
                            size: 20
                        }
                        Label {
                            objectName: "progressFileName"
                            Layout.fillWidth: true
                            text: overlay.hasProgress ? overlay.transfer.progress.fileName : qsTr("Preparing file data...")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.text
                            font.weight: Font.DemiBold
                        }
                        Label {
                            objectName: "progressFileBytes"
                            text: Format.formatBytes(progressView.bytes ? progressView.bytes.fileBytesDone : 0)
                                  + " / " + Format.formatBytes(progressView.bytes ? progressView.bytes.fileSize : 0)
                            color: Theme.textDim
                            font.pixelSize: 13
                        }
                    }
                }

                ProgressBar {
                    objectName: "progressBar"
                    Accessible.name: qsTr("Transfer progress")
                    Accessible.description: Format.percent(value)
                    Layout.fillWidth: true
                    value: progressView.fraction
                    Material.accent: Theme.accent
                }

                RowLayout {
                    Layout.fillWidth: true

                    MetricTile {
                        objectName: "metricTransferred"
                        //: Caption of a tile, in capitals; keep it short.
                        label: qsTr("TRANSFERRED")
                        value: qsTr("%1 of %2").arg(Format.formatBytes(progressView.bytes ? progressView.bytes.bytesDone : 0))
                                               .arg(Format.formatBytes(progressView.bytes ? progressView.bytes.totalBytes : 0))
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    MetricTile {
                        objectName: "metricSpeed"
                        //: Caption of a tile, in capitals; keep it short.
                        label: qsTr("SPEED")
                        value: overlay.hasProgress ? overlay.transfer.progress.speedFormatted : "--"
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    MetricTile {
                        objectName: "metricEta"
                        //: Caption of a tile, in capitals: the estimated time left.
                        label: qsTr("EST. TIME")
                        value: overlay.hasProgress ? overlay.transfer.progress.etaFormatted : "--"
                    }
                }

                AppButton {
                    id: cancelTransferButton
                    objectName: "cancelTransferButton"
                    Layout.alignment: Qt.AlignRight
                    kind: AppButton.Outlined
                    tone: Theme.failure
                    text: qsTr("Cancel Transfer")
                    onClicked: overlay.transfer.cancel()
                }
            }

            ColumnLayout {
                id: outcomeView
                objectName: "outcomeView"
                anchors.left: parent.left
                anchors.right: parent.right
                visible: overlay.phase === Transfer.Done
                spacing: 12

                AppIcon {
                    objectName: "outcomeIcon"
                    Layout.alignment: Qt.AlignHCenter
                    iconName: overlay.succeeded ? "check-circle" : overlay.cancelled || overlay.declined ? "info" : "error"
                    size: 64
                    color: overlay.succeeded ? Theme.success
                         : overlay.cancelled ? Theme.textDim
                         : overlay.declined ? Theme.waiting : Theme.failure
                }
                Label {
                    objectName: "outcomeTitle"
                    Layout.alignment: Qt.AlignHCenter
                    text: overlay.succeeded ? qsTr("Transfer Complete!")
                        : overlay.cancelled ? qsTr("Transfer Cancelled")
                        : overlay.declined ? qsTr("Transfer Declined") : qsTr("Transfer Failed")
                    color: Theme.text
                    font.pixelSize: 22
                    font.weight: Font.Black
                }
                Label {
                    objectName: "outcomeSubject"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: overlay.transfer ? overlay.transfer.subject : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.text
                }
                Rectangle {
                    objectName: "receivedTextBox"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(receivedText.implicitHeight, 200) + 2
                    visible: overlay.receivedText !== ""
                    radius: Theme.radius
                    color: Theme.panelLow
                    border.color: Theme.border

                    ScrollView {
                        id: receivedTextView
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        ScrollBar.vertical: AppScrollBar {}

                        // Escaped, then only its web links made links: nothing the peer wrote
                        // is read as markup.
                        TextEdit {
                            id: receivedText
                            objectName: "receivedText"
                            width: receivedTextView.availableWidth
                            padding: 12
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.RichText
                            text: LinkedText.markup(overlay.receivedText, Theme.accent)
                            wrapMode: TextEdit.Wrap
                            color: Theme.text
                            selectionColor: Theme.tint(Theme.accent, 0.4)
                            font.pixelSize: 14
                            Accessible.name: qsTr("Received text")
                            onLinkActivated: link => overlay.desktop.folderOpener.openLink(link)

                            HoverHandler {
                                cursorShape: receivedText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
                            }
                        }
                    }
                }
                Label {
                    objectName: "outcomeText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: {
                        if (overlay.succeeded)
                            return qsTr("All files transferred smoothly with 100% SHA-256 integrity match.");
                        if (overlay.cancelled && overlay.transfer.isIncoming) {
                            const kept = overlay.transfer.storedFileCount;
                            return kept === 0 ? qsTr("No file was kept.")
                                 : kept === 1 ? qsTr("The file received before the cancel was kept.")
                                              : qsTr("The %n files received before the cancel were kept.", "", kept);
                        }
                        if (overlay.cancelled)
                            return qsTr("The transfer was stopped.");
                        return overlay.transfer ? overlay.transfer.outcomeText : "";
                    }
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 6
                    elide: Text.ElideRight
                    color: Theme.textDim
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    Layout.topMargin: 8
                    spacing: 10

                    AppButton {
                        objectName: "copyTextButton"
                        visible: overlay.receivedText !== ""
                        kind: AppButton.Outlined
                        text: qsTr("Copy")
                        icon.source: "qrc:/qt/qml/Kestrova/icons/copy.svg"
                        onClicked: overlay.desktop.clipboard.copy(overlay.receivedText)
                    }
                    AppButton {
                        objectName: "openFolderButton"
                        visible: overlay.succeeded && overlay.transfer.result.savedPath !== ""
                        kind: AppButton.Outlined
                        text: qsTr("Open Folder")
                        icon.source: "qrc:/qt/qml/Kestrova/icons/folder.svg"
                        onClicked: overlay.desktop.folderOpener.openFolder(overlay.transfer.result.savedPath)
                    }
                    AppButton {
                        id: doneButton
                        objectName: "doneButton"
                        text: qsTr("Done")
                        onClicked: overlay.transferCard.dismiss()
                    }
                }
            }
        }
    }
}
