// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kestrova

// A sidebar tile: the filled icon in the accent when selected, the outlined one in grey
// otherwise; the hint sits to the right of the sidebar, clear of the other tiles. A screen
// reader reads it as the tab of its page, the selected one for the page shown.
T.TabButton {
    id: item

    property bool selected: false
    property string iconName

    implicitWidth: 64
    implicitHeight: 56
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    // Selected by the page shown, never by a click of its own.
    checkable: false
    autoExclusive: false
    checked: selected
    Accessible.name: text
    Accessible.selectable: true
    Accessible.selected: selected
    // Space presses every button; Enter does too for those who expect it.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    readonly property color tone: selected ? Theme.accent : Theme.unselected

    background: Rectangle {
        radius: Theme.radius
        color: item.selected ? Theme.tint(Theme.accent, 0.14)
                             : item.hovered ? Theme.tint(Theme.text, 0.04) : "transparent"
        border.width: item.visualFocus ? 2 : 0
        border.color: Theme.accent

        Behavior on color {
            ColorAnimation {
                duration: 150
                easing.type: Easing.OutCubic
            }
        }
    }

    contentItem: Column {
        spacing: 3
        topPadding: 7

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: item.iconName + (item.selected ? "-filled" : "")
            color: item.tone
        }
        // A long name stays inside the tile: the text gets smaller first.
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, item.width - 6)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            text: item.text
            color: item.tone
            font.pixelSize: 11
            font.weight: item.selected ? Font.Bold : Font.Medium
        }
    }

    Hint {
        objectName: item.objectName + "Hint"
        target: item
        text: item.text
        placement: "right"
        gap: 14
    }
}
