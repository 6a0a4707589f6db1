// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// A question put to the user over the window: an icon and a title, the sentences it is given,
// and two answers at the bottom right. A click beside it does not answer; whoever asks closes
// it once it has the answer.
Dialog {
    id: dialog

    property string iconName
    property alias text: sentence.text
    property alias textObjectName: sentence.objectName
    property bool textBold: false
    property string confirmText
    property string dismissText: qsTr("Cancel")
    property string confirmObjectName
    property string dismissObjectName
    // Red by default: most questions are asked before something is removed.
    property color confirmTone: Theme.failure
    default property alias content: body.data

    signal confirmed
    signal dismissed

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
            iconName: dialog.iconName
            color: Theme.accent
        }
        Label {
            Layout.topMargin: 22
            Layout.rightMargin: 22
            Layout.fillWidth: true
            text: dialog.title
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: 19
            font.weight: Font.Black
        }
    }

    ColumnLayout {
        id: body
        anchors.fill: parent
        spacing: 12

        Label {
            id: sentence
            Layout.fillWidth: true
            visible: text !== ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.weight: dialog.textBold ? Font.Bold : Font.Normal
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
                objectName: dialog.dismissObjectName
                kind: AppButton.Outlined
                text: dialog.dismissText
                onClicked: dialog.dismissed()
            }
            AppButton {
                objectName: dialog.confirmObjectName
                tone: dialog.confirmTone
                text: dialog.confirmText
                onClicked: dialog.confirmed()
            }
        }
    }
}
