// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// What was sent and received, newest first, kept across runs: with whom, which files, how each
// transfer ended, and where received files are. The list can be cleared, after a question.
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
    padding: width < 900 ? 24 : 32
    // Beyond this the rows would only spread their contents apart.
    leftPadding: Math.max(padding, (width - 1240) / 2)
    rightPadding: leftPadding

    Connections {
        target: page.history
        function onClearFailed(reason) {
            page.notices.show(qsTr("Could not clear the history file: %1").arg(reason), 6000);
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        PageHeader {
            title: page.title
            titleObjectName: "historyTitle"
            subtitle: qsTr("The last 200 transfers to and from this device, newest first.")

            AppButton {
                objectName: "clearHistoryButton"
                Layout.alignment: Qt.AlignTop
                visible: page.history.count > 0
                kind: AppButton.Outlined
                tone: Theme.failure
                text: qsTr("Clear History")
                icon.source: "qrc:/qt/qml/Kestrova/icons/trash.svg"
                onClicked: clearQuestion.open()
            }
        }

        EmptyState {
            objectName: "historyEmpty"
            visible: page.history.count === 0
            iconName: "history"
            title: qsTr("No transfers yet. Files you send or receive are listed here.")
            titleObjectName: "historyEmptyText"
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

    QuestionDialog {
        id: clearQuestion
        objectName: "clearHistoryQuestion"
        iconName: "trash"
        title: qsTr("Clear the history?")
        text: qsTr("The list of past transfers is removed from this device. Received files stay where they are.")
        confirmText: qsTr("Clear History")
        confirmObjectName: "clearHistoryConfirm"
        dismissObjectName: "clearHistoryCancel"
        onConfirmed: {
            page.history.clear();
            close();
        }
        onDismissed: close()
    }
}
