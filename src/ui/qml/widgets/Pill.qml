// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Kestrova

// A small rounded badge in one tone: a count, a summary or a state, with a glowing dot before
// the text when it tells a state.
Rectangle {
    id: pill

    property alias text: label.text
    property color tone: Theme.accent
    property bool dot: false
    property alias font: label.font
    readonly property alias truncated: label.truncated

    // Room around the text: the padding at both ends and the dot with its spacing.
    readonly property int around: dot ? 2 * 14 + 14 + 9 : 2 * 10

    // Whole pixels, as layouts give them: a fraction short would cut the text.
    implicitWidth: Math.max(implicitHeight, Math.ceil(label.implicitWidth) + around)
    implicitHeight: 22
    radius: height / 2
    color: Theme.tint(tone, dot ? 0.12 : 0.14)
    border.color: dot ? Theme.tint(tone, 0.4) : "transparent"

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 9

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.dot
            width: 14
            height: 14
            radius: 7
            color: Theme.tint(pill.tone, 0.3)

            Rectangle {
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: pill.tone
            }
        }
        // Given less room than it asks for, the text is cut short and the badge says it whole
        // on hover.
        Label {
            id: label
            width: Math.min(implicitWidth, pill.width - pill.around)
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            color: pill.tone
            font.pixelSize: 12
            font.weight: Font.Bold
        }
    }

    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && label.truncated
    ToolTip.text: label.text
}
