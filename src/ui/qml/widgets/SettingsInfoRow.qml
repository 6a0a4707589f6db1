import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// One fact of the settings page: the label dimmed at the left edge, the value in bold at the
// right edge, and a thin line above every row but the first.
Item {
    id: row

    property alias label: labelText.text
    property alias value: valueText.text
    // So tests and screen readers can find the value of each row.
    property alias valueObjectName: valueText.objectName
    property bool first: false

    Layout.fillWidth: true
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 2 * 13

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.border
        visible: !row.first
    }

    Label {
        id: labelText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textDim
        font.pixelSize: 14
    }
    Label {
        id: valueText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width - labelText.implicitWidth - 24)
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.pixelSize: 14
        font.weight: Font.Bold
        Accessible.name: labelText.text + ": " + text
    }
}
