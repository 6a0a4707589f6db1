// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Kestrova

// A small button that is only an icon; its hint, shown beside it, is also its name for screen
// readers.
AbstractButton {
    id: control

    property string iconName
    property string hint
    property string hintPlacement: "below"
    property color tone: Theme.textDim

    implicitWidth: 36
    implicitHeight: 36
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: hint
    // Space presses every button; Enter does too for those who expect it.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.role: Accessible.Button

    background: Rectangle {
        radius: Theme.smallRadius
        color: Theme.tint(control.tone, control.down ? 0.22 : control.hovered ? 0.12 : 0)
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.accent
    }

    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            iconName: control.iconName
            size: 20
            color: control.enabled ? control.tone : Theme.unselected
        }
    }

    Hint {
        objectName: control.objectName + "Hint"
        target: control
        text: control.hint
        placement: control.hintPlacement
    }
}
