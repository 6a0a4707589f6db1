import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// Asks whether a browser that opened the share's link may use it. Closes only through its
// buttons, or when the browser stops waiting (its time ran out or it left).
Dialog {
    id: dialog

    required property BrowserConsent consent

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent.width - 48)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 22
    topPadding: 8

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
            iconName: "link"
            color: Theme.accent
        }
        Label {
            Layout.topMargin: 22
            Layout.fillWidth: true
            text: qsTr("Browser wants to connect")
            color: Theme.text
            font.pixelSize: 19
            font.weight: Font.Black
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            objectName: "browserRequestQuestion"
            Layout.fillWidth: true
            text: qsTr("A browser at %1 wants to connect").arg(dialog.consent.address)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.weight: Font.Bold
        }
        Label {
            objectName: "browserRequestCrowded"
            Layout.fillWidth: true
            visible: dialog.consent.crowded
            text: qsTr("Many browsers are asking to connect at once. Accept only a browser whose address you know; the others are asked after this one.")
            wrapMode: Text.Wrap
            color: Theme.text
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Once accepted, it can download the files offered on the Send page and send files to this device.")
            wrapMode: Text.Wrap
            color: Theme.textDim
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
                objectName: "browserDeclineButton"
                kind: AppButton.Outlined
                text: qsTr("Decline")
                onClicked: dialog.consent.decline()
            }
            AppButton {
                objectName: "browserAcceptButton"
                text: qsTr("Accept")
                onClicked: dialog.consent.accept()
            }
        }
    }
}
