// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// Asks whether to take the files a peer offers. Shows the request as it was when opened and
// closes only through its buttons; the window closes it too once the request is no longer
// waiting (its time ran out or its sender left), so a late press can't answer the next one.
Dialog {
    id: dialog

    required property var request
    // Why the files can't be accepted, or empty; then Decline is the only answer.
    required property string shortage
    required property ConsentPrompt prompt

    function answer(accept) {
        if (accept && alwaysAccept.checked)
            prompt.acceptAndTrust();
        else if (accept)
            prompt.accept();
        else
            prompt.decline();
        close();
    }

    function block() {
        prompt.declineAndBlock();
        close();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent.width - 48)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 22
    topPadding: 8
    title: qsTr("Incoming Transfer")

    // Enter answers nothing until a button has the keyboard; these answer from anywhere.
    Shortcut {
        sequence: "Alt+A"
        enabled: dialog.visible && dialog.shortage === ""
        onActivated: dialog.answer(true)
    }
    Shortcut {
        sequence: "Alt+D"
        enabled: dialog.visible
        onActivated: dialog.answer(false)
    }

    Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    background: Rectangle {
        radius: 16
        color: Theme.panel
        border.color: Theme.border
    }

    header: RowLayout {
        spacing: 10

        AppIcon {
            Layout.leftMargin: 22
            Layout.topMargin: 22
            iconName: "download"
            color: Theme.accent
        }
        Label {
            objectName: "incomingTitle"
            Layout.topMargin: 22
            Layout.fillWidth: true
            text: dialog.title
            color: Theme.text
            font.pixelSize: 19
            font.weight: Font.Black
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        // The question follows the name on its line, or goes under it where both don't fit; a
        // screen reader reads the two as the one sentence they are.
        Flow {
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            //: Read out as one sentence; %1 is the sender's name.
            Accessible.name: qsTr("%1 wants to send you files:").arg(dialog.request.senderDevice.name)

            Label {
                objectName: "incomingSender"
                width: Math.min(implicitWidth, parent.width)
                text: dialog.request.senderDevice.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.weight: Font.Bold
                Accessible.ignored: true
            }
            Label {
                objectName: "incomingQuestion"
                width: Math.min(implicitWidth, parent.width)
                //: Follows the sender's name, shown just before it in bold.
                text: qsTr(" wants to send you files:")
                wrapMode: Text.Wrap
                color: Theme.text
                Accessible.ignored: true
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: summary.implicitHeight + 24
            radius: Theme.radius
            color: Theme.panelLow
            border.color: Theme.border

            GridLayout {
                id: summary
                anchors.fill: parent
                anchors.margins: 12
                columns: 2
                rowSpacing: 6

                Label {
                    Layout.fillWidth: true
                    text: qsTr("Files count:")
                    color: Theme.textDim
                }
                Label {
                    objectName: "incomingFileCount"
                    Layout.alignment: Qt.AlignRight
                    text: dialog.request.files.length
                    color: Theme.text
                    font.weight: Font.Bold
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Total size:")
                    color: Theme.textDim
                }
                Label {
                    objectName: "incomingTotalSize"
                    Layout.alignment: Qt.AlignRight
                    text: Format.formatBytes(dialog.request.totalBytes)
                    color: Theme.text
                    font.weight: Font.Bold
                }
            }
        }

        Label {
            objectName: "incomingShortage"
            Layout.fillWidth: true
            visible: dialog.shortage !== ""
            text: dialog.shortage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.failure
            font.weight: Font.Bold
        }

        ListView {
            id: fileList
            objectName: "incomingFileList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 120)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.request.files
            ScrollBar.vertical: AppScrollBar {}

            // A long name is cut, never its size.
            delegate: Item {
                id: fileLine

                required property var modelData
                required property int index
                readonly property string text: name.text + size.text

                objectName: "incomingFile" + index
                width: ListView.view.width - 12
                height: 24
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                Label {
                    id: name
                    objectName: "incomingFileName" + fileLine.index
                    width: Math.min(Math.ceil(implicitWidth), fileLine.width - size.width)
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: "• " + fileLine.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.textDim
                    Accessible.ignored: true
                }
                Label {
                    id: size
                    objectName: "incomingFileSize" + fileLine.index
                    x: name.width
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: " (" + Format.formatBytes(fileLine.modelData.size) + ")"
                    color: Theme.textDim
                    Accessible.ignored: true
                }
            }
        }
    }

    footer: Pane {
        padding: 22
        topPadding: 4
        background: null

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 6

            CheckBox {
                id: alwaysAccept
                objectName: "alwaysAcceptBox"
                Layout.fillWidth: true
                Layout.leftMargin: -8
                enabled: dialog.shortage === ""
                //: %1 is the sender's name.
                text: qsTr("Always accept from %1").arg(dialog.request.senderDevice.name)
                Accessible.name: text
                contentItem: Label {
                    leftPadding: alwaysAccept.indicator.width + alwaysAccept.spacing
                    verticalAlignment: Text.AlignVCenter
                    text: alwaysAccept.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: alwaysAccept.enabled ? Theme.text : Theme.unselected
                }
            }
            // Devices are known only by what they announce, which any host can claim.
            Label {
                objectName: "trustWarning"
                Layout.fillWidth: true
                text: qsTr("Anyone on this network could pretend to be this device.")
                wrapMode: Text.Wrap
                color: alwaysAccept.checked ? Theme.waiting : Theme.textDim
                font.pixelSize: 12
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 10

                AppButton {
                    id: blockButton
                    objectName: "blockButton"
                    Layout.maximumWidth: 180
                    kind: AppButton.Plain
                    tone: Theme.failure
                    leftPadding: 10
                    rightPadding: 10
                    // The name gives way, so the word for blocking always shows.
                    TextMetrics {
                        id: blockedName
                        font: blockButton.font
                        text: dialog.request.senderDevice.name
                        elide: Text.ElideRight
                        elideWidth: 56
                    }
                    //: %1 is the sender's name.
                    text: qsTr("Block %1").arg(blockedName.elidedText)
                    contentItem: Label {
                        text: blockButton.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font: blockButton.font
                        color: blockButton.labelColor
                    }
                    onClicked: dialog.block()
                }
                Item {
                    Layout.fillWidth: true
                }
                AppButton {
                    objectName: "declineButton"
                    kind: AppButton.Outlined
                    text: qsTr("Decline")
                    onClicked: dialog.answer(false)
                }
                AppButton {
                    objectName: "acceptButton"
                    enabled: dialog.shortage === ""
                    text: qsTr("Accept")
                    onClicked: dialog.answer(true)
                }
            }
        }
    }
}
