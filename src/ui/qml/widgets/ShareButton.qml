// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kestrova

// Opens the browser share's view, starting the share when it is off.
AppButton {
    required property BrowserShare share

    kind: AppButton.Outlined
    text: share.running ? qsTr("Browser share on") : qsTr("Share via browser")
    icon.source: "qrc:/qt/qml/Kestrova/icons/link.svg"
    Accessible.description: qsTr("Let a phone or another computer send and receive files in its browser")
    onClicked: share.openView()
}
