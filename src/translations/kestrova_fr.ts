<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BeaconCard</name>
    <message>
        <source>Searching IP...</source>
        <translation>Recherche de l’adresse IP...</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>Copier l’adresse IP</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>The TCP port this device receives on.</extracomment>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525 • Asking before each transfer</source>
        <translation>Diffusion via UDP 52525 • Confirmation avant chaque transfert</translation>
    </message>
    <message>
        <source>Not receiving: %1</source>
        <translation>Réception impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Asking before each transfer</source>
        <translation>Confirmation avant chaque transfert</translation>
    </message>
    <message>
        <source>Auto-Accepting transfers</source>
        <translation>Transferts acceptés automatiquement</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525</source>
        <translation>Diffusion via UDP 52525</translation>
    </message>
</context>
<context>
    <name>BrowserRequestDialog</name>
    <message>
        <source>Browser wants to connect</source>
        <translation>Un navigateur demande à se connecter</translation>
    </message>
    <message>
        <source>A browser at %1 wants to connect</source>
        <translation>Un navigateur à l’adresse %1 demande à se connecter</translation>
    </message>
    <message>
        <source>Once accepted, it can download the files offered on the Send page and send files to this device.</source>
        <translation>Une fois accepté, il pourra télécharger les fichiers proposés sur la page «&#xa0;Envoyer&#xa0;» et envoyer des fichiers à cet appareil.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once. Accept only a browser whose address you know; the others are asked after this one.</source>
        <translation>De nombreux navigateurs demandent à se connecter en même temps. N’acceptez qu’un navigateur dont vous connaissez l’adresse&#xa0;; les autres vous seront proposés après celui-ci.</translation>
    </message>
</context>
<context>
    <name>BrowserShareView</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Lien copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>Partager via un navigateur</translation>
    </message>
    <message>
        <source>Open this link, or scan the code, on a phone or computer on the same network:</source>
        <translation>Ouvrez ce lien, ou scannez le code, sur un téléphone ou un ordinateur du même réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>No files offered: add files on the Send page to offer them</source>
        <translation>Aucun fichier proposé&#xa0;: ajoutez des fichiers sur la page «&#xa0;Envoyer&#xa0;» pour les proposer</translation>
    </message>
    <message>
        <source>1 file from the Send page offered for download</source>
        <translation>1 fichier de la page «&#xa0;Envoyer&#xa0;» proposé au téléchargement</translation>
    </message>
    <message numerus="yes">
        <source>%n files from the Send page offered for download</source>
        <translation>
            <numerusform>%n fichier de la page «&#xa0;Envoyer&#xa0;» proposé au téléchargement</numerusform>
            <numerusform>%n fichiers de la page «&#xa0;Envoyer&#xa0;» proposés au téléchargement</numerusform>
        </translation>
    </message>
    <message>
        <source>Each browser is asked about here before it can connect</source>
        <translation>Chaque navigateur doit être autorisé ici avant de pouvoir se connecter</translation>
    </message>
    <message>
        <source>1 browser let in</source>
        <translation>1 navigateur autorisé</translation>
    </message>
    <message numerus="yes">
        <source>%n browsers let in</source>
        <translation>
            <numerusform>%n navigateur autorisé</numerusform>
            <numerusform>%n navigateurs autorisés</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not start the browser share: %1</source>
        <translation>Impossible de démarrer le partage web&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ConnectByIpDialog</name>
    <message>
        <source>“%1” is not an IP address. Type four numbers separated by dots, such as 192.168.1.20.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse IP. Saisissez quatre nombres séparés par des points, par exemple 192.168.1.20.</translation>
    </message>
    <message>
        <source>%1 is this device&apos;s own address.</source>
        <translation>%1 est l’adresse de cet appareil.</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>Connexion par IP</translation>
    </message>
    <message>
        <source>Enter the device IP address shown on its Receive screen:</source>
        <translation>Saisissez l’adresse IP affichée par l’appareil sur sa page «&#xa0;Recevoir&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>e.g. 192.168.100.204</source>
        <translation>p. ex. 192.168.100.204</translation>
    </message>
    <message>
        <source>Device IP address</source>
        <translation>Adresse IP de l’appareil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Select a folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Select files to send</source>
        <translation>Sélectionner les fichiers à envoyer</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Read out after a file&apos;s name when it is picked.</extracomment>
        <translation>sélectionné</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Ce dossier est vide</translation>
    </message>
    <message>
        <source>Open the folder to use, then choose it</source>
        <translation>Ouvrez le dossier à utiliser, puis choisissez-le</translation>
    </message>
    <message>
        <source>%1 picked</source>
        <translation>Sélection&#xa0;: %1</translation>
    </message>
    <message>
        <source>Click files to pick them</source>
        <translation>Cliquez sur des fichiers pour les sélectionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Utiliser ce dossier</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter le fichier</translation>
    </message>
    <message>
        <source>Folder or file path</source>
        <translation>Chemin du dossier ou du fichier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Name of the new folder</source>
        <translation>Nom du nouveau dossier</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
</context>
<context>
    <name>FilesPanel</name>
    <message>
        <source>Click to select files</source>
        <translation>Cliquez pour sélectionner des fichiers</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>Tout type de fichier, toute taille</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Add more files</source>
        <translation>Ajouter d’autres fichiers</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Received</source>
        <extracomment>How a transfer ended: its files were received, or sent.</extracomment>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Declined: %1</source>
        <translation>Refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De&#xa0;: %1</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>À&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Hide files</source>
        <extracomment>Buttons that show and hide the transfer&apos;s list of files.</extracomment>
        <translation>Masquer les fichiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>and 1 more file</source>
        <extracomment>Under the first files of a long transfer: how many the history does not list.</extracomment>
        <translation>et 1 autre fichier</translation>
    </message>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>et %n autre fichier</numerusform>
            <numerusform>et %n autres fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>accepted automatically (trusted device)</source>
        <translation>accepté automatiquement (appareil de confiance)</translation>
    </message>
</context>
<context>
    <name>HistoryScreen</name>
    <message>
        <source>Recent Transfers</source>
        <translation>Transferts récents</translation>
    </message>
    <message>
        <source>The last 200 transfers to and from this device, newest first.</source>
        <translation>Les 200 derniers transferts envoyés ou reçus par cet appareil, du plus récent au plus ancien.</translation>
    </message>
    <message>
        <source>No transfers yet. Files you send or receive are listed here.</source>
        <translation>Aucun transfert pour l’instant. Les fichiers que vous envoyez ou recevez apparaissent ici.</translation>
    </message>
    <message>
        <source>Could not clear the history file: %1</source>
        <translation>Impossible d’effacer le fichier de l’historique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Clear the history?</source>
        <translation>Effacer l’historique&#xa0;?</translation>
    </message>
    <message>
        <source>The list of past transfers is removed from this device. Received files stay where they are.</source>
        <translation>La liste des transferts passés est supprimée de cet appareil. Les fichiers reçus restent où ils sont.</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Could not start receive server: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>Impossible de démarrer le serveur de réception&#xa0;: </translation>
    </message>
    <message>
        <source>Could not open the folder %1</source>
        <translation>Impossible d’ouvrir le dossier %1</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined: no answer in time.</source>
        <translation>Le transfert proposé par %1 a été refusé&#xa0;: aucune réponse à temps.</translation>
    </message>
    <message>
        <source>%1 withdrew the transfer request.</source>
        <translation>%1 a retiré sa demande de transfert.</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined.</source>
        <translation>Le transfert proposé par %1 a été refusé.</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>Impossible d’enregistrer la liste des appareils&#xa0;: </translation>
    </message>
</context>
<context>
    <name>IncomingRequestDialog</name>
    <message>
        <source>Incoming Transfer</source>
        <translation>Transfert entrant</translation>
    </message>
    <message>
        <source> wants to send you files:</source>
        <extracomment>Follows the sender&apos;s name, shown just before it in bold.</extracomment>
        <translation> souhaite vous envoyer des fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <translation>Nombre de fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Taille totale&#xa0;:</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>%1 wants to send you files:</source>
        <extracomment>Read out as one sentence; %1 is the sender&apos;s name.</extracomment>
        <translation>%1 veut vous envoyer des fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Always accept from %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>Toujours accepter les envois de %1</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be this device.</source>
        <translation>N’importe qui sur ce réseau pourrait se faire passer pour cet appareil.</translation>
    </message>
    <message>
        <source>Block %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>Bloquer %1</translation>
    </message>
</context>
<context>
    <name>PeerRow</name>
    <message>
        <source>Last seen %1 s ago</source>
        <translation>Vu il y a %1&#xa0;s</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReceiveScreen</name>
    <message>
        <source>IP address copied to clipboard</source>
        <translation>Adresse IP copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Received files go to %1: %2</source>
        <translation>Les fichiers reçus sont enregistrés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Receive Files</source>
        <translation>Recevoir des fichiers</translation>
    </message>
    <message>
        <source>This device is active and discoverable on your local network</source>
        <translation>Cet appareil est actif et visible sur votre réseau local</translation>
    </message>
    <message>
        <source>ONLINE &amp; LISTENING</source>
        <translation>EN LIGNE, À L’ÉCOUTE</translation>
    </message>
    <message>
        <source>NOT LISTENING</source>
        <translation>PAS À L’ÉCOUTE</translation>
    </message>
    <message>
        <source>STARTING</source>
        <translation>DÉMARRAGE</translation>
    </message>
    <message>
        <source>Kestrova PC</source>
        <extracomment>Shown until the device&apos;s own name is read.</extracomment>
        <translation>PC Kestrova</translation>
    </message>
    <message>
        <source>Connected Peers</source>
        <translation>Appareils connectés</translation>
    </message>
    <message>
        <source>%1 Online</source>
        <extracomment>How many of the devices around are heard now, in a small badge.</extracomment>
        <translation>%1 en ligne</translation>
    </message>
    <message>
        <source>Waiting for nearby devices...</source>
        <translation>En attente d’appareils à proximité...</translation>
    </message>
    <message>
        <source>Open Kestrova on your other phone or laptop</source>
        <translation>Ouvrez Kestrova sur votre autre téléphone ou ordinateur portable</translation>
    </message>
    <message>
        <source>Incoming Save Location</source>
        <translation>Emplacement des fichiers reçus</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the save location in the file manager.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show the save location in the file manager</source>
        <translation>Afficher l’emplacement d’enregistrement dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>Aucun emplacement où enregistrer les fichiers reçus&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SendScreen</name>
    <message>
        <source>Scanning network for devices...</source>
        <translation>Recherche d’appareils sur le réseau...</translation>
    </message>
    <message>
        <source>No device answered at %1</source>
        <translation>Aucun appareil n’a répondu à l’adresse %1</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>Select files and tap a device to send</source>
        <translation>Sélectionnez des fichiers, puis cliquez sur un appareil pour les envoyer</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <translation>Appareils à proximité</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>Connexion par IP</translation>
    </message>
    <message>
        <source>Rescan network</source>
        <translation>Relancer la recherche sur le réseau</translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation>Recherche sur le réseau...</translation>
    </message>
    <message>
        <source>No devices found yet</source>
        <translation>Aucun appareil trouvé pour l’instant</translation>
    </message>
    <message>
        <source>Make sure both devices are on the same Wi-Fi</source>
        <translation>Vérifiez que les deux appareils sont sur le même réseau Wi-Fi</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the picked files to it.</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Pick Files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <extracomment>A short notice; %1 is the receiver&apos;s address.</extracomment>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>Send Text</source>
        <translation>Envoyer du texte</translation>
    </message>
</context>
<context>
    <name>SendTextDialog</name>
    <message>
        <source>Send Text</source>
        <translation>Envoyer du texte</translation>
    </message>
    <message>
        <source>Type or paste a message or a link</source>
        <translation>Saisissez ou collez un message ou un lien</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texte à envoyer</translation>
    </message>
    <message>
        <source>No device found yet. Make sure both devices are on the same Wi-Fi.</source>
        <translation>Aucun appareil trouvé pour l’instant. Vérifiez que les deux appareils sont sur le même réseau Wi-Fi.</translation>
    </message>
    <message>
        <source>It arrives as a text file. Send it to:</source>
        <translation>Il arrive sous forme de fichier texte. L’envoyer à&#xa0;:</translation>
    </message>
    <message>
        <source>Type the text first, then pick the device to send it to.</source>
        <translation>Saisissez d’abord le texte, puis choisissez l’appareil auquel l’envoyer.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the text to it.</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsProblem</name>
    <message>
        <source>Kestrova could not read its settings (%1) in %2. This device is not visible to others and does not receive until they can be read: fix or remove that file, then start Kestrova again.</source>
        <translation>Kestrova n’a pas pu lire ses paramètres (%1) dans %2. Cet appareil n’est pas visible par les autres et ne reçoit rien tant qu’ils ne peuvent pas être lus&#xa0;: corrigez ou supprimez ce fichier, puis relancez Kestrova.</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Unlimited</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Device name updated.</source>
        <translation>Nom de l’appareil mis à jour.</translation>
    </message>
    <message>
        <source>Could not save the device name: </source>
        <translation>Impossible d’enregistrer le nom de l’appareil&#xa0;: </translation>
    </message>
    <message>
        <source>Could not save the setting: </source>
        <translation>Impossible d’enregistrer le paramètre&#xa0;: </translation>
    </message>
    <message>
        <source>Could not change starting at login: </source>
        <translation>Impossible de modifier le démarrage à l’ouverture de session&#xa0;: </translation>
    </message>
    <message>
        <source>Received files now go to %1</source>
        <translation>Les fichiers reçus sont désormais enregistrés dans %1</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Customize your device identity and transfer preferences</source>
        <translation>Personnalisez l’identité de votre appareil et vos préférences de transfert</translation>
    </message>
    <message>
        <source>Device Identity</source>
        <translation>Identité de l’appareil</translation>
    </message>
    <message>
        <source>This name is broadcasted so other devices on Wi-Fi recognize you.</source>
        <translation>Ce nom est diffusé pour que les autres appareils du réseau Wi-Fi vous reconnaissent.</translation>
    </message>
    <message>
        <source>Enter device name</source>
        <translation>Saisissez le nom de l’appareil</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l’appareil</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>Enregistrer le nom</translation>
    </message>
    <message>
        <source>Transfer Security</source>
        <translation>Sécurité des transferts</translation>
    </message>
    <message>
        <source>Configure prompt behavior for inbound file connections.</source>
        <translation>Choisissez si une confirmation est demandée pour les fichiers entrants.</translation>
    </message>
    <message>
        <source>Ask before receiving</source>
        <translation>Demander avant de recevoir</translation>
    </message>
    <message>
        <source>Show a confirmation prompt with file details before downloading</source>
        <translation>Afficher une demande de confirmation avec le détail des fichiers avant de les recevoir</translation>
    </message>
    <message>
        <source>Maximum send speed</source>
        <translation>Vitesse d’envoi maximale</translation>
    </message>
    <message>
        <source>Limit how fast this device sends files; receiving is never limited.</source>
        <translation>Limite la vitesse à laquelle cet appareil envoie des fichiers&#xa0;; la réception n’est jamais limitée.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Where received files go, and when this device can receive.</source>
        <translation>Où les fichiers reçus sont enregistrés, et quand cet appareil peut recevoir.</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Emplacement d’enregistrement</translation>
    </message>
    <message>
        <source>Save received files in Downloads/Kestrova again</source>
        <translation>Enregistrer à nouveau les fichiers reçus dans Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Choose the folder received files go to</source>
        <translation>Choisir le dossier où enregistrer les fichiers reçus</translation>
    </message>
    <message>
        <source>Keep receiving when the window is closed</source>
        <translation>Continuer à recevoir quand la fenêtre est fermée</translation>
    </message>
    <message>
        <source>Kestrova stays ready in the background until you quit it</source>
        <translation>Kestrova reste prêt en arrière-plan jusqu’à ce que vous le quittiez</translation>
    </message>
    <message>
        <source>Start Kestrova when I log in</source>
        <translation>Démarrer Kestrova à l’ouverture de session</translation>
    </message>
    <message>
        <source>It starts in the background, ready to receive</source>
        <translation>Il démarre en arrière-plan, prêt à recevoir</translation>
    </message>
    <message>
        <source>Protocol &amp; Connectivity</source>
        <translation>Protocole et connectivité</translation>
    </message>
    <message>
        <source>Direct local socket information and verification parameters.</source>
        <translation>Informations sur les connexions locales directes et paramètres de vérification.</translation>
    </message>
    <message>
        <source>Discovery Port</source>
        <translation>Port de découverte</translation>
    </message>
    <message>
        <source>52525 (UDP Broadcast)</source>
        <translation>52525 (diffusion UDP)</translation>
    </message>
    <message>
        <source>Transfer Port</source>
        <translation>Port de transfert</translation>
    </message>
    <message>
        <source>52526 (TCP Streaming)</source>
        <translation>52526 (flux TCP)</translation>
    </message>
    <message>
        <source>Integrity Check</source>
        <translation>Contrôle d’intégrité</translation>
    </message>
    <message>
        <source>SHA-256 (In-Flight Stream Checksum)</source>
        <translation>SHA-256 (somme de contrôle pendant le transfert)</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Identifiant de l’appareil</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>Puts the save location back to its default folder.</extracomment>
        <translation>Utiliser le dossier par défaut</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <translation>Impossible d’enregistrer la liste des appareils&#xa0;: </translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Devices whose requests are accepted or declined without asking. You choose them when a device asks to send.</source>
        <translation>Appareils dont les demandes sont acceptées ou refusées sans confirmation. Vous les choisissez quand un appareil demande à envoyer quelque chose.</translation>
    </message>
    <message>
        <source>No trusted or blocked devices yet.</source>
        <translation>Aucun appareil de confiance ou bloqué pour l’instant.</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>De confiance</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be one of these devices.</source>
        <translation>N’importe qui sur ce réseau pourrait se faire passer pour l’un de ces appareils.</translation>
    </message>
    <message>
        <source>%1  ·  added %2</source>
        <extracomment>A trusted device&apos;s last address and the day it was trusted.</extracomment>
        <translation>%1  ·  ajouté le %2</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqués</translation>
    </message>
    <message>
        <source>blocked %1</source>
        <extracomment>When the device was blocked.</extracomment>
        <translation>bloqué le %1</translation>
    </message>
    <message>
        <source>1 request declined</source>
        <translation>1 demande refusée</translation>
    </message>
    <message numerus="yes">
        <source>%n requests declined</source>
        <translation>
            <numerusform>%n demande refusée</numerusform>
            <numerusform>%n demandes refusées</numerusform>
        </translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Débloquer</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Browser share on</source>
        <translation>Partage web actif</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>Partage web</translation>
    </message>
    <message>
        <source>Let a phone or another computer send and receive files in its browser</source>
        <translation>Permettre à un téléphone ou à un autre ordinateur d’envoyer et de recevoir des fichiers dans son navigateur</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>Sharing over your local network</source>
        <translation>Partage sur votre réseau local</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <extracomment>Shown after the name of the device that shares: &quot;Shared by Studio workstation&quot;.</extracomment>
        <translation>Partagé par %1</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>Stands for the sharing device while its name is not known yet.</extracomment>
        <translation>l’ordinateur</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>En attente d’autorisation</translation>
    </message>
    <message>
        <source>Accept this browser in Kestrova on %1.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Acceptez ce navigateur dans Kestrova sur %1.</translation>
    </message>
    <message>
        <source>Not let in</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>%1 did not let this browser in.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Ce navigateur n’a pas été autorisé par %1.</translation>
    </message>
    <message>
        <source>The share is not reachable</source>
        <translation>Le partage est injoignable</translation>
    </message>
    <message>
        <source>Kestrova may have stopped sharing.</source>
        <translation>Kestrova a peut-être arrêté le partage.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Redemander</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Fichiers de %1</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Tout télécharger</translation>
    </message>
    <message>
        <source>No files are offered yet. Pick files on the Send page of Kestrova, then reload this page.</source>
        <translation>Aucun fichier n’est encore proposé. Choisissez des fichiers sur la page «&#xa0;Envoyer&#xa0;» de Kestrova, puis rechargez cette page.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>For screen readers; %1 is a file&apos;s name.</extracomment>
        <translation>Télécharger %1</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Stands for a file&apos;s type when it is not known.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>The browser did not copy it: select the text and copy it</source>
        <translation>Le navigateur ne l’a pas copié&#xa0;: sélectionnez le texte et copiez-le</translation>
    </message>
    <message>
        <source>The text could not be loaded</source>
        <translation>Le texte n’a pas pu être chargé</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Envoyer des fichiers à %1</translation>
    </message>
    <message>
        <source>Choose files or drop them here</source>
        <translation>Choisissez des fichiers ou déposez-les ici</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>Tout type de fichier, toute taille</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texte à envoyer</translation>
    </message>
    <message>
        <source>Type or paste a note or a link</source>
        <translation>Saisissez ou collez une note ou un lien</translation>
    </message>
    <message>
        <source>Send text</source>
        <translation>Envoyer le texte</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Shown for a text being sent until the share names its file.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Stored as %1</source>
        <extracomment>%1 is the name the file was stored under.</extracomment>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <extracomment>%1 is the HTTP status of the answer, such as 403.</extracomment>
        <translation>Refusé (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>The upload stopped</source>
        <translation>L’envoi s’est arrêté</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Non envoyé</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Send</source>
        <extracomment>The page for sending files, in the sidebar.</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Receive</source>
        <extracomment>The page for receiving files, in the sidebar.</extracomment>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The page listing past transfers, in the sidebar.</extracomment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>TransferOverlay</name>
    <message>
        <source>1 other transfer running</source>
        <translation>1 autre transfert en cours</translation>
    </message>
    <message numerus="yes">
        <source>%n other transfers running</source>
        <translation>
            <numerusform>%n autre transfert en cours</numerusform>
            <numerusform>%n autres transferts en cours</numerusform>
        </translation>
    </message>
    <message>
        <source>Show this transfer</source>
        <translation>Afficher ce transfert</translation>
    </message>
    <message>
        <source>Hide; the transfer goes on</source>
        <translation>Masquer&#xa0;; le transfert continue</translation>
    </message>
    <message>
        <source>Receiver is reviewing the incoming transfer request</source>
        <translation>Le destinataire examine la demande de transfert</translation>
    </message>
    <message>
        <source>Establishing direct TCP connection</source>
        <translation>Établissement de la connexion TCP directe</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>File %1 of %2 • %3</source>
        <translation>Fichier %1 sur %2 • %3</translation>
    </message>
    <message>
        <source>Preparing file data...</source>
        <translation>Préparation des fichiers...</translation>
    </message>
    <message>
        <source>TRANSFERRED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation>TRANSFÉRÉ</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>SPEED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>EST. TIME</source>
        <extracomment>Caption of a tile, in capitals: the estimated time left.</extracomment>
        <translation>TEMPS RESTANT</translation>
    </message>
    <message>
        <source>Cancel Transfer</source>
        <translation>Annuler le transfert</translation>
    </message>
    <message>
        <source>Transfer Complete!</source>
        <translation>Transfert terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Transfer Cancelled</source>
        <translation>Transfert annulé</translation>
    </message>
    <message>
        <source>Transfer Declined</source>
        <translation>Transfert refusé</translation>
    </message>
    <message>
        <source>Transfer Failed</source>
        <translation>Échec du transfert</translation>
    </message>
    <message>
        <source>All files transferred smoothly with 100% SHA-256 integrity match.</source>
        <translation>Tous les fichiers ont été transférés sans erreur, intégrité SHA-256 vérifiée à 100&#xa0;%.</translation>
    </message>
    <message>
        <source>No file was kept.</source>
        <translation>Aucun fichier n’a été conservé.</translation>
    </message>
    <message>
        <source>The file received before the cancel was kept.</source>
        <translation>Le fichier reçu avant l’annulation a été conservé.</translation>
    </message>
    <message numerus="yes">
        <source>The %n files received before the cancel were kept.</source>
        <translation>
            <numerusform>%n fichier reçu avant l’annulation a été conservé.</numerusform>
            <numerusform>Les %n fichiers reçus avant l’annulation ont été conservés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>Le transfert a été interrompu.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Waiting for %1...</source>
        <translation>En attente de %1...</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>Receiving from %1</source>
        <translation>Réception depuis %1</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>Envoi à %1</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <source>Received text</source>
        <translation>Texte reçu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>TransfersIndicator</name>
    <message>
        <source>1 transfer running</source>
        <translation>1 transfert en cours</translation>
    </message>
    <message numerus="yes">
        <source>%n transfers running</source>
        <translation>
            <numerusform>%n transfert en cours</numerusform>
            <numerusform>%n transferts en cours</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>Caption of the sidebar tile that brings back the card of running transfers.</extracomment>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Receiving from %1: %2</source>
        <translation>Réception depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Sending to %1: %2</source>
        <translation>Envoi vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Receiving: asking first</source>
        <translation>Réception&#xa0;: confirmation demandée</translation>
    </message>
    <message>
        <source>Receiving: accepting all</source>
        <translation>Réception&#xa0;: tout est accepté</translation>
    </message>
    <message>
        <source>Show Kestrova</source>
        <translation>Afficher Kestrova</translation>
    </message>
    <message>
        <source>Send Files...</source>
        <translation>Envoyer des fichiers...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>WaitingView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kestrova::BrowserShare</name>
    <message>
        <source>Web browser</source>
        <translation>Navigateur web</translation>
    </message>
    <message>
        <source>No network to share on: this device has no address that nearby devices reach</source>
        <translation>Aucun réseau sur lequel partager&#xa0;: cet appareil n’a aucune adresse joignable par les appareils à proximité</translation>
    </message>
</context>
<context>
    <name>kestrova::DbusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>kestrova::DiscoveryService</name>
    <message>
        <source>Device (%1)</source>
        <translation>Appareil (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::DownloadLocation</name>
    <message>
        <source>no home folder is set</source>
        <translation>aucun dossier personnel n’est défini</translation>
    </message>
    <message>
        <source>%1 is not a full path</source>
        <translation>%1 n’est pas un chemin complet</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>%1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>%1, and no private folder to use instead: %2</source>
        <translation>%1, et aucun dossier privé n’est disponible à la place&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FilePicker</name>
    <message>
        <source>Select files to send</source>
        <translation>Sélectionner les fichiers à envoyer</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderListing</name>
    <message>
        <source>There is already something named %1 here.</source>
        <translation>Il existe déjà un élément nommé %1 ici.</translation>
    </message>
    <message>
        <source>Could not create %1: you may not add to this folder.</source>
        <translation>Impossible de créer %1&#xa0;: vous ne pouvez rien ajouter à ce dossier.</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Kestrova may not read this folder.</source>
        <translation>Kestrova n’a pas le droit de lire ce dossier.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>There is no file or folder %1.</source>
        <translation>Il n’existe aucun fichier ni dossier %1.</translation>
    </message>
    <message>
        <source>Give the new folder a name.</source>
        <translation>Donnez un nom au nouveau dossier.</translation>
    </message>
    <message>
        <source>A folder&apos;s name can&apos;t contain %1.</source>
        <translation>Le nom d’un dossier ne peut pas contenir %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::Format</name>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::HistoryFile</name>
    <message>
        <source>another Kestrova program is writing it</source>
        <translation>un autre programme Kestrova est en train d’y écrire</translation>
    </message>
    <message>
        <source>its lock file %1 can&apos;t be made</source>
        <translation>son fichier de verrou %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>kestrova::HttpConnection</name>
    <message>
        <source>No data arrived within %1 seconds</source>
        <translation>Aucune donnée reçue dans les %1 secondes</translation>
    </message>
    <message>
        <source>The browser took nothing for %1 seconds</source>
        <translation>Le navigateur n’a rien récupéré pendant %1 secondes</translation>
    </message>
    <message>
        <source>The browser closed the connection</source>
        <translation>Le navigateur a fermé la connexion</translation>
    </message>
    <message>
        <source>The share stopped</source>
        <translation>Le partage s’est arrêté</translation>
    </message>
    <message>
        <source>The connection closed</source>
        <translation>La connexion a été fermée</translation>
    </message>
</context>
<context>
    <name>kestrova::IncomingRequestHandler</name>
    <message>
        <source>Nobody answered in time</source>
        <translation>Personne n’a répondu à temps</translation>
    </message>
</context>
<context>
    <name>kestrova::InstanceServer</name>
    <message>
        <source>cannot create %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>no private folder for the lock could be made</source>
        <translation>impossible de créer un dossier privé pour le verrou</translation>
    </message>
</context>
<context>
    <name>kestrova::LoginStart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::NetworkServices</name>
    <message>
        <source>the settings could not be read</source>
        <translation>les paramètres n’ont pas pu être lus</translation>
    </message>
</context>
<context>
    <name>kestrova::PickedFiles</name>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Only files can be sent: %1 and %n more were left out.</source>
        <translation>
            <numerusform>Seuls des fichiers peuvent être envoyés&#xa0;: %1 et %n autre ont été laissés de côté.</numerusform>
            <numerusform>Seuls des fichiers peuvent être envoyés&#xa0;: %1 et %n autres ont été laissés de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only files can be sent: %1 were left out.</source>
        <translation>Seuls des fichiers peuvent être envoyés&#xa0;: %1 ont été laissés de côté.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Only files can be sent: %1 was left out.</source>
        <translation>Seuls des fichiers peuvent être envoyés&#xa0;: %1 a été laissé de côté.</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceiveSession</name>
    <message>
        <source>The request did not arrive within 30 seconds</source>
        <translation>La demande n’est pas arrivée dans les 30 secondes</translation>
    </message>
    <message>
        <source>No data arrived within 30 seconds</source>
        <translation>Aucune donnée reçue dans les 30 secondes</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>Bad handshake</source>
        <translation>Négociation de connexion invalide</translation>
    </message>
    <message>
        <source>Cannot store a file named &quot;%1&quot;</source>
        <translation>Impossible d’enregistrer un fichier nommé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Integrity check failed for </source>
        <translation>Échec du contrôle d’intégrité pour </translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>Aucun emplacement où enregistrer les fichiers reçus&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceivedFile</name>
    <message>
        <source>Cannot create a file for %1 in %2</source>
        <translation>Impossible de créer un fichier pour %1 dans %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>Cannot save %1</source>
        <translation>Impossible d’enregistrer %1</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2</source>
        <translation>Impossible d’enregistrer %1 sous %2</translation>
    </message>
</context>
<context>
    <name>kestrova::SendDiskWorker</name>
    <message>
        <source>File does not exist: </source>
        <translation>Le fichier n’existe pas&#xa0;: </translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 changed since it was picked (%2 bytes then, %3 now)</source>
        <translation>%1 a été modifié depuis sa sélection (%2 octets alors, %3 maintenant)</translation>
    </message>
</context>
<context>
    <name>kestrova::SendSession</name>
    <message>
        <source>The receiver took no data for %1 seconds</source>
        <translation>Le destinataire n’a accepté aucune donnée pendant %1 secondes</translation>
    </message>
    <message>
        <source>No answer from the receiver within %1 seconds</source>
        <translation>Aucune réponse du destinataire dans les %1 secondes</translation>
    </message>
    <message>
        <source>Receiver reported integrity failure: </source>
        <translation>Le destinataire a signalé un échec du contrôle d’intégrité&#xa0;: </translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>Transfert refusé</translation>
    </message>
    <message>
        <source>%1 did not reply within %2 seconds. Is it on and on this network?</source>
        <translation>%1 n’a pas répondu en %2 secondes. Est-il allumé et sur ce réseau&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is not answering. Is Kestrova open on it?</source>
        <translation>%1 ne répond pas. Kestrova y est-il ouvert&#xa0;?</translation>
    </message>
    <message>
        <source>No device called %1 was found</source>
        <translation>Aucun appareil nommé %1 n’a été trouvé</translation>
    </message>
    <message>
        <source>%1 can&apos;t be reached from here. Is it on the same network?</source>
        <translation>%1 est injoignable d’ici. Est-il sur le même réseau&#xa0;?</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time</source>
        <translation>%1 n’a pas répondu à temps</translation>
    </message>
</context>
<context>
    <name>kestrova::SettingsStore</name>
    <message>
        <source>the settings file can&apos;t be accessed</source>
        <translation>le fichier de paramètres est inaccessible</translation>
    </message>
    <message>
        <source>the settings file is malformed</source>
        <translation>le fichier de paramètres est mal formé</translation>
    </message>
    <message>
        <source>a send rate can&apos;t be negative</source>
        <translation>une vitesse d’envoi ne peut pas être négative</translation>
    </message>
</context>
<context>
    <name>kestrova::ShareUpload</name>
    <message>
        <source>The browser sent no file within 30 seconds</source>
        <translation>Le navigateur n’a envoyé aucun fichier dans les 30 secondes</translation>
    </message>
</context>
<context>
    <name>kestrova::SpaceCheck</name>
    <message>
        <source>Not enough free space: needs %1, %2 free in %3</source>
        <translation>Espace libre insuffisant&#xa0;: %1 nécessaires, %2 disponibles dans %3</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>Aucun emplacement où enregistrer les fichiers reçus&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::TextFiles</name>
    <message>
        <source>Its folder could not be made.</source>
        <translation>Le dossier du fichier n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>kestrova::TextSender</name>
    <message>
        <source>The text could not be prepared for sending: %1</source>
        <translation>Le texte n’a pas pu être préparé pour l’envoi&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::Transfer</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 declined the transfer.</source>
        <translation>%1 a refusé le transfert.</translation>
    </message>
    <message>
        <source>%1 declined the transfer. %2</source>
        <translation>%1 a refusé le transfert. %2</translation>
    </message>
    <message>
        <source>An error occurred during transfer.</source>
        <translation>Une erreur s’est produite pendant le transfert.</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferError</name>
    <message>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Erreur de format</translation>
    </message>
    <message>
        <source>State error</source>
        <translation>Erreur d’état</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>File system error</source>
        <translation>Erreur du système de fichiers</translation>
    </message>
    <message>
        <source>The transfer stopped: %1 closed the connection</source>
        <translation>Le transfert s’est arrêté&#xa0;: %1 a fermé la connexion</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferProgress</name>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Time left: seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <extracomment>Time left: minutes and seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
</context>
<context>
    <name>kestrova::Window</name>
    <message>
        <source>Sends files directly between devices on the local network.</source>
        <translation>Envoie des fichiers directement entre les appareils du réseau local.</translation>
    </message>
    <message>
        <source>Start without showing the window, receiving in the background.</source>
        <translation>Démarrer sans afficher la fenêtre, en recevant en arrière-plan.</translation>
    </message>
    <message>
        <source>Files to send, picked on the Send page.</source>
        <translation>Fichiers à envoyer, sélectionnés sur la page «&#xa0;Envoyer&#xa0;».</translation>
    </message>
    <message>
        <source>Kestrova is already running.</source>
        <translation>Kestrova est déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>Kestrova is already running; its window was brought to the front.</source>
        <translation>Kestrova est déjà en cours d’exécution&#xa0;; sa fenêtre a été mise au premier plan.</translation>
    </message>
    <message>
        <source>Kestrova is already running; the files were added to its window.</source>
        <translation>Kestrova est déjà en cours d’exécution&#xa0;; les fichiers ont été ajoutés à sa fenêtre.</translation>
    </message>
    <message>
        <source>another Kestrova window is running but did not answer</source>
        <translation>une autre fenêtre Kestrova est ouverte mais n’a pas répondu</translation>
    </message>
    <message>
        <source>%1; another launch will open another window</source>
        <translation>%1&#xa0;; un nouveau lancement ouvrira une autre fenêtre</translation>
    </message>
</context>
<context>
    <name>kestrova::WindowNotices</name>
    <message>
        <source>%1 wants to send you %2 (%3): %4</source>
        <translation>%1 souhaite vous envoyer %2 (%3)&#xa0;: %4</translation>
    </message>
    <message>
        <source>Incoming files</source>
        <translation>Fichiers entrants</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Fichiers reçus</translation>
    </message>
    <message>
        <source>The files are in %1</source>
        <translation>Les fichiers se trouvent dans %1</translation>
    </message>
    <message>
        <source>Receive failed</source>
        <translation>Échec de la réception</translation>
    </message>
    <message>
        <source>Kestrova keeps receiving in the background</source>
        <translation>Kestrova continue de recevoir en arrière-plan</translation>
    </message>
    <message>
        <source>Its tray icon brings the window back. To quit, choose “Quit” in the tray icon&apos;s menu, or press Ctrl+Q in the window.</source>
        <translation>Son icône dans la zone de notification rouvre la fenêtre. Pour quitter, choisissez «&#xa0;Quitter&#xa0;» dans le menu de l’icône ou appuyez sur Ctrl+Q dans la fenêtre.</translation>
    </message>
    <message>
        <source>Start Kestrova again to bring the window back, then press Ctrl+Q in it to quit.</source>
        <translation>Relancez Kestrova pour rouvrir la fenêtre, puis appuyez sur Ctrl+Q pour quitter.</translation>
    </message>
</context>
<context>
    <name>kestrova::cli</name>
    <message>
        <source>cannot read the settings: %1</source>
        <translation>impossible de lire les paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>received</source>
        <translation>reçu</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>%1  %2 (%3) from %4: %5</source>
        <extracomment>A line of the history: when, how many files, their size, the peer, the outcome.</extracomment>
        <translation>%1  %2 (%3) depuis %4&#xa0;: %5</translation>
    </message>
    <message>
        <source>%1  %2 (%3) to %4: %5</source>
        <translation>%1  %2 (%3) vers %4&#xa0;: %5</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>, dans %1</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Aucun transfert pour l’instant.</translation>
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
        <translation>Kestrova depuis le terminal.

Commandes&#xa0;:
  receive                           Recevoir des fichiers des appareils de ce réseau.
  send --to ADDRESS[:PORT] FILE...  Envoyer des fichiers à un appareil.
  send --to NAME FILE...            Envoyer des fichiers à l’appareil portant ce nom.
  peers                             Lister les appareils trouvés sur ce réseau.
  share [FILE...]                   Partager des fichiers avec les navigateurs de ce réseau.
  history                           Lister les transferts récents, du plus récent au plus ancien.</translation>
    </message>
    <message>
        <source>Print one JSON object per line for each event.</source>
        <translation>Afficher un objet JSON par ligne pour chaque événement.</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>une commande est requise</translation>
    </message>
    <message>
        <source>receive takes no files</source>
        <translation>receive n’accepte aucun fichier</translation>
    </message>
    <message>
        <source>--accept and --ask exclude each other</source>
        <translation>--accept et --ask s’excluent mutuellement</translation>
    </message>
    <message>
        <source>send needs --to ADDRESS[:PORT]</source>
        <translation>send nécessite --to ADDRESS[:PORT]</translation>
    </message>
    <message>
        <source>send needs at least one file</source>
        <translation>send nécessite au moins un fichier</translation>
    </message>
    <message>
        <source>--max-rate and --no-limit exclude each other</source>
        <translation>--max-rate et --no-limit s’excluent mutuellement</translation>
    </message>
    <message>
        <source>--to needs an address, with a port from 1 to 65535 if any</source>
        <translation>--to nécessite une adresse, avec éventuellement un port de 1 à 65535</translation>
    </message>
    <message>
        <source>--to needs an address or a device name</source>
        <translation>--to nécessite une adresse ou un nom d’appareil</translation>
    </message>
    <message>
        <source>--max-rate needs a positive number of bytes per second</source>
        <translation>--max-rate nécessite un nombre positif d’octets par seconde</translation>
    </message>
    <message>
        <source>peers takes no arguments</source>
        <translation>peers n’accepte aucun argument</translation>
    </message>
    <message>
        <source>--timeout needs a positive number of seconds</source>
        <translation>--timeout nécessite un nombre positif de secondes</translation>
    </message>
    <message>
        <source>history takes no arguments</source>
        <translation>history n’accepte aucun argument</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>commande inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options of %1: %2</source>
        <translation>Options de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Each command takes its own options; COMMAND --help lists them.</source>
        <translation>Chaque commande a ses propres options&#xa0;; COMMAND --help les affiche.</translation>
    </message>
    <message>
        <source>Ask on the terminal (declined after 25 seconds).</source>
        <translation>Demander dans le terminal (refus après 25 secondes).</translation>
    </message>
    <message>
        <source>Accept every request.</source>
        <translation>Accepter toutes les demandes.</translation>
    </message>
    <message>
        <source>Store the files in this folder, for this run only.</source>
        <translation>Enregistrer les fichiers dans ce dossier, pour cette exécution uniquement.</translation>
    </message>
    <message>
        <source>Exit after the first finished session.</source>
        <translation>Quitter après la première session terminée.</translation>
    </message>
    <message>
        <source>The receiving device, by address or name.</source>
        <translation>L’appareil destinataire, par adresse ou par nom.</translation>
    </message>
    <message>
        <source>Send at most this many bytes per second.</source>
        <translation>Envoyer au plus ce nombre d’octets par seconde.</translation>
    </message>
    <message>
        <source>Send as fast as the network allows.</source>
        <translation>Envoyer aussi vite que le réseau le permet.</translation>
    </message>
    <message>
        <source>Exit after this many seconds.</source>
        <translation>Quitter après ce nombre de secondes.</translation>
    </message>
    <message>
        <source>Also look for a device at this address.</source>
        <translation>Chercher aussi un appareil à cette adresse.</translation>
    </message>
    <message>
        <source>Let every browser in.</source>
        <translation>Autoriser tous les navigateurs.</translation>
    </message>
    <message>
        <source>Receive files from devices on this network.</source>
        <translation>Recevoir des fichiers des appareils de ce réseau.</translation>
    </message>
    <message>
        <source>Send files to a device, by its address or its name.</source>
        <translation>Envoyer des fichiers à un appareil, par son adresse ou son nom.</translation>
    </message>
    <message>
        <source>List the devices found on this network.</source>
        <translation>Lister les appareils trouvés sur ce réseau.</translation>
    </message>
    <message>
        <source>Share files with browsers on this network.</source>
        <translation>Partager des fichiers avec les navigateurs de ce réseau.</translation>
    </message>
    <message>
        <source>List the recent transfers, newest first.</source>
        <translation>Lister les transferts récents, du plus récent au plus ancien.</translation>
    </message>
    <message>
        <source>  completion bash|zsh|fish          Print the completion of kestrova-cli for a shell.</source>
        <translation>  completion bash|zsh|fish          Afficher la complétion de kestrova-cli pour un shell.</translation>
    </message>
    <message>
        <source>receive, send, peers, share, history or completion</source>
        <translation>receive, send, peers, share, history ou completion</translation>
    </message>
    <message>
        <source>Print the completion of kestrova-cli for a shell.</source>
        <translation>Afficher la complétion de kestrova-cli pour un shell.</translation>
    </message>
    <message>
        <source>completion needs one shell: %1</source>
        <translation>completion attend un shell&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::EventPrinter</name>
    <message>
        <source>Receiving as &quot;%1&quot; (%2) on port %3</source>
        <translation>Réception en tant que «&#xa0;%1&#xa0;» (%2) sur le port %3</translation>
    </message>
    <message>
        <source>Files are saved in %1</source>
        <translation>Les fichiers sont enregistrés dans %1</translation>
    </message>
    <message>
        <source>Each request is put to you before anything is received.</source>
        <translation>Chaque demande vous est soumise avant toute réception.</translation>
    </message>
    <message>
        <source>Every request is accepted at once.</source>
        <translation>Toutes les demandes sont acceptées immédiatement.</translation>
    </message>
    <message>
        <source>Press Ctrl-C to stop.</source>
        <translation>Appuyez sur Ctrl-C pour arrêter.</translation>
    </message>
    <message numerus="yes">
        <source>Request from %1 (%2): %n files, %3</source>
        <translation>
            <numerusform>Demande provenant de %1 (%2)&#xa0;: %n fichier, %3</numerusform>
            <numerusform>Demande provenant de %1 (%2)&#xa0;: %n fichiers, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Acceptée</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusée</translation>
    </message>
    <message>
        <source>Receiving %1 (file %2 of %3, %4)</source>
        <translation>Réception&#xa0;: %1 (fichier %2 sur %3, %4)</translation>
    </message>
    <message>
        <source>Sending %1 (file %2 of %3, %4)</source>
        <translation>Envoi&#xa0;: %1 (fichier %2 sur %3, %4)</translation>
    </message>
    <message>
        <source>[%1] %2%  file %3/%4  %5  %6  %7 left</source>
        <extracomment>The live progress line: bar, percentage, file number, name, speed, time left.</extracomment>
        <translation>[%1] %2&#xa0;%  fichier %3/%4  %5  %6  restant&#xa0;: %7</translation>
    </message>
    <message>
        <source>Transfer complete: files saved in %1</source>
        <translation>Transfert terminé&#xa0;: fichiers enregistrés dans %1</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Transfert terminé.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transfert annulé</translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>Transfert refusé</translation>
    </message>
    <message>
        <source>Transfer declined: %1</source>
        <translation>Transfert refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transfer failed: %1</source>
        <translation>Échec du transfert&#xa0;: %1</translation>
    </message>
    <message>
        <source>the sender reported a failure</source>
        <translation>l’expéditeur a signalé un échec</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeerLookup</name>
    <message>
        <source>%1 devices are named &quot;%2&quot;: %3</source>
        <translation>%1 appareils s’appellent «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; no device answered within %2 s</source>
        <translation>aucun appareil nommé «&#xa0;%1&#xa0;»&#xa0;; aucun appareil n’a répondu en %2&#xa0;s</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; heard: %2</source>
        <translation>aucun appareil nommé «&#xa0;%1&#xa0;»&#xa0;; appareils détectés&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeersCommand</name>
    <message>
        <source>Looking for devices as &quot;%1&quot;; press Ctrl-C to stop.</source>
        <translation>Recherche d’appareils en tant que «&#xa0;%1&#xa0;»&#xa0;; appuyez sur Ctrl-C pour arrêter.</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>Aucun appareil trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s):</source>
        <translation>
            <numerusform>%n appareil&#xa0;:</numerusform>
            <numerusform>%n appareils&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3  seen %4 s ago</source>
        <translation>  %1  %2  %3  vu il y a %4&#xa0;s</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ReceiveCommand</name>
    <message>
        <source>The sender withdrew the request</source>
        <translation>L’expéditeur a retiré sa demande</translation>
    </message>
    <message>
        <source>received files go to %1: %2</source>
        <translation>les fichiers reçus sont enregistrés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot listen on port %1: %2</source>
        <translation>impossible d’écouter sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>port %1 is in use by Kestrova (the window is running)</source>
        <translation>le port %1 est utilisé par Kestrova (la fenêtre est ouverte)</translation>
    </message>
    <message>
        <source>port %1 is already in use</source>
        <translation>le port %1 est déjà utilisé</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>aucune réponse dans les 25 secondes</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::SendCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ShareCommand</name>
    <message>
        <source>cannot share %1: %2</source>
        <translation>impossible de partager %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>ce n’est pas un fichier lisible</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>cannot start the browser share: %1</source>
        <translation>impossible de démarrer le partage web&#xa0;: %1</translation>
    </message>
    <message>
        <source>Let the browser at %1 in? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>Autoriser le navigateur à l’adresse %1&#xa0;? [y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n file(s) with browsers at %1</source>
        <extracomment>%1 is one address, or two joined by &quot; and &quot;.</extracomment>
        <translation>
            <numerusform>Partage de %n fichier avec les navigateurs sur %1</numerusform>
            <numerusform>Partage de %n fichiers avec les navigateurs sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Each browser is asked about here first.</source>
        <translation>Chaque navigateur doit d’abord être autorisé ici.</translation>
    </message>
    <message>
        <source>Every browser is let in (--accept).</source>
        <translation>Tous les navigateurs sont autorisés (--accept).</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>aucune réponse dans les 25 secondes</translation>
    </message>
    <message>
        <source>The browser at %1 was let in (%2).</source>
        <translation>Le navigateur à l’adresse %1 a été autorisé (%2).</translation>
    </message>
    <message>
        <source>The browser at %1 was turned away (%2).</source>
        <translation>Le navigateur à l’adresse %1 a été refusé (%2).</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once: let in only a browser whose address you know.</source>
        <translation>De nombreux navigateurs demandent à se connecter en même temps&#xa0;: n’autorisez qu’un navigateur dont vous connaissez l’adresse.</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalPrompter</name>
    <message>
        <source>%1; it can only be declined.</source>
        <translation>%1&#xa0;; la demande ne peut qu’être refusée.</translation>
    </message>
    <message numerus="yes">
        <source>Accept %n files (%1) from %2? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>
            <numerusform>Accepter %n fichier (%1) provenant de %2&#xa0;? [y/N] </numerusform>
            <numerusform>Accepter %n fichiers (%1) provenant de %2&#xa0;? [y/N] </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalQuestion</name>
    <message>
        <source>no terminal input</source>
        <translation>aucune saisie dans le terminal</translation>
    </message>
    <message>
        <source>by you</source>
        <translation>par vous</translation>
    </message>
</context>
<context>
    <name>kestrova::platform</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>%1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 est accessible aux autres utilisateurs</translation>
    </message>
</context>
<context>
    <name>kestrova::protocol</name>
    <message>
        <source>Invalid frame length</source>
        <translation>Longueur de trame invalide</translation>
    </message>
    <message>
        <source>Frame is nested too deeply</source>
        <translation>La trame est imbriquée trop profondément</translation>
    </message>
    <message>
        <source>Frame is not valid UTF-8 JSON</source>
        <translation>La trame n’est pas du JSON UTF-8 valide</translation>
    </message>
    <message>
        <source>Frame does not hold a JSON object</source>
        <translation>La trame ne contient pas d’objet JSON</translation>
    </message>
</context>
</TS>
