// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Kestrova

// A scroll bar that can be seen and grabbed: a handle in the theme's colours, there while the
// content is taller than its view. Off "always", it shows only while the view scrolls or the
// pointer is over it.
T.ScrollBar {
    id: bar

    property bool always: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    policy: size >= 1 ? T.ScrollBar.AlwaysOff : always ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: 0.12
    padding: 2
    hoverEnabled: true

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: bar.pressed ? Theme.accent : bar.hovered ? Theme.textDim : Theme.panelHighest
        opacity: bar.policy === T.ScrollBar.AlwaysOn || bar.active ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 150
            }
        }
    }
}
