// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// Asks for the address of a device that discovery has not found by itself and has discovery
// probe it. Text that is no address, or this device's own, is refused here with the reason;
// the outcome of the probe is for the page to tell. Opens empty each time; a click outside or
// Escape closes it like "Cancel".
Dialog {
    id: dialog

    required property NetworkServices services

    // The probe of this address, as typed without surrounding white space, has started.
    signal connecting(string address)

    function connect() {
        const address = field.text.trim();
        if (address.length === 0)
            return;
        const result = services.pingIp(address);
        if (result === DiscoveryService.NotAnAddress) {
            problem.text = qsTr("\u201c%1\u201d is not an IP address. Type four numbers separated by dots, such as 192.168.1.20.").arg(address);
            return;
        }
        if (result === DiscoveryService.OwnAddress) {
            problem.text = qsTr("%1 is this device's own address.").arg(address);
            return;
        }
        close();
        connecting(address);
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent.width - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 22
    topPadding: 8
    title: qsTr("Connect by IP")

    onAboutToShow: {
        field.clear();
        problem.text = "";
    }
    onOpened: field.forceActiveFocus()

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

        Label {
            Layout.fillWidth: true
            text: qsTr("Enter the device IP address shown on its Receive screen:")
            wrapMode: Text.Wrap
            color: Theme.textDim
        }
        AppTextField {
            id: field
            objectName: "ipField"
            Layout.fillWidth: true
            iconName: "link"
            placeholderText: qsTr("e.g. 192.168.100.204")
            Accessible.name: qsTr("Device IP address")
            onTextEdited: problem.text = ""
            onAccepted: dialog.connect()
            // Escape belongs to the dialog, which closes on it, not to the field.
            Keys.onEscapePressed: dialog.close()
        }
        // Room for two lines of the reason is kept while there is none, so the dialog, centred
        // in the window, keeps its place as the reason comes and goes.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(problem.implicitHeight, 2 * problemMetrics.lineSpacing)

            FontMetrics {
                id: problemMetrics
                font: problem.font
            }
            Label {
                id: problem
                objectName: "ipProblem"
                width: parent.width
                visible: text !== ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.error
                font.pixelSize: 13
            }
        }
    }

    footer: Pane {
        padding: 22
        topPadding: 4
        background: null

        RowLayout {
            anchors.right: parent.right
            spacing: 10

            AppButton {
                objectName: "cancelConnectButton"
                kind: AppButton.Plain
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "connectButton"
                text: qsTr("Connect")
                onClicked: dialog.connect()
            }
        }
    }
}
