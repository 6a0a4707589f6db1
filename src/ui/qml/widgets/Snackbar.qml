// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Kestrova

// Short notices at the bottom of the window, one at a time: a new one replaces the one shown.
Popup {
    id: snackbar

    property string text

    function show(text, durationMs) {
        snackbar.text = text;
        hideTimer.interval = durationMs;
        hideTimer.restart();
        open();
    }

    parent: Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: parent.height - height - 24
    z: 100
    width: Math.min(implicitContentWidth, 560, parent.width - 48 - leftPadding - rightPadding)
           + leftPadding + rightPadding
    padding: 14
    leftPadding: 18
    rightPadding: 18
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: Theme.smallRadius + 2
        color: Theme.panelHighest
        border.color: Theme.border
    }

    contentItem: Label {
        objectName: "snackbarText"
        text: snackbar.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        color: Theme.text
    }

    Timer {
        id: hideTimer
        onTriggered: snackbar.close()
    }
}
