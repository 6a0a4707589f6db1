<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BeaconCard</name>
    <message>
        <source>Searching IP...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>The TCP port this device receives on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525 • Asking before each transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not receiving: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking before each transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Accepting transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserRequestDialog</name>
    <message>
        <source>Browser wants to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A browser at %1 wants to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once accepted, it can download the files offered on the Send page and send files to this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserShareView</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this link, or scan the code, on a phone or computer on the same network:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files offered: add files on the Send page to offer them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file from the Send page offered for download</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files from the Send page offered for download</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Each browser is asked about here before it can connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 browser let in</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n browsers let in</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not start the browser share: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectByIpDialog</name>
    <message>
        <source>“%1” is not an IP address. Type four numbers separated by dots, such as 192.168.1.20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is this device&apos;s own address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the device IP address shown on its Receive screen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 192.168.100.204</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Select a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Read out after a file&apos;s name when it is picked.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder to use, then choose it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click files to pick them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilesPanel</name>
    <message>
        <source>Click to select files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add more files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Received</source>
        <extracomment>How a transfer ended: its files were received, or sent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declined: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide files</source>
        <extracomment>Buttons that show and hide the transfer&apos;s list of files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryScreen</name>
    <message>
        <source>Recent Transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last 200 transfers to and from this device, newest first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transfers yet. Files you send or receive are listed here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>the settings could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start receive server: </source>
        <extracomment>The reason follows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer from %1 was declined: no answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 withdrew the transfer request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer from %1 was declined.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IncomingRequestDialog</name>
    <message>
        <source>Incoming Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> wants to send you files:</source>
        <extracomment>Follows the sender&apos;s name, shown just before it in bold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeerRow</name>
    <message>
        <source>Last seen %1 s ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiveScreen</name>
    <message>
        <source>IP address copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received files go to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device is active and discoverable on your local network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONLINE &amp; LISTENING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT LISTENING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STARTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrova PC</source>
        <extracomment>Shown until the device&apos;s own name is read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected Peers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Online</source>
        <extracomment>How many devices are around, in a small badge.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for nearby devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Kestrova on your other phone or laptop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming Save Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the save location in the file manager.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the save location in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendScreen</name>
    <message>
        <source>Only files can be sent: 1 item was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Only files can be sent: %n items were left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning network for devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device answered at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files and tap a device to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices found yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure both devices are on the same Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the picked files to it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to </source>
        <extracomment>A short notice; the address and &quot;...&quot; follow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsProblem</name>
    <message>
        <source>Kestrova could not read its settings (%1) in %2. This device is not visible to others and does not receive until they can be read: fix or remove that file, then start Kestrova again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>3 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the device name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the setting: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not change starting at login: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received files now go to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize your device identity and transfer preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name is broadcasted so other devices on Wi-Fi recognize you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure prompt behavior for inbound file connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a confirmation prompt with file details before downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum send speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit how fast this device sends files; receiving is never limited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where received files go, and when this device can receive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Puts the save location back to its default folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save received files in Downloads/Kestrova again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder received files go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep receiving when the window is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrova stays ready in the background until you quit it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Kestrova when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It starts in the background, ready to receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol &amp; Connectivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct local socket information and verification parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>52525 (UDP Broadcast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>52526 (TCP Streaming)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrity Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 (In-Flight Stream Checksum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Browser share on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let a phone or another computer send and receive files in its browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Send</source>
        <extracomment>The page for sending files, in the sidebar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <extracomment>The page for receiving files, in the sidebar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The page listing past transfers, in the sidebar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferOverlay</name>
    <message>
        <source>1 other transfer running</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n other transfers running</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Show this transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide; the transfer goes on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Peer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to Peer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver is reviewing the incoming transfer request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishing direct TCP connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 of %2 • %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing file data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSFERRED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EST. TIME</source>
        <extracomment>Caption of a tile, in capitals: the estimated time left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files transferred smoothly with 100% SHA-256 integrity match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file received before the cancel was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %n files received before the cancel were kept.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 declined the transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred during transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransfersIndicator</name>
    <message>
        <source>1 transfer running</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transfers running</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>Caption of the sidebar tile that brings back the card of running transfers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Receiving from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving: asking first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving: accepting all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Kestrova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitingView</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::BrowserShare</name>
    <message>
        <source>Web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network to share on: this device has no address that nearby devices reach</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::DbusNotifier</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::DiscoveryService</name>
    <message>
        <source>Device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::DownloadFolder</name>
    <message>
        <source>no home folder is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::FilePicker</name>
    <message>
        <source>Select files to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::Format</name>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::HttpConnection</name>
    <message>
        <source>No data arrived within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser took nothing for %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::InstanceServer</name>
    <message>
        <source>cannot create %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::LoginStart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::ReceiveSession</name>
    <message>
        <source>The request did not arrive within 30 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data arrived within 30 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender left before the transfer began</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection closed prematurely during file transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad handshake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot store a file named &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrity check failed for </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::ReceivedFile</name>
    <message>
        <source>Cannot create a file for %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1 as %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::SendDiskWorker</name>
    <message>
        <source>File does not exist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed since it was picked (%2 bytes then, %3 now)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::SendSession</name>
    <message>
        <source>No connection within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver took no data for %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the receiver within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection closed during frame read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver reported integrity failure: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::SettingsStore</name>
    <message>
        <source>the settings file can&apos;t be accessed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a send rate can&apos;t be negative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::ShareUpload</name>
    <message>
        <source>The browser sent no file within 30 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::SpaceCheck</name>
    <message>
        <source>Not enough free space: needs %1, %2 free in %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::TransferError</name>
    <message>
        <source>Connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File system error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::TransferProgress</name>
    <message>
        <source>Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Time left: seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <extracomment>Time left: minutes and seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::Window</name>
    <message>
        <source>Sends files directly between devices on the local network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start without showing the window, receiving in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to send, picked on the Send page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrova is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrova is already running; its window was brought to the front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrova is already running; the files were added to its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Kestrova window is running but did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; another launch will open another window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::WindowNotices</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wants to send you %2 (%3): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files are in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::cli</name>
    <message>
        <source>cannot read the settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2 (%3) from %4: %5</source>
        <extracomment>A line of the history: when, how many files, their size, the peer, the outcome.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2 (%3) to %4: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrova from the terminal.

Commands:
  receive                           Receive files from devices on this network.
  send --to ADDRESS[:PORT] FILE...  Send files to a device.
  send --to NAME FILE...            Send files to the device of that name.
  peers                             List the devices found on this network.
  share [FILE...]                   Share files with browsers on this network.
  history                           List the recent transfers, newest first.</source>
        <extracomment>Keep the command names and options; align the descriptions as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive, send, peers, share or history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive: accept every request; share: let every browser in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive, share: ask on the terminal (declined after 25 seconds).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive: store the files in this folder, for this run only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive: exit after the first finished session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send: the receiving device, by address or name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send: at most this many bytes per second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send: as fast as the network allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print one JSON object per line for each event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peers: exit after this many seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peers: also look for a device at this address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive takes no files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--accept and --ask exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send needs --to ADDRESS[:PORT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send needs at least one file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--max-rate and --no-limit exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to needs an address, with a port from 1 to 65535 if any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to needs an address or a device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--max-rate needs a positive number of bytes per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peers takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--timeout needs a positive number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::cli::EventPrinter</name>
    <message>
        <source>Receiving as &quot;%1&quot; (%2) on port %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each request is put to you before anything is received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every request is accepted at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl-C to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Request from %1 (%2): %n files, %3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving %1 (file %2 of %3, %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending %1 (file %2 of %3, %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1] %2%  file %3/%4  %5  %6  %7 left</source>
        <extracomment>The live progress line: bar, percentage, file number, name, speed, time left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer complete: files saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer declined: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sender reported a failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeerLookup</name>
    <message>
        <source>%1 devices are named &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; no device answered within %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; heard: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeersCommand</name>
    <message>
        <source>Looking for devices as &quot;%1&quot;; press Ctrl-C to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n device(s):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3  seen %4 s ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ReceiveCommand</name>
    <message>
        <source>The sender withdrew the request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>received files go to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot listen on port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 is in use by Kestrova (the window is running)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 is already in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::cli::SendCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ShareCommand</name>
    <message>
        <source>cannot share %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start the browser share: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the browser at %1 in? [y/N] </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n file(s) with browsers at %1</source>
        <extracomment>%1 is one address, or two joined by &quot; and &quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each browser is asked about here first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every browser is let in (--accept).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser at %1 was let in (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser at %1 was turned away (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalPrompter</name>
    <message>
        <source>%1; it can only be declined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Accept %n files (%1) from %2? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalQuestion</name>
    <message>
        <source>no terminal input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by you</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrova::protocol</name>
    <message>
        <source>Invalid frame length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame is nested too deeply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame is not valid UTF-8 JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame does not hold a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
