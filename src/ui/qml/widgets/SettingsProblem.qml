// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// Says, above every page, that the settings could not be read and where they are kept: until
// they can be, this device neither announces itself nor receives.
Rectangle {
    id: banner

    required property SettingsNotifier settings

    visible: settings.status === SettingsNotifier.Failed
    implicitHeight: visible ? text.implicitHeight + 24 : 0
    radius: Theme.radius
    color: Theme.tint(Theme.failure, 0.1)
    border.color: Theme.tint(Theme.failure, 0.4)

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        AppIcon {
            Layout.alignment: Qt.AlignTop
            iconName: "error"
            size: 20
            color: Theme.failure
        }
        Label {
            id: text
            objectName: "settingsProblemText"
            Layout.fillWidth: true
            text: qsTr("Kestrova could not read its settings (%1) in %2. This device is not visible to others and does not receive until they can be read: fix or remove that file, then start Kestrova again.")
                  .arg(banner.settings.errorString()).arg(banner.settings.location)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
        }
    }
}
