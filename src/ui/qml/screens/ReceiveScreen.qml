import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

Page {
    required property StateScope scope
    required property Desktop desktop
    // Where the page's short notices go, at the bottom of the window.
    required property Snackbar notices

    background: null
    padding: 32

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6

        Label {
            text: qsTr("Receive Files")
            color: Theme.text
            font.pixelSize: 26
            font.weight: Font.Black
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Devices on your network can send files to this computer.")
            wrapMode: Text.Wrap
            color: Theme.textDim
        }
    }
}
