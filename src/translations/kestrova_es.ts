<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BeaconCard</name>
    <message>
        <source>Searching IP...</source>
        <translation>Buscando la dirección IP...</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>Copiar dirección IP</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>The TCP port this device receives on.</extracomment>
        <translation>Puerto %1</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525 • Asking before each transfer</source>
        <translation>Difundiendo por UDP 52525 • Confirmación antes de cada transferencia</translation>
    </message>
    <message>
        <source>Not receiving: %1</source>
        <translation>Recepción detenida: %1</translation>
    </message>
    <message>
        <source>Asking before each transfer</source>
        <translation>Confirmación antes de cada transferencia</translation>
    </message>
    <message>
        <source>Auto-Accepting transfers</source>
        <translation>Aceptando transferencias automáticamente</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525</source>
        <translation>Difundiendo por UDP 52525</translation>
    </message>
</context>
<context>
    <name>BrowserRequestDialog</name>
    <message>
        <source>Browser wants to connect</source>
        <translation>Un navegador quiere conectarse</translation>
    </message>
    <message>
        <source>A browser at %1 wants to connect</source>
        <translation>Un navegador en %1 quiere conectarse</translation>
    </message>
    <message>
        <source>Once accepted, it can download the files offered on the Send page and send files to this device.</source>
        <translation>Una vez aceptado, podrá descargar los archivos ofrecidos en la página «Enviar» y enviar archivos a este dispositivo.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once. Accept only a browser whose address you know; the others are asked after this one.</source>
        <translation>Muchos navegadores piden conectarse a la vez. Acepte solo un navegador cuya dirección conozca; se le consultará por los demás después de este.</translation>
    </message>
</context>
<context>
    <name>BrowserShareView</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Enlace copiado al portapapeles</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>Compartir mediante un navegador</translation>
    </message>
    <message>
        <source>Open this link, or scan the code, on a phone or computer on the same network:</source>
        <translation>Abra este enlace, o escanee el código, en un teléfono u ordenador de la misma red:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>No files offered: add files on the Send page to offer them</source>
        <translation>No se ofrece ningún archivo: añada archivos en la página «Enviar» para ofrecerlos</translation>
    </message>
    <message>
        <source>1 file from the Send page offered for download</source>
        <translation>1 archivo de la página «Enviar» ofrecido para descargar</translation>
    </message>
    <message numerus="yes">
        <source>%n files from the Send page offered for download</source>
        <translation>
            <numerusform>%n archivo de la página «Enviar» ofrecido para descargar</numerusform>
            <numerusform>%n archivos de la página «Enviar» ofrecidos para descargar</numerusform>
        </translation>
    </message>
    <message>
        <source>Each browser is asked about here before it can connect</source>
        <translation>Cada navegador debe admitirse aquí antes de poder conectarse</translation>
    </message>
    <message>
        <source>1 browser let in</source>
        <translation>1 navegador admitido</translation>
    </message>
    <message numerus="yes">
        <source>%n browsers let in</source>
        <translation>
            <numerusform>%n navegador admitido</numerusform>
            <numerusform>%n navegadores admitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not start the browser share: %1</source>
        <translation>No se pudo iniciar el uso compartido web: %1</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ConnectByIpDialog</name>
    <message>
        <source>“%1” is not an IP address. Type four numbers separated by dots, such as 192.168.1.20.</source>
        <translation>«%1» no es una dirección IP. Escriba cuatro números separados por puntos, por ejemplo 192.168.1.20.</translation>
    </message>
    <message>
        <source>%1 is this device&apos;s own address.</source>
        <translation>%1 es la dirección de este mismo dispositivo.</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>Conectar por IP</translation>
    </message>
    <message>
        <source>Enter the device IP address shown on its Receive screen:</source>
        <translation>Introduzca la dirección IP que el dispositivo muestra en su página «Recibir»:</translation>
    </message>
    <message>
        <source>e.g. 192.168.100.204</source>
        <translation>p. ej., 192.168.100.204</translation>
    </message>
    <message>
        <source>Device IP address</source>
        <translation>Dirección IP del dispositivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Select a folder</source>
        <translation>Seleccionar una carpeta</translation>
    </message>
    <message>
        <source>Select files to send</source>
        <translation>Seleccionar archivos para enviar</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Read out after a file&apos;s name when it is picked.</extracomment>
        <translation>seleccionado</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Esta carpeta está vacía</translation>
    </message>
    <message>
        <source>Open the folder to use, then choose it</source>
        <translation>Abra la carpeta que quiera usar y luego elíjala</translation>
    </message>
    <message>
        <source>%1 picked</source>
        <translation>Selección: %1</translation>
    </message>
    <message>
        <source>Click files to pick them</source>
        <translation>Haga clic en los archivos para seleccionarlos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta carpeta</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Folder or file path</source>
        <translation>Ruta de carpeta o archivo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Name of the new folder</source>
        <translation>Nombre de la nueva carpeta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
</context>
<context>
    <name>FilesPanel</name>
    <message>
        <source>Click to select files</source>
        <translation>Haga clic para seleccionar archivos</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>Cualquier tipo de archivo, cualquier tamaño</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Add more files</source>
        <translation>Añadir más archivos</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Received</source>
        <extracomment>How a transfer ended: its files were received, or sent.</extracomment>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Declined: %1</source>
        <translation>Rechazada: %1</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fallida: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>A %1</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Hide files</source>
        <extracomment>Buttons that show and hide the transfer&apos;s list of files.</extracomment>
        <translation>Ocultar archivos</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>and 1 more file</source>
        <extracomment>Under the first files of a long transfer: how many the history does not list.</extracomment>
        <translation>y 1 archivo más</translation>
    </message>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>y %n archivo más</numerusform>
            <numerusform>y %n archivos más</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>accepted automatically (trusted device)</source>
        <translation>aceptada automáticamente (dispositivo de confianza)</translation>
    </message>
</context>
<context>
    <name>HistoryScreen</name>
    <message>
        <source>Recent Transfers</source>
        <translation>Transferencias recientes</translation>
    </message>
    <message>
        <source>The last 200 transfers to and from this device, newest first.</source>
        <translation>Las últimas 200 transferencias enviadas o recibidas por este dispositivo, de la más reciente a la más antigua.</translation>
    </message>
    <message>
        <source>No transfers yet. Files you send or receive are listed here.</source>
        <translation>Aún no hay transferencias. Aquí aparecerán los archivos que envíe o reciba.</translation>
    </message>
    <message>
        <source>Could not clear the history file: %1</source>
        <translation>No se pudo borrar el archivo del historial: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Clear the history?</source>
        <translation>¿Borrar el historial?</translation>
    </message>
    <message>
        <source>The list of past transfers is removed from this device. Received files stay where they are.</source>
        <translation>La lista de transferencias anteriores se elimina de este dispositivo. Los archivos recibidos se quedan donde están.</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Could not start receive server: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>No se pudo iniciar el servidor de recepción: </translation>
    </message>
    <message>
        <source>Could not open the folder %1</source>
        <translation>No se pudo abrir la carpeta %1</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined: no answer in time.</source>
        <translation>Se rechazó la transferencia de %1: no hubo respuesta a tiempo.</translation>
    </message>
    <message>
        <source>%1 withdrew the transfer request.</source>
        <translation>%1 retiró la solicitud de transferencia.</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined.</source>
        <translation>Se rechazó la transferencia de %1.</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>No se pudo guardar la lista de dispositivos: </translation>
    </message>
</context>
<context>
    <name>IncomingRequestDialog</name>
    <message>
        <source>Incoming Transfer</source>
        <translation>Transferencia entrante</translation>
    </message>
    <message>
        <source> wants to send you files:</source>
        <extracomment>Follows the sender&apos;s name, shown just before it in bold.</extracomment>
        <translation> quiere enviarle archivos:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <translation>Número de archivos:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Tamaño total:</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 wants to send you files:</source>
        <extracomment>Read out as one sentence; %1 is the sender&apos;s name.</extracomment>
        <translation>%1 quiere enviarte archivos:</translation>
    </message>
    <message>
        <source>Always accept from %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>Aceptar siempre de %1</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be this device.</source>
        <translation>Cualquiera en esta red podría hacerse pasar por este dispositivo.</translation>
    </message>
    <message>
        <source>Block %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>Bloquear %1</translation>
    </message>
</context>
<context>
    <name>PeerRow</name>
    <message>
        <source>Last seen %1 s ago</source>
        <translation>Visto hace %1&#xa0;s</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReceiveScreen</name>
    <message>
        <source>IP address copied to clipboard</source>
        <translation>Dirección IP copiada al portapapeles</translation>
    </message>
    <message>
        <source>Received files go to %1: %2</source>
        <translation>Los archivos recibidos se guardan en %1: %2</translation>
    </message>
    <message>
        <source>Receive Files</source>
        <translation>Recibir archivos</translation>
    </message>
    <message>
        <source>This device is active and discoverable on your local network</source>
        <translation>Este dispositivo está activo y visible en su red local</translation>
    </message>
    <message>
        <source>ONLINE &amp; LISTENING</source>
        <translation>EN LÍNEA Y ESCUCHANDO</translation>
    </message>
    <message>
        <source>NOT LISTENING</source>
        <translation>SIN ESCUCHAR</translation>
    </message>
    <message>
        <source>STARTING</source>
        <translation>INICIANDO</translation>
    </message>
    <message>
        <source>Kestrova PC</source>
        <extracomment>Shown until the device&apos;s own name is read.</extracomment>
        <translation>PC Kestrova</translation>
    </message>
    <message>
        <source>Connected Peers</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <source>%1 Online</source>
        <extracomment>How many of the devices around are heard now, in a small badge.</extracomment>
        <translation>%1 en línea</translation>
    </message>
    <message>
        <source>Waiting for nearby devices...</source>
        <translation>Esperando dispositivos cercanos...</translation>
    </message>
    <message>
        <source>Open Kestrova on your other phone or laptop</source>
        <translation>Abra Kestrova en su otro teléfono o portátil</translation>
    </message>
    <message>
        <source>Incoming Save Location</source>
        <translation>Ubicación de los archivos recibidos</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the save location in the file manager.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show the save location in the file manager</source>
        <translation>Mostrar la ubicación de guardado en el gestor de archivos</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>No hay dónde guardar los archivos recibidos: %1</translation>
    </message>
</context>
<context>
    <name>SendScreen</name>
    <message>
        <source>Scanning network for devices...</source>
        <translation>Buscando dispositivos en la red...</translation>
    </message>
    <message>
        <source>No device answered at %1</source>
        <translation>Ningún dispositivo respondió en %1</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Enviar archivos</translation>
    </message>
    <message>
        <source>Select files and tap a device to send</source>
        <translation>Seleccione archivos y haga clic en un dispositivo para enviarlos</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <translation>Dispositivos cercanos</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>Conectar por IP</translation>
    </message>
    <message>
        <source>Rescan network</source>
        <translation>Volver a buscar en la red</translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation>Buscando en la red...</translation>
    </message>
    <message>
        <source>No devices found yet</source>
        <translation>Aún no se ha encontrado ningún dispositivo</translation>
    </message>
    <message>
        <source>Make sure both devices are on the same Wi-Fi</source>
        <translation>Asegúrese de que ambos dispositivos estén en la misma red Wi-Fi</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Buscar de nuevo</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the picked files to it.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Pick Files</source>
        <translation>Elegir archivos</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <extracomment>A short notice; %1 is the receiver&apos;s address.</extracomment>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>Send Text</source>
        <translation>Enviar texto</translation>
    </message>
</context>
<context>
    <name>SendTextDialog</name>
    <message>
        <source>Send Text</source>
        <translation>Enviar texto</translation>
    </message>
    <message>
        <source>Type or paste a message or a link</source>
        <translation>Escriba o pegue un mensaje o un enlace</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texto para enviar</translation>
    </message>
    <message>
        <source>No device found yet. Make sure both devices are on the same Wi-Fi.</source>
        <translation>Aún no se ha encontrado ningún dispositivo. Asegúrese de que ambos dispositivos estén en la misma red Wi-Fi.</translation>
    </message>
    <message>
        <source>It arrives as a text file. Send it to:</source>
        <translation>Llega como archivo de texto. Enviarlo a:</translation>
    </message>
    <message>
        <source>Type the text first, then pick the device to send it to.</source>
        <translation>Escriba primero el texto y luego elija el dispositivo al que enviarlo.</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the text to it.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsProblem</name>
    <message>
        <source>Kestrova could not read its settings (%1) in %2. This device is not visible to others and does not receive until they can be read: fix or remove that file, then start Kestrova again.</source>
        <translation>Kestrova no pudo leer su configuración (%1) en %2. Este dispositivo no es visible para los demás y no recibe nada hasta que pueda leerse: corrija o elimine ese archivo y vuelva a iniciar Kestrova.</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Unlimited</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Device name updated.</source>
        <translation>Nombre del dispositivo actualizado.</translation>
    </message>
    <message>
        <source>Could not save the device name: </source>
        <translation>No se pudo guardar el nombre del dispositivo: </translation>
    </message>
    <message>
        <source>Could not save the setting: </source>
        <translation>No se pudo guardar el ajuste: </translation>
    </message>
    <message>
        <source>Could not change starting at login: </source>
        <translation>No se pudo cambiar el inicio al iniciar sesión: </translation>
    </message>
    <message>
        <source>Received files now go to %1</source>
        <translation>Los archivos recibidos se guardarán ahora en %1</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Customize your device identity and transfer preferences</source>
        <translation>Personalice la identidad de su dispositivo y sus preferencias de transferencia</translation>
    </message>
    <message>
        <source>Device Identity</source>
        <translation>Identidad del dispositivo</translation>
    </message>
    <message>
        <source>This name is broadcasted so other devices on Wi-Fi recognize you.</source>
        <translation>Este nombre se difunde para que los demás dispositivos de la red Wi-Fi lo reconozcan.</translation>
    </message>
    <message>
        <source>Enter device name</source>
        <translation>Introduzca el nombre del dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>Guardar nombre</translation>
    </message>
    <message>
        <source>Transfer Security</source>
        <translation>Seguridad de las transferencias</translation>
    </message>
    <message>
        <source>Configure prompt behavior for inbound file connections.</source>
        <translation>Elija si se pide confirmación para las conexiones entrantes de archivos.</translation>
    </message>
    <message>
        <source>Ask before receiving</source>
        <translation>Preguntar antes de recibir</translation>
    </message>
    <message>
        <source>Show a confirmation prompt with file details before downloading</source>
        <translation>Mostrar una solicitud de confirmación con los detalles de los archivos antes de recibirlos</translation>
    </message>
    <message>
        <source>Maximum send speed</source>
        <translation>Velocidad máxima de envío</translation>
    </message>
    <message>
        <source>Limit how fast this device sends files; receiving is never limited.</source>
        <translation>Limita la velocidad a la que este dispositivo envía archivos; la recepción nunca se limita.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Where received files go, and when this device can receive.</source>
        <translation>Dónde se guardan los archivos recibidos y cuándo puede recibir este dispositivo.</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Ubicación de guardado</translation>
    </message>
    <message>
        <source>Save received files in Downloads/Kestrova again</source>
        <translation>Volver a guardar los archivos recibidos en Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Choose the folder received files go to</source>
        <translation>Elegir la carpeta donde se guardan los archivos recibidos</translation>
    </message>
    <message>
        <source>Keep receiving when the window is closed</source>
        <translation>Seguir recibiendo con la ventana cerrada</translation>
    </message>
    <message>
        <source>Kestrova stays ready in the background until you quit it</source>
        <translation>Kestrova permanece listo en segundo plano hasta que salga de la aplicación</translation>
    </message>
    <message>
        <source>Start Kestrova when I log in</source>
        <translation>Iniciar Kestrova al iniciar sesión</translation>
    </message>
    <message>
        <source>It starts in the background, ready to receive</source>
        <translation>Se inicia en segundo plano, listo para recibir</translation>
    </message>
    <message>
        <source>Protocol &amp; Connectivity</source>
        <translation>Protocolo y conectividad</translation>
    </message>
    <message>
        <source>Direct local socket information and verification parameters.</source>
        <translation>Información de las conexiones locales directas y parámetros de verificación.</translation>
    </message>
    <message>
        <source>Discovery Port</source>
        <translation>Puerto de descubrimiento</translation>
    </message>
    <message>
        <source>52525 (UDP Broadcast)</source>
        <translation>52525 (difusión UDP)</translation>
    </message>
    <message>
        <source>Transfer Port</source>
        <translation>Puerto de transferencia</translation>
    </message>
    <message>
        <source>52526 (TCP Streaming)</source>
        <translation>52526 (flujo TCP)</translation>
    </message>
    <message>
        <source>Integrity Check</source>
        <translation>Comprobación de integridad</translation>
    </message>
    <message>
        <source>SHA-256 (In-Flight Stream Checksum)</source>
        <translation>SHA-256 (suma de comprobación durante la transferencia)</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>Puts the save location back to its default folder.</extracomment>
        <translation>Usar predeterminada</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <translation>No se pudo guardar la lista de dispositivos: </translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Devices whose requests are accepted or declined without asking. You choose them when a device asks to send.</source>
        <translation>Dispositivos cuyas solicitudes se aceptan o rechazan sin preguntar. Los elige cuando un dispositivo pide enviar algo.</translation>
    </message>
    <message>
        <source>No trusted or blocked devices yet.</source>
        <translation>Aún no hay dispositivos de confianza ni bloqueados.</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>De confianza</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be one of these devices.</source>
        <translation>Cualquiera en esta red podría hacerse pasar por uno de estos dispositivos.</translation>
    </message>
    <message>
        <source>%1  ·  added %2</source>
        <extracomment>A trusted device&apos;s last address and the day it was trusted.</extracomment>
        <translation>%1  ·  añadido el %2</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueados</translation>
    </message>
    <message>
        <source>blocked %1</source>
        <extracomment>When the device was blocked.</extracomment>
        <translation>bloqueado el %1</translation>
    </message>
    <message>
        <source>1 request declined</source>
        <translation>1 solicitud rechazada</translation>
    </message>
    <message numerus="yes">
        <source>%n requests declined</source>
        <translation>
            <numerusform>%n solicitud rechazada</numerusform>
            <numerusform>%n solicitudes rechazadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Browser share on</source>
        <translation>Compartiendo por web</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>Compartir por web</translation>
    </message>
    <message>
        <source>Let a phone or another computer send and receive files in its browser</source>
        <translation>Permitir que un teléfono u otro ordenador envíe y reciba archivos desde su navegador</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>Sharing over your local network</source>
        <translation>Compartiendo en su red local</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <extracomment>Shown after the name of the device that shares: &quot;Shared by Studio workstation&quot;.</extracomment>
        <translation>Compartido por %1</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>Stands for the sharing device while its name is not known yet.</extracomment>
        <translation>su ordenador</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Esperando la aprobación</translation>
    </message>
    <message>
        <source>Accept this browser in Kestrova on %1.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Acepte este navegador en Kestrova en %1.</translation>
    </message>
    <message>
        <source>Not let in</source>
        <translation>No admitido</translation>
    </message>
    <message>
        <source>%1 did not let this browser in.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Este navegador no fue admitido por %1.</translation>
    </message>
    <message>
        <source>The share is not reachable</source>
        <translation>No se puede acceder al uso compartido</translation>
    </message>
    <message>
        <source>Kestrova may have stopped sharing.</source>
        <translation>Puede que Kestrova haya dejado de compartir.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Volver a pedir</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Archivos de %1</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Descargar todo</translation>
    </message>
    <message>
        <source>No files are offered yet. Pick files on the Send page of Kestrova, then reload this page.</source>
        <translation>Aún no se ofrece ningún archivo. Elija archivos en la página «Enviar» de Kestrova y luego vuelva a cargar esta página.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>For screen readers; %1 is a file&apos;s name.</extracomment>
        <translation>Descargar %1</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Stands for a file&apos;s type when it is not known.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>The browser did not copy it: select the text and copy it</source>
        <translation>El navegador no lo copió: seleccione el texto y cópielo</translation>
    </message>
    <message>
        <source>The text could not be loaded</source>
        <translation>No se pudo cargar el texto</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Enviar archivos a %1</translation>
    </message>
    <message>
        <source>Choose files or drop them here</source>
        <translation>Elija archivos o suéltelos aquí</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>Cualquier tipo de archivo, cualquier tamaño</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texto para enviar</translation>
    </message>
    <message>
        <source>Type or paste a note or a link</source>
        <translation>Escriba o pegue una nota o un enlace</translation>
    </message>
    <message>
        <source>Send text</source>
        <translation>Enviar texto</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Shown for a text being sent until the share names its file.</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Stored as %1</source>
        <extracomment>%1 is the name the file was stored under.</extracomment>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <extracomment>%1 is the HTTP status of the answer, such as 403.</extracomment>
        <translation>Rechazado (%1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>The upload stopped</source>
        <translation>La subida se detuvo</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>No enviado</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Send</source>
        <extracomment>The page for sending files, in the sidebar.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <extracomment>The page for receiving files, in the sidebar.</extracomment>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The page listing past transfers, in the sidebar.</extracomment>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>TransferOverlay</name>
    <message>
        <source>1 other transfer running</source>
        <translation>1 transferencia más en curso</translation>
    </message>
    <message numerus="yes">
        <source>%n other transfers running</source>
        <translation>
            <numerusform>%n transferencia más en curso</numerusform>
            <numerusform>%n transferencias más en curso</numerusform>
        </translation>
    </message>
    <message>
        <source>Show this transfer</source>
        <translation>Mostrar esta transferencia</translation>
    </message>
    <message>
        <source>Hide; the transfer goes on</source>
        <translation>Ocultar; la transferencia continúa</translation>
    </message>
    <message>
        <source>Receiver is reviewing the incoming transfer request</source>
        <translation>El destinatario está revisando la solicitud de transferencia</translation>
    </message>
    <message>
        <source>Establishing direct TCP connection</source>
        <translation>Estableciendo una conexión TCP directa</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>File %1 of %2 • %3</source>
        <translation>Archivo %1 de %2 • %3</translation>
    </message>
    <message>
        <source>Preparing file data...</source>
        <translation>Preparando los archivos...</translation>
    </message>
    <message>
        <source>TRANSFERRED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation>TRANSFERIDO</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>SPEED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>EST. TIME</source>
        <extracomment>Caption of a tile, in capitals: the estimated time left.</extracomment>
        <translation>TIEMPO RESTANTE</translation>
    </message>
    <message>
        <source>Cancel Transfer</source>
        <translation>Cancelar transferencia</translation>
    </message>
    <message>
        <source>Transfer Complete!</source>
        <translation>¡Transferencia completada!</translation>
    </message>
    <message>
        <source>Transfer Cancelled</source>
        <translation>Transferencia cancelada</translation>
    </message>
    <message>
        <source>Transfer Declined</source>
        <translation>Transferencia rechazada</translation>
    </message>
    <message>
        <source>Transfer Failed</source>
        <translation>Transferencia fallida</translation>
    </message>
    <message>
        <source>All files transferred smoothly with 100% SHA-256 integrity match.</source>
        <translation>Todos los archivos se transfirieron correctamente, con la integridad SHA-256 verificada al 100&#xa0;%.</translation>
    </message>
    <message>
        <source>No file was kept.</source>
        <translation>No se conservó ningún archivo.</translation>
    </message>
    <message>
        <source>The file received before the cancel was kept.</source>
        <translation>Se conservó el archivo recibido antes de la cancelación.</translation>
    </message>
    <message numerus="yes">
        <source>The %n files received before the cancel were kept.</source>
        <translation>
            <numerusform>Se conservó %n archivo recibido antes de la cancelación.</numerusform>
            <numerusform>Se conservaron los %n archivos recibidos antes de la cancelación.</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>La transferencia se detuvo.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Waiting for %1...</source>
        <translation>Esperando a %1...</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>Receiving from %1</source>
        <translation>Recibiendo de %1</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>Enviando a %1</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progreso de la transferencia</translation>
    </message>
    <message>
        <source>Received text</source>
        <translation>Texto recibido</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>TransfersIndicator</name>
    <message>
        <source>1 transfer running</source>
        <translation>1 transferencia en curso</translation>
    </message>
    <message numerus="yes">
        <source>%n transfers running</source>
        <translation>
            <numerusform>%n transferencia en curso</numerusform>
            <numerusform>%n transferencias en curso</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>Caption of the sidebar tile that brings back the card of running transfers.</extracomment>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Receiving from %1: %2</source>
        <translation>Recibiendo de %1: %2</translation>
    </message>
    <message>
        <source>Sending to %1: %2</source>
        <translation>Enviando a %1: %2</translation>
    </message>
    <message>
        <source>Receiving: asking first</source>
        <translation>Recepción: se pregunta antes</translation>
    </message>
    <message>
        <source>Receiving: accepting all</source>
        <translation>Recepción: se acepta todo</translation>
    </message>
    <message>
        <source>Show Kestrova</source>
        <translation>Mostrar Kestrova</translation>
    </message>
    <message>
        <source>Send Files...</source>
        <translation>Enviar archivos...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>WaitingView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kestrova::BrowserShare</name>
    <message>
        <source>Web browser</source>
        <translation>Navegador web</translation>
    </message>
    <message>
        <source>No network to share on: this device has no address that nearby devices reach</source>
        <translation>No hay ninguna red en la que compartir: este dispositivo no tiene ninguna dirección accesible para los dispositivos cercanos</translation>
    </message>
</context>
<context>
    <name>kestrova::DbusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>kestrova::DiscoveryService</name>
    <message>
        <source>Device (%1)</source>
        <translation>Dispositivo (%1)</translation>
    </message>
</context>
<context>
    <name>kestrova::DownloadLocation</name>
    <message>
        <source>no home folder is set</source>
        <translation>no hay ninguna carpeta personal definida</translation>
    </message>
    <message>
        <source>%1 is not a full path</source>
        <translation>%1 no es una ruta completa</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>no se pudo crear %1</translation>
    </message>
    <message>
        <source>%1, and no private folder to use instead: %2</source>
        <translation>%1, y no hay ninguna carpeta privada que usar en su lugar: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FilePicker</name>
    <message>
        <source>Select files to send</source>
        <translation>Seleccionar archivos para enviar</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Seleccionar una carpeta</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderListing</name>
    <message>
        <source>There is already something named %1 here.</source>
        <translation>Ya hay algo llamado %1 aquí.</translation>
    </message>
    <message>
        <source>Could not create %1: you may not add to this folder.</source>
        <translation>No se pudo crear %1: no puedes añadir nada a esta carpeta.</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Kestrova may not read this folder.</source>
        <translation>Kestrova no tiene permiso para leer esta carpeta.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>There is no file or folder %1.</source>
        <translation>No existe ningún archivo ni carpeta %1.</translation>
    </message>
    <message>
        <source>Give the new folder a name.</source>
        <translation>Ponle un nombre a la nueva carpeta.</translation>
    </message>
    <message>
        <source>A folder&apos;s name can&apos;t contain %1.</source>
        <translation>El nombre de una carpeta no puede contener %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::Format</name>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::HistoryFile</name>
    <message>
        <source>another Kestrova program is writing it</source>
        <translation>otro programa de Kestrova está escribiendo en él</translation>
    </message>
    <message>
        <source>its lock file %1 can&apos;t be made</source>
        <translation>no se puede crear su archivo de bloqueo %1</translation>
    </message>
</context>
<context>
    <name>kestrova::HttpConnection</name>
    <message>
        <source>No data arrived within %1 seconds</source>
        <translation>No llegaron datos en %1 segundos</translation>
    </message>
    <message>
        <source>The browser took nothing for %1 seconds</source>
        <translation>El navegador no leyó ningún dato durante %1 segundos</translation>
    </message>
    <message>
        <source>The browser closed the connection</source>
        <translation>El navegador cerró la conexión</translation>
    </message>
    <message>
        <source>The share stopped</source>
        <translation>Se detuvo el uso compartido</translation>
    </message>
    <message>
        <source>The connection closed</source>
        <translation>Se cerró la conexión</translation>
    </message>
</context>
<context>
    <name>kestrova::IncomingRequestHandler</name>
    <message>
        <source>Nobody answered in time</source>
        <translation>Nadie respondió a tiempo</translation>
    </message>
</context>
<context>
    <name>kestrova::InstanceServer</name>
    <message>
        <source>cannot create %1</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <source>no private folder for the lock could be made</source>
        <translation>no se pudo crear una carpeta privada para el bloqueo</translation>
    </message>
</context>
<context>
    <name>kestrova::LoginStart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::NetworkServices</name>
    <message>
        <source>the settings could not be read</source>
        <translation>no se pudo leer la configuración</translation>
    </message>
</context>
<context>
    <name>kestrova::PickedFiles</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message numerus="yes">
        <source>Only files can be sent: %1 and %n more were left out.</source>
        <translation>
            <numerusform>Solo se pueden enviar archivos: se omitieron %1 y %n más.</numerusform>
            <numerusform>Solo se pueden enviar archivos: se omitieron %1 y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only files can be sent: %1 were left out.</source>
        <translation>Solo se pueden enviar archivos: se omitieron %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Only files can be sent: %1 was left out.</source>
        <translation>Solo se pueden enviar archivos: se omitió %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceiveSession</name>
    <message>
        <source>The request did not arrive within 30 seconds</source>
        <translation>La solicitud no llegó en 30 segundos</translation>
    </message>
    <message>
        <source>No data arrived within 30 seconds</source>
        <translation>No llegaron datos en 30 segundos</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexión cerrada</translation>
    </message>
    <message>
        <source>Bad handshake</source>
        <translation>Negociación de conexión incorrecta</translation>
    </message>
    <message>
        <source>Cannot store a file named &quot;%1&quot;</source>
        <translation>No se puede guardar un archivo llamado «%1»</translation>
    </message>
    <message>
        <source>Integrity check failed for </source>
        <translation>Falló la comprobación de integridad de </translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>No hay dónde guardar los archivos recibidos: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceivedFile</name>
    <message>
        <source>Cannot create a file for %1 in %2</source>
        <translation>No se puede crear un archivo para %1 en %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Cannot save %1</source>
        <translation>No se puede guardar %1</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2</source>
        <translation>No se puede guardar %1 como %2</translation>
    </message>
</context>
<context>
    <name>kestrova::SendDiskWorker</name>
    <message>
        <source>File does not exist: </source>
        <translation>El archivo no existe: </translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 changed since it was picked (%2 bytes then, %3 now)</source>
        <translation>%1 ha cambiado desde que se seleccionó (antes %2 bytes, ahora %3)</translation>
    </message>
</context>
<context>
    <name>kestrova::SendSession</name>
    <message>
        <source>The receiver took no data for %1 seconds</source>
        <translation>El destinatario no aceptó datos durante %1 segundos</translation>
    </message>
    <message>
        <source>No answer from the receiver within %1 seconds</source>
        <translation>Sin respuesta del destinatario en %1 segundos</translation>
    </message>
    <message>
        <source>Receiver reported integrity failure: </source>
        <translation>El destinatario informó de un fallo de integridad: </translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>Transferencia rechazada</translation>
    </message>
    <message>
        <source>%1 did not reply within %2 seconds. Is it on and on this network?</source>
        <translation>%1 no respondió en %2 segundos. ¿Está encendido y en esta red?</translation>
    </message>
    <message>
        <source>%1 is not answering. Is Kestrova open on it?</source>
        <translation>%1 no responde. ¿Está Kestrova abierto en él?</translation>
    </message>
    <message>
        <source>No device called %1 was found</source>
        <translation>No se encontró ningún dispositivo llamado %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be reached from here. Is it on the same network?</source>
        <translation>No se puede llegar a %1 desde aquí. ¿Está en la misma red?</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time</source>
        <translation>%1 no respondió a tiempo</translation>
    </message>
</context>
<context>
    <name>kestrova::SettingsStore</name>
    <message>
        <source>the settings file can&apos;t be accessed</source>
        <translation>no se puede acceder al archivo de configuración</translation>
    </message>
    <message>
        <source>the settings file is malformed</source>
        <translation>el archivo de configuración está mal formado</translation>
    </message>
    <message>
        <source>a send rate can&apos;t be negative</source>
        <translation>una velocidad de envío no puede ser negativa</translation>
    </message>
</context>
<context>
    <name>kestrova::ShareUpload</name>
    <message>
        <source>The browser sent no file within 30 seconds</source>
        <translation>El navegador no envió ningún archivo en 30 segundos</translation>
    </message>
</context>
<context>
    <name>kestrova::SpaceCheck</name>
    <message>
        <source>Not enough free space: needs %1, %2 free in %3</source>
        <translation>No hay suficiente espacio libre: se necesitan %1, hay %2 libres en %3</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>No hay dónde guardar los archivos recibidos: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::TextFiles</name>
    <message>
        <source>Its folder could not be made.</source>
        <translation>No se pudo crear la carpeta del archivo.</translation>
    </message>
</context>
<context>
    <name>kestrova::TextSender</name>
    <message>
        <source>The text could not be prepared for sending: %1</source>
        <translation>No se pudo preparar el texto para enviarlo: %1</translation>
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
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 declined the transfer.</source>
        <translation>%1 rechazó la transferencia.</translation>
    </message>
    <message>
        <source>%1 declined the transfer. %2</source>
        <translation>%1 rechazó la transferencia. %2</translation>
    </message>
    <message>
        <source>An error occurred during transfer.</source>
        <translation>Se produjo un error durante la transferencia.</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferError</name>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Error de formato</translation>
    </message>
    <message>
        <source>State error</source>
        <translation>Error de estado</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>File system error</source>
        <translation>Error del sistema de archivos</translation>
    </message>
    <message>
        <source>The transfer stopped: %1 closed the connection</source>
        <translation>La transferencia se detuvo: %1 cerró la conexión</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferProgress</name>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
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
        <translation>Envía archivos directamente entre dispositivos de la red local.</translation>
    </message>
    <message>
        <source>Start without showing the window, receiving in the background.</source>
        <translation>Iniciar sin mostrar la ventana, recibiendo en segundo plano.</translation>
    </message>
    <message>
        <source>Files to send, picked on the Send page.</source>
        <translation>Archivos para enviar, seleccionados en la página «Enviar».</translation>
    </message>
    <message>
        <source>Kestrova is already running.</source>
        <translation>Kestrova ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Kestrova is already running; its window was brought to the front.</source>
        <translation>Kestrova ya se está ejecutando; su ventana se ha traído al frente.</translation>
    </message>
    <message>
        <source>Kestrova is already running; the files were added to its window.</source>
        <translation>Kestrova ya se está ejecutando; los archivos se han añadido a su ventana.</translation>
    </message>
    <message>
        <source>another Kestrova window is running but did not answer</source>
        <translation>hay otra ventana de Kestrova en ejecución, pero no respondió</translation>
    </message>
    <message>
        <source>%1; another launch will open another window</source>
        <translation>%1; si se vuelve a iniciar, se abrirá otra ventana</translation>
    </message>
</context>
<context>
    <name>kestrova::WindowNotices</name>
    <message>
        <source>%1 wants to send you %2 (%3): %4</source>
        <translation>%1 quiere enviarle %2 (%3): %4</translation>
    </message>
    <message>
        <source>Incoming files</source>
        <translation>Archivos entrantes</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Archivos recibidos</translation>
    </message>
    <message>
        <source>The files are in %1</source>
        <translation>Los archivos están en %1</translation>
    </message>
    <message>
        <source>Receive failed</source>
        <translation>La recepción falló</translation>
    </message>
    <message>
        <source>Kestrova keeps receiving in the background</source>
        <translation>Kestrova sigue recibiendo en segundo plano</translation>
    </message>
    <message>
        <source>Its tray icon brings the window back. To quit, choose “Quit” in the tray icon&apos;s menu, or press Ctrl+Q in the window.</source>
        <translation>Su icono en la bandeja vuelve a mostrar la ventana. Para salir, elige «Salir» en el menú del icono o pulsa Ctrl+Q en la ventana.</translation>
    </message>
    <message>
        <source>Start Kestrova again to bring the window back, then press Ctrl+Q in it to quit.</source>
        <translation>Vuelve a iniciar Kestrova para recuperar la ventana y pulsa Ctrl+Q en ella para salir.</translation>
    </message>
</context>
<context>
    <name>kestrova::cli</name>
    <message>
        <source>cannot read the settings: %1</source>
        <translation>no se puede leer la configuración: %1</translation>
    </message>
    <message>
        <source>received</source>
        <translation>recibida</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviada</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>rechazada</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallida</translation>
    </message>
    <message>
        <source>%1  %2 (%3) from %4: %5</source>
        <extracomment>A line of the history: when, how many files, their size, the peer, the outcome.</extracomment>
        <translation>%1  %2 (%3) de %4: %5</translation>
    </message>
    <message>
        <source>%1  %2 (%3) to %4: %5</source>
        <translation>%1  %2 (%3) a %4: %5</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>, en %1</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Aún no hay transferencias.</translation>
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
        <translation>Kestrova desde el terminal.

Comandos:
  receive                           Recibir archivos de dispositivos de esta red.
  send --to ADDRESS[:PORT] FILE...  Enviar archivos a un dispositivo.
  send --to NAME FILE...            Enviar archivos al dispositivo con ese nombre.
  peers                             Mostrar los dispositivos encontrados en esta red.
  share [FILE...]                   Compartir archivos con navegadores de esta red.
  history                           Mostrar las transferencias recientes, de la más reciente a la más antigua.</translation>
    </message>
    <message>
        <source>Print one JSON object per line for each event.</source>
        <translation>Imprimir un objeto JSON por línea para cada evento.</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>se necesita un comando</translation>
    </message>
    <message>
        <source>receive takes no files</source>
        <translation>receive no admite archivos</translation>
    </message>
    <message>
        <source>--accept and --ask exclude each other</source>
        <translation>--accept y --ask son incompatibles entre sí</translation>
    </message>
    <message>
        <source>send needs --to ADDRESS[:PORT]</source>
        <translation>send necesita --to ADDRESS[:PORT]</translation>
    </message>
    <message>
        <source>send needs at least one file</source>
        <translation>send necesita al menos un archivo</translation>
    </message>
    <message>
        <source>--max-rate and --no-limit exclude each other</source>
        <translation>--max-rate y --no-limit son incompatibles entre sí</translation>
    </message>
    <message>
        <source>--to needs an address, with a port from 1 to 65535 if any</source>
        <translation>--to necesita una dirección, con un puerto de 1 a 65535 si se indica</translation>
    </message>
    <message>
        <source>--to needs an address or a device name</source>
        <translation>--to necesita una dirección o un nombre de dispositivo</translation>
    </message>
    <message>
        <source>--max-rate needs a positive number of bytes per second</source>
        <translation>--max-rate necesita un número positivo de bytes por segundo</translation>
    </message>
    <message>
        <source>peers takes no arguments</source>
        <translation>peers no admite argumentos</translation>
    </message>
    <message>
        <source>--timeout needs a positive number of seconds</source>
        <translation>--timeout necesita un número positivo de segundos</translation>
    </message>
    <message>
        <source>history takes no arguments</source>
        <translation>history no admite argumentos</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>comando desconocido: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options of %1: %2</source>
        <translation>Opciones de %1: %2</translation>
    </message>
    <message>
        <source>Each command takes its own options; COMMAND --help lists them.</source>
        <translation>Cada orden tiene sus propias opciones; COMMAND --help las muestra.</translation>
    </message>
    <message>
        <source>Ask on the terminal (declined after 25 seconds).</source>
        <translation>Preguntar en el terminal (se rechaza pasados 25 segundos).</translation>
    </message>
    <message>
        <source>Accept every request.</source>
        <translation>Aceptar todas las solicitudes.</translation>
    </message>
    <message>
        <source>Store the files in this folder, for this run only.</source>
        <translation>Guardar los archivos en esta carpeta, solo en esta ejecución.</translation>
    </message>
    <message>
        <source>Exit after the first finished session.</source>
        <translation>Salir tras la primera sesión terminada.</translation>
    </message>
    <message>
        <source>The receiving device, by address or name.</source>
        <translation>El dispositivo destinatario, por dirección o por nombre.</translation>
    </message>
    <message>
        <source>Send at most this many bytes per second.</source>
        <translation>Enviar como máximo este número de bytes por segundo.</translation>
    </message>
    <message>
        <source>Send as fast as the network allows.</source>
        <translation>Enviar tan rápido como permita la red.</translation>
    </message>
    <message>
        <source>Exit after this many seconds.</source>
        <translation>Salir pasado este número de segundos.</translation>
    </message>
    <message>
        <source>Also look for a device at this address.</source>
        <translation>Buscar también un dispositivo en esta dirección.</translation>
    </message>
    <message>
        <source>Let every browser in.</source>
        <translation>Admitir todos los navegadores.</translation>
    </message>
    <message>
        <source>Receive files from devices on this network.</source>
        <translation>Recibir archivos de dispositivos de esta red.</translation>
    </message>
    <message>
        <source>Send files to a device, by its address or its name.</source>
        <translation>Enviar archivos a un dispositivo, por su dirección o su nombre.</translation>
    </message>
    <message>
        <source>List the devices found on this network.</source>
        <translation>Mostrar los dispositivos encontrados en esta red.</translation>
    </message>
    <message>
        <source>Share files with browsers on this network.</source>
        <translation>Compartir archivos con navegadores de esta red.</translation>
    </message>
    <message>
        <source>List the recent transfers, newest first.</source>
        <translation>Mostrar las transferencias recientes, de la más nueva a la más antigua.</translation>
    </message>
    <message>
        <source>  completion bash|zsh|fish          Print the completion of kestrova-cli for a shell.</source>
        <translation>  completion bash|zsh|fish          Mostrar la compleción de kestrova-cli para un intérprete de órdenes.</translation>
    </message>
    <message>
        <source>receive, send, peers, share, history or completion</source>
        <translation>receive, send, peers, share, history o completion</translation>
    </message>
    <message>
        <source>Print the completion of kestrova-cli for a shell.</source>
        <translation>Mostrar la compleción de kestrova-cli para un intérprete de órdenes.</translation>
    </message>
    <message>
        <source>completion needs one shell: %1</source>
        <translation>completion necesita un intérprete de órdenes: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::EventPrinter</name>
    <message>
        <source>Receiving as &quot;%1&quot; (%2) on port %3</source>
        <translation>Recibiendo como «%1» (%2) en el puerto %3</translation>
    </message>
    <message>
        <source>Files are saved in %1</source>
        <translation>Los archivos se guardan en %1</translation>
    </message>
    <message>
        <source>Each request is put to you before anything is received.</source>
        <translation>Se le consultará cada solicitud antes de recibir nada.</translation>
    </message>
    <message>
        <source>Every request is accepted at once.</source>
        <translation>Todas las solicitudes se aceptan de inmediato.</translation>
    </message>
    <message>
        <source>Press Ctrl-C to stop.</source>
        <translation>Pulse Ctrl-C para detener.</translation>
    </message>
    <message numerus="yes">
        <source>Request from %1 (%2): %n files, %3</source>
        <translation>
            <numerusform>Solicitud de %1 (%2): %n archivo, %3</numerusform>
            <numerusform>Solicitud de %1 (%2): %n archivos, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceptada</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Receiving %1 (file %2 of %3, %4)</source>
        <translation>Recibiendo %1 (archivo %2 de %3, %4)</translation>
    </message>
    <message>
        <source>Sending %1 (file %2 of %3, %4)</source>
        <translation>Enviando %1 (archivo %2 de %3, %4)</translation>
    </message>
    <message>
        <source>[%1] %2%  file %3/%4  %5  %6  %7 left</source>
        <extracomment>The live progress line: bar, percentage, file number, name, speed, time left.</extracomment>
        <translation>[%1] %2&#xa0;%  archivo %3/%4  %5  %6  restante: %7</translation>
    </message>
    <message>
        <source>Transfer complete: files saved in %1</source>
        <translation>Transferencia completada: archivos guardados en %1</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Transferencia completada.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>Transferencia completada</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transferencia cancelada</translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>Transferencia rechazada</translation>
    </message>
    <message>
        <source>Transfer declined: %1</source>
        <translation>Transferencia rechazada: %1</translation>
    </message>
    <message>
        <source>Transfer failed: %1</source>
        <translation>Transferencia fallida: %1</translation>
    </message>
    <message>
        <source>the sender reported a failure</source>
        <translation>el remitente informó de un error</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeerLookup</name>
    <message>
        <source>%1 devices are named &quot;%2&quot;: %3</source>
        <translation>%1 dispositivos se llaman «%2»: %3</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; no device answered within %2 s</source>
        <translation>ningún dispositivo se llama «%1»; ningún dispositivo respondió en %2&#xa0;s</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; heard: %2</source>
        <translation>ningún dispositivo se llama «%1»; detectados: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeersCommand</name>
    <message>
        <source>Looking for devices as &quot;%1&quot;; press Ctrl-C to stop.</source>
        <translation>Buscando dispositivos como «%1»; pulse Ctrl-C para detener.</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>No se encontraron dispositivos.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s):</source>
        <translation>
            <numerusform>%n dispositivo:</numerusform>
            <numerusform>%n dispositivos:</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3  seen %4 s ago</source>
        <translation>  %1  %2  %3  visto hace %4&#xa0;s</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ReceiveCommand</name>
    <message>
        <source>The sender withdrew the request</source>
        <translation>El remitente retiró la solicitud</translation>
    </message>
    <message>
        <source>received files go to %1: %2</source>
        <translation>los archivos recibidos se guardan en %1: %2</translation>
    </message>
    <message>
        <source>cannot listen on port %1: %2</source>
        <translation>no se puede escuchar en el puerto %1: %2</translation>
    </message>
    <message>
        <source>port %1 is in use by Kestrova (the window is running)</source>
        <translation>Kestrova está usando el puerto %1 (la ventana está abierta)</translation>
    </message>
    <message>
        <source>port %1 is already in use</source>
        <translation>el puerto %1 ya está en uso</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>sin respuesta en 25 segundos</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::SendCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ShareCommand</name>
    <message>
        <source>cannot share %1: %2</source>
        <translation>no se puede compartir %1: %2</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>no es un archivo legible</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>cannot start the browser share: %1</source>
        <translation>no se puede iniciar el uso compartido web: %1</translation>
    </message>
    <message>
        <source>Let the browser at %1 in? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>¿Admitir el navegador en %1? [y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n file(s) with browsers at %1</source>
        <extracomment>%1 is one address, or two joined by &quot; and &quot;.</extracomment>
        <translation>
            <numerusform>Compartiendo %n archivo con navegadores en %1</numerusform>
            <numerusform>Compartiendo %n archivos con navegadores en %1</numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Each browser is asked about here first.</source>
        <translation>Se le consultará aquí por cada navegador antes de admitirlo.</translation>
    </message>
    <message>
        <source>Every browser is let in (--accept).</source>
        <translation>Se admiten todos los navegadores (--accept).</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>sin respuesta en 25 segundos</translation>
    </message>
    <message>
        <source>The browser at %1 was let in (%2).</source>
        <translation>Se admitió el navegador en %1 (%2).</translation>
    </message>
    <message>
        <source>The browser at %1 was turned away (%2).</source>
        <translation>Se rechazó el navegador en %1 (%2).</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once: let in only a browser whose address you know.</source>
        <translation>Muchos navegadores piden conectarse a la vez: admita solo un navegador cuya dirección conozca.</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalPrompter</name>
    <message>
        <source>%1; it can only be declined.</source>
        <translation>%1; solo se puede rechazar.</translation>
    </message>
    <message numerus="yes">
        <source>Accept %n files (%1) from %2? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>
            <numerusform>¿Aceptar %n archivo (%1) de %2? [y/N] </numerusform>
            <numerusform>¿Aceptar %n archivos (%1) de %2? [y/N] </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalQuestion</name>
    <message>
        <source>no terminal input</source>
        <translation>no hay entrada del terminal</translation>
    </message>
    <message>
        <source>by you</source>
        <translation>por usted</translation>
    </message>
</context>
<context>
    <name>kestrova::platform</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>no se pudo crear %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 es accesible para otros usuarios</translation>
    </message>
</context>
<context>
    <name>kestrova::protocol</name>
    <message>
        <source>Invalid frame length</source>
        <translation>Longitud de trama no válida</translation>
    </message>
    <message>
        <source>Frame is nested too deeply</source>
        <translation>La trama está anidada a demasiada profundidad</translation>
    </message>
    <message>
        <source>Frame is not valid UTF-8 JSON</source>
        <translation>La trama no es JSON UTF-8 válido</translation>
    </message>
    <message>
        <source>Frame does not hold a JSON object</source>
        <translation>La trama no contiene un objeto JSON</translation>
    </message>
</context>
</TS>
