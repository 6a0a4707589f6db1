import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// Asks for the address of a device that discovery has not found by itself. Opens empty each
// time; a click outside or Escape closes it like "Cancel".
Dialog {
    id: dialog

    // The address typed, without surrounding white space.
    signal connectRequested(string address)

    function connect() {
        const address = field.text.trim();
        if (address.length === 0)
            return;
        close();
        connectRequested(address);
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

    onAboutToShow: field.clear()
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
        TextField {
            id: field
            objectName: "ipField"
            Layout.fillWidth: true
            placeholderText: qsTr("e.g. 192.168.100.204")
            Accessible.name: qsTr("Device IP address")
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
