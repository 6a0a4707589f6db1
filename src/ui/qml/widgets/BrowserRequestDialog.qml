// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// Asks whether a browser that opened the share's link may use it. Closes only through its
// buttons, or when the browser stops waiting (its time ran out or it left).
QuestionDialog {
    id: dialog

    required property ConsentPrompt prompt

    iconName: "link"
    title: qsTr("Browser wants to connect")
    text: qsTr("A browser at %1 wants to connect").arg(dialog.prompt.address)
    textObjectName: "browserRequestQuestion"
    textBold: true
    confirmText: qsTr("Accept")
    dismissText: qsTr("Decline")
    confirmObjectName: "browserAcceptButton"
    dismissObjectName: "browserDeclineButton"
    confirmTone: Theme.accent
    visible: dialog.prompt.kind === ConsentPrompt.Browser
    onConfirmed: dialog.prompt.accept()
    onDismissed: dialog.prompt.decline()

    Label {
        objectName: "browserRequestCrowded"
        Layout.fillWidth: true
        visible: dialog.prompt.crowded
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
