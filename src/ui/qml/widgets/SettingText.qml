// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// The words of one setting: its title, and under it, dimmer, what it does. A title that wraps
// takes even lines.
ColumnLayout {
    id: words

    property alias title: titleLabel.text
    property alias detail: detailLabel.text

    Layout.fillWidth: true
    spacing: 3

    Label {
        id: titleLabel
        Layout.fillWidth: true
        Layout.maximumWidth: TextBalance.balancedWidth(text, font, words.width)
        wrapMode: Text.Wrap
        color: Theme.text
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    Label {
        id: detailLabel
        Layout.fillWidth: true
        visible: text !== ""
        wrapMode: Text.Wrap
        color: Theme.textDim
        font.pixelSize: 13
    }
}
