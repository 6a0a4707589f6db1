import QtQuick
import QtQuick.Layouts
import Kestrova

// The window's one screen: the sidebar and the pages, the transfer card over both while it
// follows a transfer, the incoming-request dialog and the notices at the bottom. One backdrop at
// a time: the card steps aside while the dialog asks. Starts the network services once, as
// soon as the settings are loaded.
Item {
    id: home

    required property StateScope scope
    required property Desktop desktop

    property int selectedIndex: 0
    property bool servicesStarted: false
    readonly property TransferNotifier transfer: scope.transferProvider
    readonly property bool transferShown: transfer.cardOpen && incomingDialog === null
    property IncomingRequestDialog incomingDialog: null

    function showMessage(text) {
        snackbar.show(text, 4000);
    }

    function startServicesIfReady() {
        const settings = scope.settingsProvider;
        if (servicesStarted || settings.status !== SettingsNotifier.Loaded)
            return;
        servicesStarted = true;
        const services = scope.networkServicesProvider;
        services.discovery.start(settings.deviceId, settings.deviceName);
        if (!services.server.start())
            showMessage(qsTr("Could not start receive server: ") + services.server.errorString());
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

    Component.onCompleted: {
        startServicesIfReady();
        followIncomingRequest();
    }

    Connections {
        target: home.scope.settingsProvider
        function onSettingsChanged() {
            home.startServicesIfReady();
        }
    }

    Connections {
        target: home.transfer
        function onIncomingChanged() {
            home.followIncomingRequest();
        }
    }

    Connections {
        target: home.servicesStarted ? home.scope.networkServicesProvider : null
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
        objectName: "homeContent"
        anchors.fill: parent
        spacing: 0
        // Out of reach of the keyboard too while the transfer card covers it.
        enabled: !home.transferShown

        Rectangle {
            objectName: "sidebar"
            Layout.fillHeight: true
            Layout.preferredWidth: 72
            color: Theme.sidebar

            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: Theme.sidebarSeparator
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 16
                anchors.bottomMargin: 16
                anchors.rightMargin: 1
                spacing: 8

                Image {
                    objectName: "appIcon"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    Layout.bottomMargin: 16
                    source: "qrc:/qt/qml/Kestrova/app_icon.png"
                    sourceSize.width: 80
                    sourceSize.height: 80
                    smooth: true
                    mipmap: true
                }
                NavItem {
                    objectName: "navSend"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Send")
                    iconName: "upload"
                    selected: home.selectedIndex === 0
                    onClicked: home.selectedIndex = 0
                }
                NavItem {
                    objectName: "navReceive"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Receive")
                    iconName: "download"
                    selected: home.selectedIndex === 1
                    onClicked: home.selectedIndex = 1
                }
                NavItem {
                    objectName: "navHistory"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("History")
                    iconName: "history"
                    selected: home.selectedIndex === 3
                    onClicked: home.selectedIndex = 3
                }
                TransfersIndicator {
                    objectName: "transfersIndicator"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    visible: running > 0 && !home.transfer.cardOpen
                    running: home.transfer.transfers.runningCount
                    onClicked: home.transfer.openCard()
                }
                Item {
                    Layout.fillHeight: true
                }
                NavItem {
                    objectName: "navSettings"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Settings")
                    iconName: "gear"
                    selected: home.selectedIndex === 2
                    onClicked: home.selectedIndex = 2
                }
            }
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

    Snackbar {
        id: snackbar
        objectName: "snackbar"
    }
}
