// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQml.Models
import QtQuick
import QtQuick.Layouts
import Kestrova

// The window's one screen: the sidebar and the pages, the transfer card over both while it
// follows a transfer, the question the user is asked and the notices at the bottom. One backdrop
// at a time: the card steps aside while a question is asked or the browser share is shown, and
// the share's view while a question is asked.
Item {
    id: home

    required property StateScope scope
    required property Desktop desktop

    property int selectedIndex: 0
    readonly property TransferNotifier transfer: scope.transferProvider
    readonly property alias card: transferCard
    readonly property bool transferShown: transferCard.open && consentPrompt.kind === ConsentPrompt.None
                                          && !browserShareView.visible
    property IncomingRequestDialog incomingDialog: null

    function showMessage(text) {
        snackbar.show(text, 4000);
    }

    function showPage(index) {
        selectedIndex = index;
    }

    // A dialog of its own for each transfer request on show, made as it comes and closed when
    // it stops waiting without the user, so a late press can't answer the next one.
    function followIncomingRequest() {
        const asking = consentPrompt.kind === ConsentPrompt.TransferRequest;
        if (incomingDialog && !asking) {
            incomingDialog.close();
            incomingDialog = null;
        }
        if (!incomingDialog && asking) {
            incomingDialog = incomingDialogComponent.createObject(home, {
                request: consentPrompt.request,
                shortage: consentPrompt.shortage,
                prompt: consentPrompt
            });
            incomingDialog.open();
        }
    }

    TransferCard {
        id: transferCard
        objectName: "transferCard"
        transfers: home.transfer.transfers
    }

    ConsentPrompt {
        id: consentPrompt
        objectName: "consentPrompt"
        scope: home.scope
    }

    // The window's keys; out of reach while the transfer card or a dialog holds the window.
    Shortcut {
        sequence: "Ctrl+O"
        enabled: homeContent.enabled
        onActivated: {
            home.showPage(0);
            home.desktop.filePicker.pickFiles();
        }
    }
    // Ctrl+1 to Ctrl+4 follow the sidebar from the top: its pages by their index in the stack.
    Instantiator {
        model: [0, 1, 3, 2]

        Shortcut {
            required property int index
            required property int modelData

            sequence: "Ctrl+" + (index + 1)
            enabled: homeContent.enabled
            onActivated: home.showPage(modelData)
        }
    }

    Connections {
        target: home.desktop.filePicker
        function onOwnDialogRequested(folder, aFolder) {
            chooserDialog.openAt(folder, aFolder);
        }
    }

    Connections {
        target: home.desktop.folderOpener
        function onOpenFailed(path) {
            home.showMessage(qsTr("Could not open the folder %1").arg(path));
        }
    }

    Component.onCompleted: followIncomingRequest()

    Connections {
        target: consentPrompt
        function onQuestionChanged() {
            home.followIncomingRequest();
        }
        function onDeviceListNotStored(reason) {
            //: The reason follows.
            home.showMessage(qsTr("Could not save the device list: ") + reason);
        }
    }

    Connections {
        target: home.scope.networkServicesProvider
        function onListenFailed(reason) {
            //: The reason follows.
            home.showMessage(qsTr("Could not start receive server: ") + reason);
        }
        function onRequestExpired(request) {
            home.showMessage(qsTr("The transfer from %1 was declined: no answer in time.")
                             .arg(request.senderDevice.name));
        }
        function onRequestWithdrawn(request) {
            home.showMessage(qsTr("%1 withdrew the transfer request.").arg(request.senderDevice.name));
        }
        function onRequestRefused(request, reason) {
            home.showMessage(qsTr("The transfer from %1 was declined.").arg(request.senderDevice.name)
                             + " " + reason);
        }
    }

    Component {
        id: incomingDialogComponent

        IncomingRequestDialog {
            objectName: "incomingDialog"
            onClosed: destroy()
        }
    }

    RowLayout {
        id: homeContent
        objectName: "homeContent"
        anchors.fill: parent
        spacing: 0
        // Out of reach of the keyboard too while the transfer card or a file dialog covers it.
        enabled: !home.transferShown && !home.desktop.filePicker.open

        Sidebar {
            objectName: "sidebar"
            Layout.fillHeight: true
            selectedIndex: home.selectedIndex
            runningTransfers: home.transfer.transfers.runningCount
            cardOpen: transferCard.open
            onPageChosen: index => home.showPage(index)
            onTransfersRequested: transferCard.reopen()
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            SettingsProblem {
                objectName: "settingsProblem"
                Layout.fillWidth: true
                Layout.margins: 16
                Layout.bottomMargin: 0
                settings: home.scope.settingsProvider
            }

            StackLayout {
                objectName: "pages"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: home.selectedIndex

                SendScreen {
                    objectName: "sendScreen"
                    scope: home.scope
                    desktop: home.desktop
                    notices: snackbar
                }
                ReceiveScreen {
                    objectName: "receiveScreen"
                    scope: home.scope
                    desktop: home.desktop
                    notices: snackbar
                    receiver: home.scope.networkServicesProvider.receiver
                }
                SettingsScreen {
                    objectName: "settingsScreen"
                    scope: home.scope
                    desktop: home.desktop
                    notices: snackbar
                }
                HistoryScreen {
                    objectName: "historyScreen"
                    scope: home.scope
                    desktop: home.desktop
                    notices: snackbar
                }
            }
        }
    }

    TransferOverlay {
        objectName: "transferOverlay"
        anchors.fill: parent
        visible: home.transferShown
        scope: home.scope
        desktop: home.desktop
        transferCard: home.card
    }

    BrowserShareView {
        id: browserShareView
        objectName: "browserShareView"
        visible: home.scope.browserShareProvider.viewOpen && consentPrompt.kind === ConsentPrompt.None
        share: home.scope.browserShareProvider
        desktop: home.desktop
        notices: snackbar
    }

    BrowserRequestDialog {
        objectName: "browserRequestDialog"
        prompt: consentPrompt
    }

    // The desktop's file dialog is a window of its own; this one takes no input meanwhile.
    Rectangle {
        objectName: "pickerBlocker"
        anchors.fill: parent
        visible: home.desktop.filePicker.open && !chooserDialog.visible
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    FileChooserDialog {
        id: chooserDialog
        objectName: "fileChooserDialog"
        picker: home.desktop.filePicker
    }

    Snackbar {
        id: snackbar
        objectName: "snackbar"
    }
}
