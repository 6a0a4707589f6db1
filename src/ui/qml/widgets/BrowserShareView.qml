// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// The browser share: its link and QR code, what it offers, who is in, and a way to stop it.
// Closing the view leaves the share running. Opened and closed by the window as the share's
// state says; it steps aside while a question is asked.
Dialog {
    id: view

    required property BrowserShare share
    required property Desktop desktop
    required property Snackbar notices

    function copyLink() {
        desktop.clipboard.copy(share.link);
        notices.show(qsTr("Link copied to clipboard"), 2000);
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(460, parent.width - 48)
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
            text: qsTr("Share via browser")
            color: Theme.text
            font.pixelSize: 19
            font.weight: Font.Black
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        Label {
            Layout.fillWidth: true
            visible: view.share.running
            text: qsTr("Open this link, or scan the code, on a phone or computer on the same network:")
            wrapMode: Text.Wrap
            color: Theme.textDim
        }

        QrCode {
            objectName: "shareQrCode"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 212
            Layout.preferredHeight: 212
            visible: view.share.running
            text: view.share.link
            color: Theme.background
            background: Theme.text
        }

        Rectangle {
            Layout.fillWidth: true
            visible: view.share.running
            implicitHeight: 40
            radius: Theme.smallRadius
            color: Theme.panelLow
            border.color: Theme.border

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 4
                spacing: 8

                Label {
                    objectName: "shareLink"
                    Layout.fillWidth: true
                    text: view.share.link
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.accent
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
                IconButton {
                    objectName: "copyShareLinkButton"
                    implicitWidth: 32
                    implicitHeight: 32
                    iconName: "copy"
                    hint: qsTr("Copy link")
                    tone: Theme.accent
                    onClicked: view.copyLink()
                }
            }
        }

        Label {
            objectName: "shareOffered"
            Layout.fillWidth: true
            visible: view.share.running
            text: view.share.fileCount === 0 ? qsTr("No files offered: add files on the Send page to offer them")
                  : view.share.fileCount === 1 ? qsTr("1 file from the Send page offered for download")
                  : qsTr("%n files from the Send page offered for download", "", view.share.fileCount)
            wrapMode: Text.Wrap
            color: Theme.text
        }
        Label {
            objectName: "shareBrowsers"
            Layout.fillWidth: true
            visible: view.share.running
            text: view.share.browserCount === 0 ? qsTr("Each browser is asked about here before it can connect")
                  : view.share.browserCount === 1 ? qsTr("1 browser let in")
                  : qsTr("%n browsers let in", "", view.share.browserCount)
            wrapMode: Text.Wrap
            color: Theme.textDim
            font.pixelSize: 12
        }
        Label {
            objectName: "shareError"
            Layout.fillWidth: true
            visible: !view.share.running
            text: qsTr("Could not start the browser share: %1").arg(view.share.errorString)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.failure
            font.weight: Font.Bold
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
                objectName: "stopShareButton"
                visible: view.share.running
                kind: AppButton.Outlined
                tone: Theme.failure
                text: qsTr("Stop sharing")
                onClicked: {
                    view.share.stop();
                    view.share.closeView();
                }
            }
            AppButton {
                objectName: "closeShareButton"
                text: qsTr("Close")
                onClicked: view.share.closeView()
            }
        }
    }
}
