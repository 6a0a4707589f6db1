// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Kestrova

// A folder's path on one line. Where it does not fit, its middle gives way, so the drive and the
// last folders stay; the pointer resting on it shows it whole.
Label {
    id: label

    textFormat: Text.PlainText
    elide: Text.ElideMiddle
    maximumLineCount: 1
    color: Theme.textDim
    font.pixelSize: 12

    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && truncated
    ToolTip.text: text
    ToolTip.delay: 500
}
