pragma ComponentBehavior: Bound

import QtQml.Models
import QtQuick
import QtQuick.Layouts
import Kestrova

// The window's one screen: the sidebar and the pages, the transfer card over both while it
// follows a transfer, the incoming-request dialog and the notices at the bottom. One backdrop at
// a time: the card steps aside while a dialog asks or the browser share is shown.
Item {
    id: home

    required property StateScope scope
    required property Desktop desktop

    property int selectedIndex: 0
    readonly property TransferNotifier transfer: scope.transferProvider
    readonly property bool transferShown: transfer.cardOpen && incomingDialog === null
                                          && !browserRequestDialog.visible && !browserShareView.visible
    property IncomingRequestDialog incomingDialog: null

    function showMessage(text) {
        snackbar.show(text, 4000);
    }

    function showPage(index) {
        selectedIndex = index;
    }

    // The dialog follows the request waiting for an answer: it opens for each one in turn, and
    // closes when its request stops waiting without the user.
    function followIncomingRequest() {
        if (incomingDialog && !transfer.answerPending) {
            incomingDialog.close();
            incomingDialog = null;
        }
        if (!incomingDialog && transfer.answerPending)
            showIncomingDialog(transfer.incomingRequest);
    }

    function showIncomingDialog(request) {
        incomingDialog = incomingDialogComponent.createObject(home, {
            request: request,
            shortage: transfer.incomingShortage,
            transfer: transfer
        });
        incomingDialog.open();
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
        target: home.transfer
        function onIncomingChanged() {
            home.followIncomingRequest();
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
            cardOpen: home.transfer.cardOpen
            onPageChosen: index => home.showPage(index)
            onTransfersRequested: home.transfer.openCard()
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
    }

    // The browser share's view, and its question for each browser; a transfer request's
    // dialog goes first, and the question before the view.
    function followBrowserShare() {
        const share = scope.browserShareProvider;
        const asking = share.consent.answerPending && incomingDialog === null;
        browserRequestDialog.visible = asking;
        browserShareView.visible = share.viewOpen && !asking && incomingDialog === null;
    }

    onIncomingDialogChanged: followBrowserShare()

    Connections {
        target: home.scope.browserShareProvider
        function onViewOpenChanged() {
            home.followBrowserShare();
        }
    }

    Connections {
        target: home.scope.browserShareProvider.consent
        function onQuestionChanged() {
            home.followBrowserShare();
        }
    }

    BrowserShareView {
        id: browserShareView
        objectName: "browserShareView"
        share: home.scope.browserShareProvider
        desktop: home.desktop
        notices: snackbar
    }

    BrowserRequestDialog {
        id: browserRequestDialog
        objectName: "browserRequestDialog"
        consent: home.scope.browserShareProvider.consent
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
