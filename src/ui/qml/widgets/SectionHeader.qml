// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// The head of a panel: an optional icon and the title, then whatever the panel puts at the
// right (buttons, a count).
RowLayout {
    id: header

    property alias title: titleLabel.text
    property string iconName

    Layout.fillWidth: true
    spacing: 8

    AppIcon {
        visible: header.iconName !== ""
        iconName: header.iconName
        size: 18
        color: Theme.accent
    }
    Label {
        id: titleLabel
        Layout.fillWidth: true
        elide: Text.ElideRight
        color: Theme.text
        font.pixelSize: 15
        font.weight: Font.Bold
    }
}
