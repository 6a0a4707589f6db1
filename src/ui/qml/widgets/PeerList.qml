// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// The peers that discovery knows, one row each in the order of its table, each with whether it
// is still heard. The list's clock for that ticks once a second, and only while the list is on
// screen; an announcement that changes nothing redraws nothing.
ListView {
    id: list

    required property DevicesNotifier devices
    required property NetworkServices services
    // Whether the list is on screen: the page is shown and the window is neither hidden nor
    // minimised.
    required property bool live
    property string rowNamePrefix: "peer"
    // The button each row offers at its right, if any, and its press.
    property string actionText
    property url actionIcon
    property double now: Date.now()
    // Listed peers still heard.
    readonly property alias onlineCount: presence.onlineCount

    signal actionClicked(int index)

    Layout.fillWidth: true
    Layout.fillHeight: true
    model: devices
    clip: true
    spacing: 6
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {
        id: scrollBar
    }

    PeerPresence {
        id: presence
        services: list.services
        devices: list.devices
        now: list.now
    }

    Timer {
        interval: 1000
        repeat: true
        running: list.live && list.count > 0
        triggeredOnStart: true
        onTriggered: list.now = Date.now()
    }

    delegate: PeerRow {
        required property var model
        required property double lastSeenTimestamp

        width: ListView.view.width - (scrollBar.visible ? scrollBar.width + 4 : 0)
        silentSeconds: presence.silentSeconds(model.id, lastSeenTimestamp, list.now)
        namePrefix: list.rowNamePrefix
        actionText: list.actionText
        actionIcon: list.actionIcon
        onActionClicked: list.actionClicked(index)
    }
}
