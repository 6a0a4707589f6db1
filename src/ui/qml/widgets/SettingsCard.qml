// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// A bordered card of the settings page: an icon tile, the title in bold, the description dimmed
// under it, and below them whatever the card is given, laid out top to bottom.
Rectangle {
    id: card

    property alias title: titleLabel.text
    property alias description: descriptionLabel.text
    property string iconName
    // Tighter, for windows too short to show every card at once otherwise.
    property bool compact: false
    readonly property int margin: compact ? 16 : 22
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 2 * margin
    radius: 14
    color: Theme.panelLow
    border.color: Theme.border

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: card.margin
        spacing: card.compact ? 12 : 18

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                radius: Theme.smallRadius + 2
                color: Theme.tint(Theme.accent, 0.12)
                visible: card.iconName !== ""

                AppIcon {
                    anchors.centerIn: parent
                    iconName: card.iconName
                    size: 20
                    color: Theme.accent
                    Accessible.ignored: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                Label {
                    id: titleLabel
                    Layout.fillWidth: true
                    color: Theme.text
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                Label {
                    id: descriptionLabel
                    Layout.fillWidth: true
                    color: Theme.textDim
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
            }
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 0
        }
    }
}
