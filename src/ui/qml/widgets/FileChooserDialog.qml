// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// The window's own dialog for picking files, or a folder, where the desktop offers none: one
// folder at a time, folders first; a click on a file picks it or puts it back, a click on a
// folder opens it, and when a folder is wanted "Use This Folder" takes the one shown, whose
// files are listed greyed. A path can be typed or pasted; Enter on a file or a typed file adds
// the picks. Modal; Escape and "Cancel" close it without a pick.
Dialog {
    id: dialog

    // Where the files go once picked; the dialog reports every ending to it once it has faded
    // out, so the keyboard goes back where it was only after the dialog let go of it.
    required property FilePicker picker
    property var outcome: []

    function openAt(folder, aFolder) {
        listing.clearPicks();
        listing.foldersOnly = aFolder;
        listing.folder = folder;
        newFolderRow.visible = false;
        outcome = [];
        open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(720, parent.width - 48)
    height: Math.min(560, parent.height - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 22
    topPadding: 8
    title: listing.foldersOnly ? qsTr("Select a folder") : qsTr("Select files to send")

    onOpened: files.forceActiveFocus()
    onAccepted: outcome = listing.foldersOnly ? [listing.folder] : listing.picked
    onClosed: picker.choose(outcome)

    Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    background: Rectangle {
        radius: 16
        color: Theme.panel
        border.color: Theme.border
    }

    header: Label {
        leftPadding: 22
        topPadding: 22
        text: dialog.title
        color: Theme.text
        font.pixelSize: 19
        font.weight: Font.Black
    }

    FolderListing {
        id: listing
        // A folder just made opens: its name is no longer asked for.
        onFolderChanged: {
            pathField.text = folder;
            if (newFolderRow.visible) {
                newFolderRow.visible = false;
                files.forceActiveFocus();
            }
        }
        onConfirmed: dialog.accept()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            IconButton {
                objectName: "folderUpButton"
                enabled: listing.canGoUp
                iconName: "arrow-right"
                rotation: -90
                hint: qsTr("Up one folder")
                onClicked: listing.goUp()
            }
            AppTextField {
                id: pathField
                objectName: "folderPath"
                Layout.fillWidth: true
                implicitHeight: 38
                font.pixelSize: 14
                Accessible.name: qsTr("Folder or file path")
                onAccepted: listing.openPath(text)
            }
            AppButton {
                objectName: "newFolderButton"
                visible: listing.foldersOnly
                kind: AppButton.Tonal
                text: qsTr("New Folder")
                icon.source: "qrc:/qt/qml/Kestrova/icons/plus.svg"
                onClicked: {
                    newFolderName.text = "";
                    newFolderRow.visible = true;
                    newFolderName.forceActiveFocus();
                }
            }
        }

        RowLayout {
            id: newFolderRow
            objectName: "newFolderRow"
            Layout.fillWidth: true
            visible: false
            spacing: 6

            AppTextField {
                id: newFolderName
                objectName: "newFolderName"
                Layout.fillWidth: true
                implicitHeight: 38
                font.pixelSize: 14
                placeholderText: qsTr("Name of the new folder")
                Accessible.name: placeholderText
                onAccepted: listing.makeFolder(text)
                Keys.onEscapePressed: event => {
                    newFolderRow.visible = false;
                    files.forceActiveFocus();
                }
            }
            AppButton {
                objectName: "createFolderButton"
                enabled: newFolderName.text.trim() !== ""
                text: qsTr("Create")
                onClicked: listing.makeFolder(newFolderName.text)
            }
        }

        Label {
            objectName: "folderProblem"
            Layout.fillWidth: true
            visible: listing.problem !== ""
            text: listing.problem
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.failure
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 10

            // Places a path often starts from, as wide as the widest.
            ColumnLayout {
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignTop
                spacing: 4

                AppButton {
                    objectName: "homeFolderButton"
                    Layout.fillWidth: true
                    kind: AppButton.Plain
                    text: qsTr("Home")
                    icon.source: "qrc:/qt/qml/Kestrova/icons/folder.svg"
                    onClicked: listing.folder = listing.homeFolder
                }
                AppButton {
                    objectName: "downloadsFolderButton"
                    Layout.fillWidth: true
                    kind: AppButton.Plain
                    text: qsTr("Downloads")
                    icon.source: "qrc:/qt/qml/Kestrova/icons/download.svg"
                    onClicked: listing.folder = listing.downloadsFolder
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radius
                color: Theme.panelLow
                border.color: Theme.border

                ListView {
                    id: files
                    objectName: "folderEntries"
                    anchors.fill: parent
                    anchors.margins: 6
                    clip: true
                    model: listing
                    boundsBehavior: Flickable.StopAtBounds
                    keyNavigationEnabled: true
                    highlightMoveDuration: 0
                    Accessible.role: Accessible.List
                    Accessible.name: listing.folder
                    ScrollBar.vertical: AppScrollBar {
                        id: entriesScroll
                    }
                    Keys.onSpacePressed: listing.activate(currentIndex)
                    Keys.onReturnPressed: listing.confirm(currentIndex)
                    Keys.onEnterPressed: listing.confirm(currentIndex)
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Backspace) {
                            listing.goUp();
                            event.accepted = true;
                        }
                    }

                    delegate: ItemDelegate {
                        id: entry

                        required property int index
                        required property string name
                        required property string sizeText
                        required property string iconName
                        required property bool isFolder
                        required property bool picked
                        required property bool available

                        objectName: "folderEntry" + index
                        width: ListView.view.width - (entriesScroll.visible ? entriesScroll.width + 4 : 0)
                        height: 40
                        focusPolicy: Qt.NoFocus
                        enabled: available
                        //: Read out after a file's name when it is picked.
                        Accessible.name: name + (picked ? ", " + qsTr("picked") : "")
                        onClicked: {
                            files.currentIndex = index;
                            listing.activate(index);
                        }

                        background: Rectangle {
                            radius: Theme.smallRadius
                            color: entry.picked ? Theme.tint(Theme.accent, 0.16)
                                                : entry.hovered ? Theme.panel : "transparent"
                            border.width: files.activeFocus && entry.ListView.isCurrentItem ? 1 : 0
                            border.color: Theme.accent
                        }
                        contentItem: RowLayout {
                            spacing: 10

                            AppIcon {
                                iconName: entry.picked ? "check-circle" : entry.iconName
                                size: 20
                                color: !entry.available ? Theme.unselected
                                     : entry.isFolder ? Theme.waiting : Theme.accent
                            }
                            Label {
                                Layout.fillWidth: true
                                text: entry.name
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                color: entry.available ? Theme.text : Theme.unselected
                                font.weight: entry.picked ? Font.DemiBold : Font.Normal
                                Accessible.ignored: true
                            }
                            Label {
                                text: entry.sizeText
                                color: entry.available ? Theme.textDim : Theme.unselected
                                font.pixelSize: 12
                                Accessible.ignored: true
                            }
                        }
                    }
                }

                Label {
                    objectName: "folderEmpty"
                    anchors.centerIn: parent
                    visible: files.count === 0
                    text: qsTr("This folder is empty")
                    color: Theme.textDim
                }
            }
        }
    }

    footer: Pane {
        padding: 22
        topPadding: 4
        background: null

        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: listing.foldersOnly ? qsTr("Open the folder to use, then choose it")
                    : listing.pickedCount > 0 ? qsTr("%1 picked").arg(Format.fileCount(listing.pickedCount))
                                              : qsTr("Click files to pick them")
                color: Theme.textDim
                elide: Text.ElideRight
            }
            AppButton {
                objectName: "cancelPickButton"
                kind: AppButton.Plain
                text: qsTr("Cancel")
                onClicked: dialog.reject()
            }
            AppButton {
                objectName: "addPickedButton"
                enabled: listing.foldersOnly || listing.pickedCount > 0
                text: listing.foldersOnly ? qsTr("Use This Folder")
                    : listing.pickedCount > 1 ? qsTr("Add %1").arg(Format.fileCount(listing.pickedCount))
                                              : qsTr("Add File")
                onClicked: dialog.accept()
            }
        }
    }
}
