<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BeaconCard</name>
    <message>
        <source>Searching IP...</source>
        <translation>IP-Adresse wird gesucht...</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>IP-Adresse kopieren</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>The TCP port this device receives on.</extracomment>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525 • Asking before each transfer</source>
        <translation>Sichtbar über UDP 52525 • Rückfrage vor jeder Übertragung</translation>
    </message>
    <message>
        <source>Not receiving: %1</source>
        <translation>Kein Empfang: %1</translation>
    </message>
    <message>
        <source>Asking before each transfer</source>
        <translation>Rückfrage vor jeder Übertragung</translation>
    </message>
    <message>
        <source>Auto-Accepting transfers</source>
        <translation>Übertragungen werden automatisch angenommen</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525</source>
        <translation>Sichtbar über UDP 52525</translation>
    </message>
</context>
<context>
    <name>BrowserRequestDialog</name>
    <message>
        <source>Browser wants to connect</source>
        <translation>Browser möchte sich verbinden</translation>
    </message>
    <message>
        <source>A browser at %1 wants to connect</source>
        <translation>Ein Browser unter %1 möchte sich verbinden</translation>
    </message>
    <message>
        <source>Once accepted, it can download the files offered on the Send page and send files to this device.</source>
        <translation>Nach der Zustimmung kann er die auf der Seite „Senden“ angebotenen Dateien herunterladen und Dateien an dieses Gerät senden.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once. Accept only a browser whose address you know; the others are asked after this one.</source>
        <translation>Viele Browser möchten sich gleichzeitig verbinden. Nehmen Sie nur einen Browser an, dessen Adresse Sie kennen; für die anderen wird nach diesem nachgefragt.</translation>
    </message>
</context>
<context>
    <name>BrowserShareView</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>Über Browser teilen</translation>
    </message>
    <message>
        <source>Open this link, or scan the code, on a phone or computer on the same network:</source>
        <translation>Öffnen Sie diesen Link oder scannen Sie den Code auf einem Telefon oder Computer im selben Netzwerk:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>No files offered: add files on the Send page to offer them</source>
        <translation>Keine Dateien angeboten: Fügen Sie auf der Seite „Senden“ Dateien hinzu, um sie anzubieten</translation>
    </message>
    <message>
        <source>1 file from the Send page offered for download</source>
        <translation>1 Datei von der Seite „Senden“ zum Herunterladen angeboten</translation>
    </message>
    <message numerus="yes">
        <source>%n files from the Send page offered for download</source>
        <translation>
            <numerusform>%n Datei von der Seite „Senden“ zum Herunterladen angeboten</numerusform>
            <numerusform>%n Dateien von der Seite „Senden“ zum Herunterladen angeboten</numerusform>
        </translation>
    </message>
    <message>
        <source>Each browser is asked about here before it can connect</source>
        <translation>Für jeden Browser wird hier nachgefragt, bevor er sich verbinden kann</translation>
    </message>
    <message>
        <source>1 browser let in</source>
        <translation>1 Browser zugelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n browsers let in</source>
        <translation>
            <numerusform>%n Browser zugelassen</numerusform>
            <numerusform>%n Browser zugelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not start the browser share: %1</source>
        <translation>Die Browserfreigabe konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ConnectByIpDialog</name>
    <message>
        <source>“%1” is not an IP address. Type four numbers separated by dots, such as 192.168.1.20.</source>
        <translation>„%1“ ist keine IP-Adresse. Geben Sie vier durch Punkte getrennte Zahlen ein, etwa 192.168.1.20.</translation>
    </message>
    <message>
        <source>%1 is this device&apos;s own address.</source>
        <translation>%1 ist die eigene Adresse dieses Geräts.</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>Per IP verbinden</translation>
    </message>
    <message>
        <source>Enter the device IP address shown on its Receive screen:</source>
        <translation>Geben Sie die IP-Adresse ein, die das Gerät auf seiner Seite „Empfangen“ zeigt:</translation>
    </message>
    <message>
        <source>e.g. 192.168.100.204</source>
        <translation>z. B. 192.168.100.204</translation>
    </message>
    <message>
        <source>Device IP address</source>
        <translation>IP-Adresse des Geräts</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Select a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Select files to send</source>
        <translation>Dateien zum Senden auswählen</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Read out after a file&apos;s name when it is picked.</extracomment>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Dieser Ordner ist leer</translation>
    </message>
    <message>
        <source>Open the folder to use, then choose it</source>
        <translation>Öffnen Sie den gewünschten Ordner und wählen Sie ihn dann</translation>
    </message>
    <message>
        <source>%1 picked</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Click files to pick them</source>
        <translation>Klicken Sie auf Dateien, um sie auszuwählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Folder or file path</source>
        <translation>Ordner- oder Dateipfad</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Name of the new folder</source>
        <translation>Name des neuen Ordners</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
<context>
    <name>FilesPanel</name>
    <message>
        <source>Click to select files</source>
        <translation>Klicken, um Dateien auszuwählen</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>Jeder Dateityp, jede Größe</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Add more files</source>
        <translation>Weitere Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Received</source>
        <extracomment>How a transfer ended: its files were received, or sent.</extracomment>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Declined: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Von %1</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>An %1</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Hide files</source>
        <extracomment>Buttons that show and hide the transfer&apos;s list of files.</extracomment>
        <translation>Dateien ausblenden</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>and 1 more file</source>
        <extracomment>Under the first files of a long transfer: how many the history does not list.</extracomment>
        <translation>und 1 weitere Datei</translation>
    </message>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>und %n weitere Datei</numerusform>
            <numerusform>und %n weitere Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>accepted automatically (trusted device)</source>
        <translation>automatisch angenommen (vertrauenswürdiges Gerät)</translation>
    </message>
</context>
<context>
    <name>HistoryScreen</name>
    <message>
        <source>Recent Transfers</source>
        <translation>Letzte Übertragungen</translation>
    </message>
    <message>
        <source>The last 200 transfers to and from this device, newest first.</source>
        <translation>Die letzten 200 Übertragungen von und zu diesem Gerät, die neueste zuerst.</translation>
    </message>
    <message>
        <source>No transfers yet. Files you send or receive are listed here.</source>
        <translation>Noch keine Übertragungen. Dateien, die Sie senden oder empfangen, werden hier aufgeführt.</translation>
    </message>
    <message>
        <source>Could not clear the history file: %1</source>
        <translation>Der Verlauf konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear the history?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>The list of past transfers is removed from this device. Received files stay where they are.</source>
        <translation>Die Liste vergangener Übertragungen wird von diesem Gerät entfernt. Empfangene Dateien bleiben, wo sie sind.</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Could not start receive server: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>Empfangsserver konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <source>Could not open the folder %1</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined: no answer in time.</source>
        <translation>Die Übertragung von %1 wurde abgelehnt: keine rechtzeitige Antwort.</translation>
    </message>
    <message>
        <source>%1 withdrew the transfer request.</source>
        <translation>%1 hat die Übertragungsanfrage zurückgezogen.</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined.</source>
        <translation>Die Übertragung von %1 wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>Die Geräteliste konnte nicht gespeichert werden: </translation>
    </message>
</context>
<context>
    <name>IncomingRequestDialog</name>
    <message>
        <source>Incoming Transfer</source>
        <translation>Eingehende Übertragung</translation>
    </message>
    <message>
        <source> wants to send you files:</source>
        <extracomment>Follows the sender&apos;s name, shown just before it in bold.</extracomment>
        <translation> möchte Ihnen Dateien senden:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <translation>Anzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>%1 wants to send you files:</source>
        <extracomment>Read out as one sentence; %1 is the sender&apos;s name.</extracomment>
        <translation>%1 möchte Ihnen Dateien senden:</translation>
    </message>
    <message>
        <source>Always accept from %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>Von %1 immer annehmen</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be this device.</source>
        <translation>Jeder in diesem Netzwerk könnte sich als dieses Gerät ausgeben.</translation>
    </message>
    <message>
        <source>Block %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>%1 blockieren</translation>
    </message>
</context>
<context>
    <name>PeerRow</name>
    <message>
        <source>Last seen %1 s ago</source>
        <translation>Zuletzt vor %1 s gesehen</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReceiveScreen</name>
    <message>
        <source>IP address copied to clipboard</source>
        <translation>IP-Adresse in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Received files go to %1: %2</source>
        <translation>Empfangene Dateien werden in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>Receive Files</source>
        <translation>Dateien empfangen</translation>
    </message>
    <message>
        <source>This device is active and discoverable on your local network</source>
        <translation>Dieses Gerät ist aktiv und in Ihrem lokalen Netzwerk sichtbar</translation>
    </message>
    <message>
        <source>ONLINE &amp; LISTENING</source>
        <translation>EMPFANGSBEREIT</translation>
    </message>
    <message>
        <source>NOT LISTENING</source>
        <translation>NICHT EMPFANGSBEREIT</translation>
    </message>
    <message>
        <source>STARTING</source>
        <translation>WIRD GESTARTET</translation>
    </message>
    <message>
        <source>Kestrova PC</source>
        <extracomment>Shown until the device&apos;s own name is read.</extracomment>
        <translation>Kestrova-PC</translation>
    </message>
    <message>
        <source>Connected Peers</source>
        <translation>In der Nähe</translation>
    </message>
    <message>
        <source>%1 Online</source>
        <extracomment>How many of the devices around are heard now, in a small badge.</extracomment>
        <translation>%1 online</translation>
    </message>
    <message>
        <source>Waiting for nearby devices...</source>
        <translation>Warten auf Geräte in der Nähe...</translation>
    </message>
    <message>
        <source>Open Kestrova on your other phone or laptop</source>
        <translation>Öffnen Sie Kestrova auf Ihrem anderen Telefon oder Laptop</translation>
    </message>
    <message>
        <source>Incoming Save Location</source>
        <translation>Speicherort für empfangene Dateien</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the save location in the file manager.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show the save location in the file manager</source>
        <translation>Speicherort im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>Kein Speicherort für empfangene Dateien: %1</translation>
    </message>
</context>
<context>
    <name>SendScreen</name>
    <message>
        <source>Scanning network for devices...</source>
        <translation>Netzwerk wird nach Geräten durchsucht...</translation>
    </message>
    <message>
        <source>No device answered at %1</source>
        <translation>Kein Gerät hat unter %1 geantwortet</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Dateien senden</translation>
    </message>
    <message>
        <source>Select files and tap a device to send</source>
        <translation>Wählen Sie Dateien aus und klicken Sie auf ein Gerät, um sie zu senden</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <translation>Geräte in der Nähe</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>Per IP verbinden</translation>
    </message>
    <message>
        <source>Rescan network</source>
        <translation>Netzwerk neu durchsuchen</translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation>Netzwerk wird durchsucht...</translation>
    </message>
    <message>
        <source>No devices found yet</source>
        <translation>Noch keine Geräte gefunden</translation>
    </message>
    <message>
        <source>Make sure both devices are on the same Wi-Fi</source>
        <translation>Achten Sie darauf, dass beide Geräte im selben WLAN sind</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the picked files to it.</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Pick Files</source>
        <translation>Dateien wählen</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <extracomment>A short notice; %1 is the receiver&apos;s address.</extracomment>
        <translation>Verbindung mit %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>Send Text</source>
        <translation>Text senden</translation>
    </message>
</context>
<context>
    <name>SendTextDialog</name>
    <message>
        <source>Send Text</source>
        <translation>Text senden</translation>
    </message>
    <message>
        <source>Type or paste a message or a link</source>
        <translation>Nachricht oder Link eingeben oder einfügen</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Zu sendender Text</translation>
    </message>
    <message>
        <source>No device found yet. Make sure both devices are on the same Wi-Fi.</source>
        <translation>Noch kein Gerät gefunden. Achten Sie darauf, dass beide Geräte im selben WLAN sind.</translation>
    </message>
    <message>
        <source>It arrives as a text file. Send it to:</source>
        <translation>Der Text kommt als Textdatei an. Senden an:</translation>
    </message>
    <message>
        <source>Type the text first, then pick the device to send it to.</source>
        <translation>Geben Sie zuerst den Text ein und wählen Sie dann das Gerät, an das er gehen soll.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the text to it.</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsProblem</name>
    <message>
        <source>Kestrova could not read its settings (%1) in %2. This device is not visible to others and does not receive until they can be read: fix or remove that file, then start Kestrova again.</source>
        <translation>Kestrova konnte seine Einstellungen (%1) in %2 nicht lesen. Dieses Gerät ist für andere nicht sichtbar und empfängt nichts, bis sie gelesen werden können: Korrigieren oder entfernen Sie diese Datei und starten Sie Kestrova dann neu.</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Device name updated.</source>
        <translation>Gerätename aktualisiert.</translation>
    </message>
    <message>
        <source>Could not save the device name: </source>
        <translation>Der Gerätename konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Could not save the setting: </source>
        <translation>Die Einstellung konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Could not change starting at login: </source>
        <translation>Der Start bei der Anmeldung konnte nicht geändert werden: </translation>
    </message>
    <message>
        <source>Received files now go to %1</source>
        <translation>Empfangene Dateien werden jetzt in %1 gespeichert</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Customize your device identity and transfer preferences</source>
        <translation>Passen Sie die Identität Ihres Geräts und Ihre Übertragungseinstellungen an</translation>
    </message>
    <message>
        <source>Device Identity</source>
        <translation>Geräteidentität</translation>
    </message>
    <message>
        <source>This name is broadcasted so other devices on Wi-Fi recognize you.</source>
        <translation>Dieser Name wird im Netzwerk bekannt gegeben, damit andere Geräte im WLAN Sie erkennen.</translation>
    </message>
    <message>
        <source>Enter device name</source>
        <translation>Gerätenamen eingeben</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>Name speichern</translation>
    </message>
    <message>
        <source>Transfer Security</source>
        <translation>Übertragungssicherheit</translation>
    </message>
    <message>
        <source>Configure prompt behavior for inbound file connections.</source>
        <translation>Legen Sie fest, ob bei eingehenden Dateien nachgefragt wird.</translation>
    </message>
    <message>
        <source>Ask before receiving</source>
        <translation>Vor dem Empfangen fragen</translation>
    </message>
    <message>
        <source>Show a confirmation prompt with file details before downloading</source>
        <translation>Vor dem Herunterladen eine Bestätigung mit den Dateidetails anzeigen</translation>
    </message>
    <message>
        <source>Maximum send speed</source>
        <translation>Maximale Sendegeschwindigkeit</translation>
    </message>
    <message>
        <source>Limit how fast this device sends files; receiving is never limited.</source>
        <translation>Begrenzt, wie schnell dieses Gerät Dateien sendet; der Empfang wird nie begrenzt.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>Where received files go, and when this device can receive.</source>
        <translation>Wo empfangene Dateien gespeichert werden und wann dieses Gerät empfangen kann.</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Save received files in Downloads/Kestrova again</source>
        <translation>Empfangene Dateien wieder in Downloads/Kestrova speichern</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Choose the folder received files go to</source>
        <translation>Ordner für empfangene Dateien wählen</translation>
    </message>
    <message>
        <source>Keep receiving when the window is closed</source>
        <translation>Bei geschlossenem Fenster weiter empfangen</translation>
    </message>
    <message>
        <source>Kestrova stays ready in the background until you quit it</source>
        <translation>Kestrova bleibt im Hintergrund bereit, bis Sie es beenden</translation>
    </message>
    <message>
        <source>Start Kestrova when I log in</source>
        <translation>Kestrova bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>It starts in the background, ready to receive</source>
        <translation>Es startet im Hintergrund und ist empfangsbereit</translation>
    </message>
    <message>
        <source>Protocol &amp; Connectivity</source>
        <translation>Protokoll &amp; Verbindung</translation>
    </message>
    <message>
        <source>Direct local socket information and verification parameters.</source>
        <translation>Angaben zu den lokalen Verbindungen und zur Prüfung.</translation>
    </message>
    <message>
        <source>Discovery Port</source>
        <translation>Port für die Gerätesuche</translation>
    </message>
    <message>
        <source>52525 (UDP Broadcast)</source>
        <translation>52525 (UDP-Broadcast)</translation>
    </message>
    <message>
        <source>Transfer Port</source>
        <translation>Übertragungsport</translation>
    </message>
    <message>
        <source>52526 (TCP Streaming)</source>
        <translation>52526 (TCP-Datenstrom)</translation>
    </message>
    <message>
        <source>Integrity Check</source>
        <translation>Integritätsprüfung</translation>
    </message>
    <message>
        <source>SHA-256 (In-Flight Stream Checksum)</source>
        <translation>SHA-256 (Prüfsumme während der Übertragung)</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>Puts the save location back to its default folder.</extracomment>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <translation>Die Geräteliste konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Devices whose requests are accepted or declined without asking. You choose them when a device asks to send.</source>
        <translation>Geräte, deren Anfragen ohne Rückfrage angenommen oder abgelehnt werden. Sie legen das fest, wenn ein Gerät etwas senden möchte.</translation>
    </message>
    <message>
        <source>No trusted or blocked devices yet.</source>
        <translation>Noch keine vertrauenswürdigen oder blockierten Geräte.</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Vertrauenswürdig</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be one of these devices.</source>
        <translation>Jeder in diesem Netzwerk könnte sich als eines dieser Geräte ausgeben.</translation>
    </message>
    <message>
        <source>%1  ·  added %2</source>
        <extracomment>A trusted device&apos;s last address and the day it was trusted.</extracomment>
        <translation>%1  ·  hinzugefügt am %2</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>blocked %1</source>
        <extracomment>When the device was blocked.</extracomment>
        <translation>blockiert am %1</translation>
    </message>
    <message>
        <source>1 request declined</source>
        <translation>1 Anfrage abgelehnt</translation>
    </message>
    <message numerus="yes">
        <source>%n requests declined</source>
        <translation>
            <numerusform>%n Anfrage abgelehnt</numerusform>
            <numerusform>%n Anfragen abgelehnt</numerusform>
        </translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Blockierung aufheben</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Browser share on</source>
        <translation>Browserfreigabe aktiv</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>Über Browser teilen</translation>
    </message>
    <message>
        <source>Let a phone or another computer send and receive files in its browser</source>
        <translation>Ein Telefon oder ein anderer Computer kann im Browser Dateien senden und empfangen</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>Sharing over your local network</source>
        <translation>Freigabe in Ihrem lokalen Netzwerk</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <extracomment>Shown after the name of the device that shares: &quot;Shared by Studio workstation&quot;.</extracomment>
        <translation>Geteilt von %1</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>Stands for the sharing device while its name is not known yet.</extracomment>
        <translation>dem Computer</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Warten auf Zustimmung</translation>
    </message>
    <message>
        <source>Accept this browser in Kestrova on %1.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Nehmen Sie diesen Browser in Kestrova auf %1 an.</translation>
    </message>
    <message>
        <source>Not let in</source>
        <translation>Nicht zugelassen</translation>
    </message>
    <message>
        <source>%1 did not let this browser in.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Dieser Browser wurde von %1 nicht zugelassen.</translation>
    </message>
    <message>
        <source>The share is not reachable</source>
        <translation>Die Freigabe ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Kestrova may have stopped sharing.</source>
        <translation>Kestrova hat die Freigabe möglicherweise beendet.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Erneut anfragen</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Dateien von %1</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message>
        <source>No files are offered yet. Pick files on the Send page of Kestrova, then reload this page.</source>
        <translation>Noch werden keine Dateien angeboten. Wählen Sie in Kestrova auf der Seite „Senden“ Dateien aus und laden Sie diese Seite dann neu.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>For screen readers; %1 is a file&apos;s name.</extracomment>
        <translation>%1 herunterladen</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Stands for a file&apos;s type when it is not known.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>The browser did not copy it: select the text and copy it</source>
        <translation>Der Browser hat den Text nicht kopiert: Markieren Sie ihn und kopieren Sie ihn selbst</translation>
    </message>
    <message>
        <source>The text could not be loaded</source>
        <translation>Der Text konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Dateien zu %1 senden</translation>
    </message>
    <message>
        <source>Choose files or drop them here</source>
        <translation>Dateien auswählen oder hier ablegen</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>Jeder Dateityp, jede Größe</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Zu sendender Text</translation>
    </message>
    <message>
        <source>Type or paste a note or a link</source>
        <translation>Notiz oder Link eingeben oder einfügen</translation>
    </message>
    <message>
        <source>Send text</source>
        <translation>Text senden</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Shown for a text being sent until the share names its file.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <source>Stored as %1</source>
        <extracomment>%1 is the name the file was stored under.</extracomment>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <extracomment>%1 is the HTTP status of the answer, such as 403.</extracomment>
        <translation>Abgelehnt (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>The upload stopped</source>
        <translation>Das Hochladen wurde unterbrochen</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Send</source>
        <extracomment>The page for sending files, in the sidebar.</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Receive</source>
        <extracomment>The page for receiving files, in the sidebar.</extracomment>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The page listing past transfers, in the sidebar.</extracomment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>TransferOverlay</name>
    <message>
        <source>1 other transfer running</source>
        <translation>1 weitere Übertragung läuft</translation>
    </message>
    <message numerus="yes">
        <source>%n other transfers running</source>
        <translation>
            <numerusform>%n weitere Übertragung läuft</numerusform>
            <numerusform>%n weitere Übertragungen laufen</numerusform>
        </translation>
    </message>
    <message>
        <source>Show this transfer</source>
        <translation>Diese Übertragung anzeigen</translation>
    </message>
    <message>
        <source>Hide; the transfer goes on</source>
        <translation>Ausblenden; die Übertragung läuft weiter</translation>
    </message>
    <message>
        <source>Receiver is reviewing the incoming transfer request</source>
        <translation>Der Empfänger prüft die Übertragungsanfrage</translation>
    </message>
    <message>
        <source>Establishing direct TCP connection</source>
        <translation>Direkte TCP-Verbindung wird aufgebaut</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>File %1 of %2 • %3</source>
        <translation>Datei %1 von %2 • %3</translation>
    </message>
    <message>
        <source>Preparing file data...</source>
        <translation>Dateien werden vorbereitet...</translation>
    </message>
    <message>
        <source>TRANSFERRED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation>ÜBERTRAGEN</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>SPEED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation>DATENRATE</translation>
    </message>
    <message>
        <source>EST. TIME</source>
        <extracomment>Caption of a tile, in capitals: the estimated time left.</extracomment>
        <translation>RESTZEIT</translation>
    </message>
    <message>
        <source>Cancel Transfer</source>
        <translation>Übertragung abbrechen</translation>
    </message>
    <message>
        <source>Transfer Complete!</source>
        <translation>Übertragung abgeschlossen!</translation>
    </message>
    <message>
        <source>Transfer Cancelled</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>Transfer Declined</source>
        <translation>Übertragung abgelehnt</translation>
    </message>
    <message>
        <source>Transfer Failed</source>
        <translation>Übertragung fehlgeschlagen</translation>
    </message>
    <message>
        <source>All files transferred smoothly with 100% SHA-256 integrity match.</source>
        <translation>Alle Dateien wurden vollständig übertragen, die SHA-256-Prüfung stimmt zu 100 % überein.</translation>
    </message>
    <message>
        <source>No file was kept.</source>
        <translation>Es wurde keine Datei behalten.</translation>
    </message>
    <message>
        <source>The file received before the cancel was kept.</source>
        <translation>Die vor dem Abbruch empfangene Datei wurde behalten.</translation>
    </message>
    <message numerus="yes">
        <source>The %n files received before the cancel were kept.</source>
        <translation>
            <numerusform>Die %n vor dem Abbruch empfangene Datei wurde behalten.</numerusform>
            <numerusform>Die %n vor dem Abbruch empfangenen Dateien wurden behalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>Die Übertragung wurde angehalten.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Waiting for %1...</source>
        <translation>Warten auf %1...</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung mit %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>Receiving from %1</source>
        <translation>Empfang von %1</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>Senden an %1</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
    <message>
        <source>Received text</source>
        <translation>Empfangener Text</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TransfersIndicator</name>
    <message>
        <source>1 transfer running</source>
        <translation>1 Übertragung läuft</translation>
    </message>
    <message numerus="yes">
        <source>%n transfers running</source>
        <translation>
            <numerusform>%n Übertragung läuft</numerusform>
            <numerusform>%n Übertragungen laufen</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>Caption of the sidebar tile that brings back the card of running transfers.</extracomment>
        <translation>Laufend</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Receiving from %1: %2</source>
        <translation>Empfang von %1: %2</translation>
    </message>
    <message>
        <source>Sending to %1: %2</source>
        <translation>Senden an %1: %2</translation>
    </message>
    <message>
        <source>Receiving: asking first</source>
        <translation>Empfang: vorher fragen</translation>
    </message>
    <message>
        <source>Receiving: accepting all</source>
        <translation>Empfang: alles annehmen</translation>
    </message>
    <message>
        <source>Show Kestrova</source>
        <translation>Kestrova anzeigen</translation>
    </message>
    <message>
        <source>Send Files...</source>
        <translation>Dateien senden...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WaitingView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kestrova::BrowserShare</name>
    <message>
        <source>Web browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>No network to share on: this device has no address that nearby devices reach</source>
        <translation>Kein Netzwerk zum Teilen: Dieses Gerät hat keine Adresse, die Geräte in der Nähe erreichen</translation>
    </message>
</context>
<context>
    <name>kestrova::DbusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>kestrova::DiscoveryService</name>
    <message>
        <source>Device (%1)</source>
        <translation>Gerät (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::DownloadLocation</name>
    <message>
        <source>no home folder is set</source>
        <translation>es ist kein persönlicher Ordner festgelegt</translation>
    </message>
    <message>
        <source>%1 is not a full path</source>
        <translation>%1 ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>%1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1, and no private folder to use instead: %2</source>
        <translation>%1, und es gibt keinen privaten Ordner als Ersatz: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FilePicker</name>
    <message>
        <source>Select files to send</source>
        <translation>Dateien zum Senden auswählen</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderListing</name>
    <message>
        <source>There is already something named %1 here.</source>
        <translation>Hier gibt es bereits etwas namens %1.</translation>
    </message>
    <message>
        <source>Could not create %1: you may not add to this folder.</source>
        <translation>%1 konnte nicht erstellt werden: Sie dürfen diesem Ordner nichts hinzufügen.</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Kestrova may not read this folder.</source>
        <translation>Kestrova darf diesen Ordner nicht lesen.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>There is no file or folder %1.</source>
        <translation>Es gibt keine Datei und keinen Ordner %1.</translation>
    </message>
    <message>
        <source>Give the new folder a name.</source>
        <translation>Geben Sie dem neuen Ordner einen Namen.</translation>
    </message>
    <message>
        <source>A folder&apos;s name can&apos;t contain %1.</source>
        <translation>Der Name eines Ordners darf %1 nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>kestrova::Format</name>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::HistoryFile</name>
    <message>
        <source>another Kestrova program is writing it</source>
        <translation>ein anderes Kestrova-Programm schreibt gerade hinein</translation>
    </message>
    <message>
        <source>its lock file %1 can&apos;t be made</source>
        <translation>seine Sperrdatei %1 lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>kestrova::HttpConnection</name>
    <message>
        <source>No data arrived within %1 seconds</source>
        <translation>Innerhalb von %1 Sekunden sind keine Daten angekommen</translation>
    </message>
    <message>
        <source>The browser took nothing for %1 seconds</source>
        <translation>Der Browser hat %1 Sekunden lang nichts abgerufen</translation>
    </message>
    <message>
        <source>The browser closed the connection</source>
        <translation>Der Browser hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>The share stopped</source>
        <translation>Die Freigabe wurde beendet</translation>
    </message>
    <message>
        <source>The connection closed</source>
        <translation>Die Verbindung wurde getrennt</translation>
    </message>
</context>
<context>
    <name>kestrova::IncomingRequestHandler</name>
    <message>
        <source>Nobody answered in time</source>
        <translation>Niemand hat rechtzeitig geantwortet</translation>
    </message>
</context>
<context>
    <name>kestrova::InstanceServer</name>
    <message>
        <source>cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no private folder for the lock could be made</source>
        <translation>für die Sperre konnte kein privater Ordner angelegt werden</translation>
    </message>
</context>
<context>
    <name>kestrova::LoginStart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::NetworkServices</name>
    <message>
        <source>the settings could not be read</source>
        <translation>die Einstellungen konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>kestrova::PickedFiles</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message numerus="yes">
        <source>Only files can be sent: %1 and %n more were left out.</source>
        <translation>
            <numerusform>Nur Dateien können gesendet werden: %1 und %n weiteres wurden ausgelassen.</numerusform>
            <numerusform>Nur Dateien können gesendet werden: %1 und %n weitere wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only files can be sent: %1 were left out.</source>
        <translation>Nur Dateien können gesendet werden: %1 wurden ausgelassen.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Only files can be sent: %1 was left out.</source>
        <translation>Nur Dateien können gesendet werden: %1 wurde ausgelassen.</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceiveSession</name>
    <message>
        <source>The request did not arrive within 30 seconds</source>
        <translation>Die Anfrage ist nicht innerhalb von 30 Sekunden angekommen</translation>
    </message>
    <message>
        <source>No data arrived within 30 seconds</source>
        <translation>Innerhalb von 30 Sekunden sind keine Daten angekommen</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>Bad handshake</source>
        <translation>Ungültiger Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Cannot store a file named &quot;%1&quot;</source>
        <translation>Eine Datei namens „%1“ kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Integrity check failed for </source>
        <translation>Integritätsprüfung fehlgeschlagen für </translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>Kein Speicherort für empfangene Dateien: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceivedFile</name>
    <message>
        <source>Cannot create a file for %1 in %2</source>
        <translation>Für %1 kann in %2 keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot save %1</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2</source>
        <translation>%1 kann nicht als %2 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>kestrova::SendDiskWorker</name>
    <message>
        <source>File does not exist: </source>
        <translation>Datei existiert nicht: </translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 changed since it was picked (%2 bytes then, %3 now)</source>
        <translation>%1 wurde seit der Auswahl geändert (damals %2 Bytes, jetzt %3)</translation>
    </message>
</context>
<context>
    <name>kestrova::SendSession</name>
    <message>
        <source>The receiver took no data for %1 seconds</source>
        <translation>Der Empfänger hat %1 Sekunden lang keine Daten angenommen</translation>
    </message>
    <message>
        <source>No answer from the receiver within %1 seconds</source>
        <translation>Keine Antwort des Empfängers innerhalb von %1 Sekunden</translation>
    </message>
    <message>
        <source>Receiver reported integrity failure: </source>
        <translation>Der Empfänger meldet eine fehlgeschlagene Integritätsprüfung: </translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>Übertragung abgelehnt</translation>
    </message>
    <message>
        <source>%1 did not reply within %2 seconds. Is it on and on this network?</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet. Ist es eingeschaltet und in diesem Netzwerk?</translation>
    </message>
    <message>
        <source>%1 is not answering. Is Kestrova open on it?</source>
        <translation>%1 antwortet nicht. Ist Kestrova dort geöffnet?</translation>
    </message>
    <message>
        <source>No device called %1 was found</source>
        <translation>Es wurde kein Gerät namens %1 gefunden</translation>
    </message>
    <message>
        <source>%1 can&apos;t be reached from here. Is it on the same network?</source>
        <translation>%1 ist von hier aus nicht erreichbar. Ist es im selben Netzwerk?</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time</source>
        <translation>%1 hat nicht rechtzeitig geantwortet</translation>
    </message>
</context>
<context>
    <name>kestrova::SettingsStore</name>
    <message>
        <source>the settings file can&apos;t be accessed</source>
        <translation>auf die Einstellungsdatei kann nicht zugegriffen werden</translation>
    </message>
    <message>
        <source>the settings file is malformed</source>
        <translation>die Einstellungsdatei ist fehlerhaft</translation>
    </message>
    <message>
        <source>a send rate can&apos;t be negative</source>
        <translation>eine Senderate kann nicht negativ sein</translation>
    </message>
</context>
<context>
    <name>kestrova::ShareUpload</name>
    <message>
        <source>The browser sent no file within 30 seconds</source>
        <translation>Der Browser hat innerhalb von 30 Sekunden keine Datei gesendet</translation>
    </message>
</context>
<context>
    <name>kestrova::SpaceCheck</name>
    <message>
        <source>Not enough free space: needs %1, %2 free in %3</source>
        <translation>Nicht genug freier Speicherplatz: %1 benötigt, %2 frei in %3</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>Kein Speicherort für empfangene Dateien: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::TextFiles</name>
    <message>
        <source>Its folder could not be made.</source>
        <translation>Der Ordner für die Datei konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>kestrova::TextSender</name>
    <message>
        <source>The text could not be prepared for sending: %1</source>
        <translation>Der Text konnte nicht zum Senden vorbereitet werden: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Transfer</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>%1 declined the transfer.</source>
        <translation>%1 hat die Übertragung abgelehnt.</translation>
    </message>
    <message>
        <source>%1 declined the transfer. %2</source>
        <translation>%1 hat die Übertragung abgelehnt. %2</translation>
    </message>
    <message>
        <source>An error occurred during transfer.</source>
        <translation>Bei der Übertragung ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferError</name>
    <message>
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Formatfehler</translation>
    </message>
    <message>
        <source>State error</source>
        <translation>Ablauffehler</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>File system error</source>
        <translation>Dateisystemfehler</translation>
    </message>
    <message>
        <source>The transfer stopped: %1 closed the connection</source>
        <translation>Die Übertragung wurde beendet: %1 hat die Verbindung geschlossen</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferProgress</name>
    <message>
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Time left: seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <extracomment>Time left: minutes and seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
</context>
<context>
    <name>kestrova::Window</name>
    <message>
        <source>Sends files directly between devices on the local network.</source>
        <translation>Sendet Dateien direkt zwischen Geräten im lokalen Netzwerk.</translation>
    </message>
    <message>
        <source>Start without showing the window, receiving in the background.</source>
        <translation>Ohne Fenster starten und im Hintergrund empfangen.</translation>
    </message>
    <message>
        <source>Files to send, picked on the Send page.</source>
        <translation>Zu sendende Dateien, ausgewählt auf der Seite „Senden“.</translation>
    </message>
    <message>
        <source>Kestrova is already running.</source>
        <translation>Kestrova läuft bereits.</translation>
    </message>
    <message>
        <source>Kestrova is already running; its window was brought to the front.</source>
        <translation>Kestrova läuft bereits; sein Fenster wurde in den Vordergrund geholt.</translation>
    </message>
    <message>
        <source>Kestrova is already running; the files were added to its window.</source>
        <translation>Kestrova läuft bereits; die Dateien wurden seinem Fenster hinzugefügt.</translation>
    </message>
    <message>
        <source>another Kestrova window is running but did not answer</source>
        <translation>ein anderes Kestrova-Fenster läuft, hat aber nicht geantwortet</translation>
    </message>
    <message>
        <source>%1; another launch will open another window</source>
        <translation>%1; ein weiterer Start öffnet ein weiteres Fenster</translation>
    </message>
</context>
<context>
    <name>kestrova::WindowNotices</name>
    <message>
        <source>%1 wants to send you %2 (%3): %4</source>
        <translation>%1 möchte Ihnen %2 senden (%3): %4</translation>
    </message>
    <message>
        <source>Incoming files</source>
        <translation>Eingehende Dateien</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Dateien empfangen</translation>
    </message>
    <message>
        <source>The files are in %1</source>
        <translation>Die Dateien liegen in %1</translation>
    </message>
    <message>
        <source>Receive failed</source>
        <translation>Empfang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Kestrova keeps receiving in the background</source>
        <translation>Kestrova empfängt im Hintergrund weiter</translation>
    </message>
    <message>
        <source>Its tray icon brings the window back. To quit, choose “Quit” in the tray icon&apos;s menu, or press Ctrl+Q in the window.</source>
        <translation>Über das Symbol im Infobereich kommt das Fenster zurück. Zum Beenden wählen Sie „Beenden“ im Menü des Symbols oder drücken Strg+Q im Fenster.</translation>
    </message>
    <message>
        <source>Start Kestrova again to bring the window back, then press Ctrl+Q in it to quit.</source>
        <translation>Starten Sie Kestrova erneut, um das Fenster zurückzuholen, und drücken Sie dort Strg+Q zum Beenden.</translation>
    </message>
</context>
<context>
    <name>kestrova::cli</name>
    <message>
        <source>cannot read the settings: %1</source>
        <translation>die Einstellungen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>received</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1  %2 (%3) from %4: %5</source>
        <extracomment>A line of the history: when, how many files, their size, the peer, the outcome.</extracomment>
        <translation>%1  %2 (%3) von %4: %5</translation>
    </message>
    <message>
        <source>%1  %2 (%3) to %4: %5</source>
        <translation>%1  %2 (%3) an %4: %5</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>, in %1</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Noch keine Übertragungen.</translation>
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
        <translation>Kestrova im Terminal.

Befehle:
  receive                           Dateien von Geräten in diesem Netzwerk empfangen.
  send --to ADDRESS[:PORT] FILE...  Dateien an ein Gerät senden.
  send --to NAME FILE...            Dateien an das Gerät dieses Namens senden.
  peers                             Die in diesem Netzwerk gefundenen Geräte auflisten.
  share [FILE...]                   Dateien mit Browsern in diesem Netzwerk teilen.
  history                           Die letzten Übertragungen auflisten, neueste zuerst.</translation>
    </message>
    <message>
        <source>Print one JSON object per line for each event.</source>
        <translation>Für jedes Ereignis ein JSON-Objekt pro Zeile ausgeben.</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>ein Befehl wird benötigt</translation>
    </message>
    <message>
        <source>receive takes no files</source>
        <translation>receive nimmt keine Dateien an</translation>
    </message>
    <message>
        <source>--accept and --ask exclude each other</source>
        <translation>--accept und --ask schließen sich gegenseitig aus</translation>
    </message>
    <message>
        <source>send needs --to ADDRESS[:PORT]</source>
        <translation>send benötigt --to ADDRESS[:PORT]</translation>
    </message>
    <message>
        <source>send needs at least one file</source>
        <translation>send benötigt mindestens eine Datei</translation>
    </message>
    <message>
        <source>--max-rate and --no-limit exclude each other</source>
        <translation>--max-rate und --no-limit schließen sich gegenseitig aus</translation>
    </message>
    <message>
        <source>--to needs an address, with a port from 1 to 65535 if any</source>
        <translation>--to benötigt eine Adresse, mit einem Port von 1 bis 65535, falls angegeben</translation>
    </message>
    <message>
        <source>--to needs an address or a device name</source>
        <translation>--to benötigt eine Adresse oder einen Gerätenamen</translation>
    </message>
    <message>
        <source>--max-rate needs a positive number of bytes per second</source>
        <translation>--max-rate benötigt eine positive Anzahl Bytes pro Sekunde</translation>
    </message>
    <message>
        <source>peers takes no arguments</source>
        <translation>peers nimmt keine Argumente an</translation>
    </message>
    <message>
        <source>--timeout needs a positive number of seconds</source>
        <translation>--timeout benötigt eine positive Anzahl Sekunden</translation>
    </message>
    <message>
        <source>history takes no arguments</source>
        <translation>history nimmt keine Argumente an</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options of %1: %2</source>
        <translation>Optionen von %1: %2</translation>
    </message>
    <message>
        <source>Each command takes its own options; COMMAND --help lists them.</source>
        <translation>Jeder Befehl hat eigene Optionen; COMMAND --help listet sie auf.</translation>
    </message>
    <message>
        <source>Ask on the terminal (declined after 25 seconds).</source>
        <translation>Im Terminal nachfragen (nach 25 Sekunden abgelehnt).</translation>
    </message>
    <message>
        <source>Accept every request.</source>
        <translation>Jede Anfrage annehmen.</translation>
    </message>
    <message>
        <source>Store the files in this folder, for this run only.</source>
        <translation>Die Dateien nur bei diesem Aufruf in diesem Ordner speichern.</translation>
    </message>
    <message>
        <source>Exit after the first finished session.</source>
        <translation>Nach der ersten abgeschlossenen Sitzung beenden.</translation>
    </message>
    <message>
        <source>The receiving device, by address or name.</source>
        <translation>Das empfangende Gerät, per Adresse oder Name.</translation>
    </message>
    <message>
        <source>Send at most this many bytes per second.</source>
        <translation>Höchstens so viele Bytes pro Sekunde senden.</translation>
    </message>
    <message>
        <source>Send as fast as the network allows.</source>
        <translation>So schnell senden, wie das Netzwerk es erlaubt.</translation>
    </message>
    <message>
        <source>Exit after this many seconds.</source>
        <translation>Nach so vielen Sekunden beenden.</translation>
    </message>
    <message>
        <source>Also look for a device at this address.</source>
        <translation>Auch unter dieser Adresse nach einem Gerät suchen.</translation>
    </message>
    <message>
        <source>Let every browser in.</source>
        <translation>Jeden Browser zulassen.</translation>
    </message>
    <message>
        <source>Receive files from devices on this network.</source>
        <translation>Dateien von Geräten in diesem Netzwerk empfangen.</translation>
    </message>
    <message>
        <source>Send files to a device, by its address or its name.</source>
        <translation>Dateien an ein Gerät senden, per Adresse oder Name.</translation>
    </message>
    <message>
        <source>List the devices found on this network.</source>
        <translation>Die in diesem Netzwerk gefundenen Geräte auflisten.</translation>
    </message>
    <message>
        <source>Share files with browsers on this network.</source>
        <translation>Dateien mit Browsern in diesem Netzwerk teilen.</translation>
    </message>
    <message>
        <source>List the recent transfers, newest first.</source>
        <translation>Die letzten Übertragungen auflisten, neueste zuerst.</translation>
    </message>
    <message>
        <source>  completion bash|zsh|fish          Print the completion of kestrova-cli for a shell.</source>
        <translation>  completion bash|zsh|fish          Die Vervollständigung von kestrova-cli für eine Shell ausgeben.</translation>
    </message>
    <message>
        <source>receive, send, peers, share, history or completion</source>
        <translation>receive, send, peers, share, history oder completion</translation>
    </message>
    <message>
        <source>Print the completion of kestrova-cli for a shell.</source>
        <translation>Die Vervollständigung von kestrova-cli für eine Shell ausgeben.</translation>
    </message>
    <message>
        <source>completion needs one shell: %1</source>
        <translation>completion braucht genau eine Shell: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::EventPrinter</name>
    <message>
        <source>Receiving as &quot;%1&quot; (%2) on port %3</source>
        <translation>Empfang als „%1“ (%2) auf Port %3</translation>
    </message>
    <message>
        <source>Files are saved in %1</source>
        <translation>Dateien werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>Each request is put to you before anything is received.</source>
        <translation>Jede Anfrage wird Ihnen vorgelegt, bevor etwas empfangen wird.</translation>
    </message>
    <message>
        <source>Every request is accepted at once.</source>
        <translation>Jede Anfrage wird sofort angenommen.</translation>
    </message>
    <message>
        <source>Press Ctrl-C to stop.</source>
        <translation>Zum Beenden Strg-C drücken.</translation>
    </message>
    <message numerus="yes">
        <source>Request from %1 (%2): %n files, %3</source>
        <translation>
            <numerusform>Anfrage von %1 (%2): %n Datei, %3</numerusform>
            <numerusform>Anfrage von %1 (%2): %n Dateien, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Receiving %1 (file %2 of %3, %4)</source>
        <translation>Empfange %1 (Datei %2 von %3, %4)</translation>
    </message>
    <message>
        <source>Sending %1 (file %2 of %3, %4)</source>
        <translation>Sende %1 (Datei %2 von %3, %4)</translation>
    </message>
    <message>
        <source>[%1] %2%  file %3/%4  %5  %6  %7 left</source>
        <extracomment>The live progress line: bar, percentage, file number, name, speed, time left.</extracomment>
        <translation>[%1] %2 %  Datei %3/%4  %5  %6  noch %7</translation>
    </message>
    <message>
        <source>Transfer complete: files saved in %1</source>
        <translation>Übertragung abgeschlossen: Dateien in %1 gespeichert</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Übertragung abgeschlossen.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Beendet.</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>Übertragung abgelehnt</translation>
    </message>
    <message>
        <source>Transfer declined: %1</source>
        <translation>Übertragung abgelehnt: %1</translation>
    </message>
    <message>
        <source>Transfer failed: %1</source>
        <translation>Übertragung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the sender reported a failure</source>
        <translation>der Absender hat einen Fehler gemeldet</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeerLookup</name>
    <message>
        <source>%1 devices are named &quot;%2&quot;: %3</source>
        <translation>%1 Geräte heißen „%2“: %3</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; no device answered within %2 s</source>
        <translation>kein Gerät namens „%1“; kein Gerät hat innerhalb von %2 s geantwortet</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; heard: %2</source>
        <translation>kein Gerät namens „%1“; gefunden: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeersCommand</name>
    <message>
        <source>Looking for devices as &quot;%1&quot;; press Ctrl-C to stop.</source>
        <translation>Suche nach Geräten als „%1“; zum Beenden Strg-C drücken.</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>Keine Geräte gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s):</source>
        <translation>
            <numerusform>%n Gerät:</numerusform>
            <numerusform>%n Geräte:</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3  seen %4 s ago</source>
        <translation>  %1  %2  %3  vor %4 s gesehen</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ReceiveCommand</name>
    <message>
        <source>The sender withdrew the request</source>
        <translation>Der Absender hat die Anfrage zurückgezogen</translation>
    </message>
    <message>
        <source>received files go to %1: %2</source>
        <translation>empfangene Dateien werden in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>cannot listen on port %1: %2</source>
        <translation>Port %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>port %1 is in use by Kestrova (the window is running)</source>
        <translation>Port %1 wird von Kestrova verwendet (das Fenster läuft)</translation>
    </message>
    <message>
        <source>port %1 is already in use</source>
        <translation>Port %1 wird bereits verwendet</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>keine Antwort innerhalb von 25 Sekunden</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::SendCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ShareCommand</name>
    <message>
        <source>cannot share %1: %2</source>
        <translation>%1 kann nicht geteilt werden: %2</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>keine lesbare Datei</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>cannot start the browser share: %1</source>
        <translation>die Browserfreigabe kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Let the browser at %1 in? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>Browser unter %1 zulassen? [y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n file(s) with browsers at %1</source>
        <extracomment>%1 is one address, or two joined by &quot; and &quot;.</extracomment>
        <translation>
            <numerusform>%n Datei wird mit Browsern unter %1 geteilt</numerusform>
            <numerusform>%n Dateien werden mit Browsern unter %1 geteilt</numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Each browser is asked about here first.</source>
        <translation>Für jeden Browser wird hier zuerst nachgefragt.</translation>
    </message>
    <message>
        <source>Every browser is let in (--accept).</source>
        <translation>Jeder Browser wird zugelassen (--accept).</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>keine Antwort innerhalb von 25 Sekunden</translation>
    </message>
    <message>
        <source>The browser at %1 was let in (%2).</source>
        <translation>Der Browser unter %1 wurde zugelassen (%2).</translation>
    </message>
    <message>
        <source>The browser at %1 was turned away (%2).</source>
        <translation>Der Browser unter %1 wurde abgewiesen (%2).</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once: let in only a browser whose address you know.</source>
        <translation>Viele Browser möchten sich gleichzeitig verbinden: Lassen Sie nur einen Browser zu, dessen Adresse Sie kennen.</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalPrompter</name>
    <message>
        <source>%1; it can only be declined.</source>
        <translation>%1; sie kann nur abgelehnt werden.</translation>
    </message>
    <message numerus="yes">
        <source>Accept %n files (%1) from %2? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>
            <numerusform>%n Datei (%1) von %2 annehmen? [y/N] </numerusform>
            <numerusform>%n Dateien (%1) von %2 annehmen? [y/N] </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalQuestion</name>
    <message>
        <source>no terminal input</source>
        <translation>keine Eingabe im Terminal</translation>
    </message>
    <message>
        <source>by you</source>
        <translation>von Ihnen</translation>
    </message>
</context>
<context>
    <name>kestrova::platform</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>%1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 ist für andere Benutzer zugänglich</translation>
    </message>
</context>
<context>
    <name>kestrova::protocol</name>
    <message>
        <source>Invalid frame length</source>
        <translation>Ungültige Nachrichtenlänge</translation>
    </message>
    <message>
        <source>Frame is nested too deeply</source>
        <translation>Nachricht ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>Frame is not valid UTF-8 JSON</source>
        <translation>Nachricht ist kein gültiges UTF-8-JSON</translation>
    </message>
    <message>
        <source>Frame does not hold a JSON object</source>
        <translation>Nachricht enthält kein JSON-Objekt</translation>
    </message>
</context>
</TS>
