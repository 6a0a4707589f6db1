// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Kestrova

// A one-line field in the theme's style, with an icon at its left; the border takes the accent
// while it has the keyboard.
TextField {
    id: field

    property string iconName

    placeholderTextColor: Theme.unselected
    color: Theme.text
    selectByMouse: true
    font.pixelSize: 15
    topPadding: 0
    bottomPadding: 0
    leftPadding: iconName !== "" ? 44 : 14
    rightPadding: 14
    implicitHeight: 44

    background: Rectangle {
        radius: Theme.smallRadius + 2
        color: Theme.panelLowest
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.accent : field.hovered ? Theme.panelHighest : Theme.border

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            visible: field.iconName !== ""
            iconName: field.iconName
            size: 18
            color: field.activeFocus ? Theme.accent : Theme.textDim
            Accessible.ignored: true
        }
    }
}
