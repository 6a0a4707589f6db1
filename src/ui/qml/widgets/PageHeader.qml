// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// The head of a page: its title, a line under it, and whatever the page puts at the right.
RowLayout {
    property alias title: titleLabel.text
    property alias subtitle: subtitleLabel.text
    property alias titleObjectName: titleLabel.objectName
    property alias subtitleObjectName: subtitleLabel.objectName

    Layout.fillWidth: true
    spacing: 16

    // The title and its line take the room the rest leaves; asking for none keeps the width the
    // page wants from following how they wrap.
    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.alignment: Qt.AlignTop
        spacing: 6

        // A long title takes a second line rather than being cut; the buttons beside it keep
        // their room.
        Label {
            id: titleLabel
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: 26
            font.weight: Font.Black
        }
        Label {
            id: subtitleLabel
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.textDim
        }
    }
}
