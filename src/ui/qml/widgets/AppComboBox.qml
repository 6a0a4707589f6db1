// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kestrova

// A choice among a few, in the theme's colours: a model of {text, value, current}, the choice
// in force (current) in bold and the accent.
ComboBox {
    id: control

    implicitHeight: 40
    topInset: 0
    bottomInset: 0
    textRole: "text"
    valueRole: "value"

    background: Rectangle {
        radius: Theme.smallRadius + 2
        color: control.pressed ? Theme.panelHigh : control.hovered ? Theme.panel : Theme.panelLowest
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus || control.popup.visible ? Theme.accent : Theme.border
    }

    contentItem: Label {
        leftPadding: 14
        text: control.displayText
        color: Theme.text
        font.pixelSize: 14
        font.weight: Font.DemiBold
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    delegate: ItemDelegate {
        id: choice

        required property var modelData
        required property int index

        objectName: control.objectName + "Choice" + choice.index
        width: choice.ListView.view.width
        text: choice.modelData.text
        highlighted: choice.ListView.isCurrentItem
        font.weight: choice.modelData.current ? Font.Bold : Font.Normal

        contentItem: Label {
            text: choice.text
            font: choice.font
            color: choice.modelData.current ? Theme.accent : Theme.text
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: Theme.smallRadius
            color: choice.highlighted ? Theme.tint(Theme.accent, 0.14) : "transparent"
        }
    }

    popup: Popup {
        y: control.height + 6
        width: control.width
        padding: 6
        implicitHeight: contentItem.implicitHeight + 2 * padding

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
        }

        background: Rectangle {
            radius: Theme.smallRadius + 2
            color: Theme.panelHigh
            border.color: Theme.border
        }
    }
}
