// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kestrova

// A hover hint in the theme's style, laid over everything beside what it describes, so it
// never hides its neighbours: to the right of a sidebar tile, above a button at the head of a
// panel, below a button with room under it, left of a button at the end of a row. It takes no
// input: what lies under it stays usable.
Rectangle {
    id: hint

    // Shown after the pointer rested on the target for a moment; the target has "hovered".
    required property T.Control target
    property string text
    // "right", "below" or "above" (both right-aligned with the target), or "left".
    property string placement: "below"

    readonly property bool wanted: target.hovered && text !== "" && target.enabled
    property bool shown: false
    // The distance from the target; a sidebar tile's hint clears the sidebar.
    property int gap: 6

    // Over everything in the window; the overlay is only there once the target is in one.
    function place() {
        parent = hint.Overlay.overlay;
        const area = parent;
        const at = target.mapToItem(area, 0, 0);
        let px = placement === "right" ? at.x + target.width + gap
               : placement === "left" ? at.x - width - gap
               : at.x + target.width - width;
        let py = placement === "below" ? at.y + target.height + gap
               : placement === "above" ? at.y - height - gap
               : at.y + (target.height - height) / 2;
        x = Math.round(Math.max(4, Math.min(px, area.width - width - 4)));
        y = Math.round(Math.max(4, Math.min(py, area.height - height - 4)));
    }

    z: 1000
    width: label.implicitWidth + 16
    height: label.implicitHeight + 10
    radius: Theme.smallRadius
    color: Theme.panelHighest
    border.color: Theme.border
    opacity: shown ? 1 : 0
    visible: opacity > 0

    onWantedChanged: shown = false
    onShownChanged: if (shown) place()

    Behavior on opacity {
        NumberAnimation {
            duration: 120
        }
    }

    Timer {
        interval: 500
        running: hint.wanted && !hint.shown
        onTriggered: hint.shown = true
    }

    Label {
        id: label
        anchors.centerIn: parent
        text: hint.text
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: 12
        // What it says is its target's name or description already.
        Accessible.ignored: true
    }
}
