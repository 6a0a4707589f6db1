import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// What was sent and received, newest first, kept across runs: with whom, which files, how each
// transfer ended, and where received files are.
Page {
    id: page

    // The page's name for screen readers, and its heading.
    title: qsTr("Recent Transfers")

    required property StateScope scope
    required property Desktop desktop
    // Where the page's short notices go, at the bottom of the window.
    required property Snackbar notices

    readonly property TransferHistory history: scope.transferProvider.history

    background: null
    padding: 32

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            Label {
                objectName: "historyTitle"
                text: page.title
                color: Theme.text
                font.pixelSize: 26
                font.weight: Font.Black
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("The last 200 transfers to and from this device, newest first.")
                wrapMode: Text.Wrap
                color: Theme.textDim
            }
        }

        Label {
            objectName: "historyEmpty"
            Layout.fillWidth: true
            visible: page.history.count === 0
            text: qsTr("No transfers yet. Files you send or receive are listed here.")
            wrapMode: Text.Wrap
            color: Theme.textDim
        }

        ListView {
            objectName: "historyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.history.count > 0
            clip: true
            spacing: 8
            model: page.history
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: HistoryRow {
                width: ListView.view.width
                onOpenFolder: folder => page.desktop.folderOpener.openFolder(folder)
            }
        }
    }
}
