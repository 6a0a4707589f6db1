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

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 6

        Label {
            id: titleLabel
            Layout.fillWidth: true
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
