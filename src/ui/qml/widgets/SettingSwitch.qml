// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// A setting that is on or off: its title and a line about it at the left, the switch at the
// right. Enter toggles it as Space does.
Switch {
    id: control

    property string detail

    Layout.fillWidth: true
    padding: 0
    rightPadding: indicator.width + 24
    Accessible.name: text
    Accessible.description: detail
    Keys.onReturnPressed: {
        toggle();
        toggled();
    }
    Keys.onEnterPressed: {
        toggle();
        toggled();
    }

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: -8
        radius: Theme.smallRadius + 2
        color: control.hovered ? Theme.tint(Theme.text, 0.03) : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.accent
    }

    contentItem: SettingText {
        title: control.text
        detail: control.detail
    }

    indicator: Rectangle {
        x: control.width - width
        y: (control.height - height) / 2
        implicitWidth: 44
        implicitHeight: 24
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.panelHighest
        border.color: control.checked ? Theme.accent : Theme.border

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }

        Rectangle {
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            width: 18
            height: 18
            radius: 9
            color: control.checked ? Theme.background : Theme.textDim

            Behavior on x {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
