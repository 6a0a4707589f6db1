// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// A text box whose text is sent to a nearby device, one click on it, as a text file named from
// its first words. Text of only white space can't be sent, and the devices say so while there
// is no other. A click outside or Escape closes it; it opens with the text it is given.
Dialog {
    id: dialog

    required property DevicesNotifier devices
    required property NetworkServices services
    required property TextSender sender
    // The page it belongs to is on screen.
    required property bool live

    readonly property bool sendable: sender.canSend(area.text)

    function openWith(text) {
        area.text = text;
        open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(520, parent.width - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 22
    topPadding: 8
    title: qsTr("Send Text")

    onOpened: {
        area.cursorPosition = area.length;
        area.forceActiveFocus();
    }
    onClosed: area.clear()

    Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    background: Rectangle {
        radius: 16
        color: Theme.panel
        border.color: Theme.border
    }

    header: Label {
        leftPadding: 22
        topPadding: 22
        text: dialog.title
        color: Theme.text
        font.pixelSize: 19
        font.weight: Font.Black
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            ScrollBar.vertical: AppScrollBar {}

            TextArea {
                id: area
                objectName: "textToSend"
                placeholderText: qsTr("Type or paste a message or a link")
                placeholderTextColor: Theme.unselected
                Accessible.name: qsTr("Text to send")
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                color: Theme.text
                font.pixelSize: 15
                padding: 12
                // Tab moves on to the devices; Escape belongs to the dialog.
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: peers
                Keys.onEscapePressed: dialog.close()

                background: Rectangle {
                    radius: Theme.smallRadius + 2
                    color: Theme.panelLowest
                    border.width: area.activeFocus ? 2 : 1
                    border.color: area.activeFocus ? Theme.accent : Theme.border
                }
            }
        }
        Label {
            objectName: "sendTextHint"
            Layout.fillWidth: true
            text: dialog.devices.count === 0 ? qsTr("No device found yet. Make sure both devices are on the same Wi-Fi.")
                : dialog.sendable ? qsTr("It arrives as a text file. Send it to:")
                                  : qsTr("Type the text first, then pick the device to send it to.")
            wrapMode: Text.Wrap
            color: Theme.textDim
        }
        PeerList {
            id: peers
            objectName: "sendTextPeers"
            Layout.preferredHeight: Math.min(contentHeight, 200)
            visible: dialog.devices.count > 0
            enabled: dialog.sendable
            devices: dialog.devices
            services: dialog.services
            live: dialog.live && dialog.visible
            rowNamePrefix: "textPeer"
            //: The button beside a device: send the text to it.
            actionText: qsTr("Send")
            actionIcon: "qrc:/qt/qml/Kestrova/icons/send.svg"
            onActionClicked: row => {
                dialog.sender.send(area.text, row);
                dialog.close();
            }
        }
    }

    footer: Pane {
        padding: 22
        topPadding: 4
        background: null

        AppButton {
            objectName: "cancelSendTextButton"
            anchors.right: parent.right
            kind: AppButton.Plain
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
    }
}
