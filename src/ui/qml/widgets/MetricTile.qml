// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Kestrova

// One figure of the progress view: a small grey label in capitals over its value.
Column {
    property alias label: labelText.text
    property alias value: valueText.text

    spacing: 4

    Label {
        id: labelText
        color: Theme.unselected
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 0.8
    }
    Label {
        id: valueText
        color: Theme.text
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
}
