<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BeaconCard</name>
    <message>
        <source>Searching IP...</source>
        <translation>Buscando IP...</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>Copiar endereço IP</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>The TCP port this device receives on.</extracomment>
        <translation>Porta %1</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525 • Asking before each transfer</source>
        <translation>Visível via UDP 52525 • Perguntando antes de cada transferência</translation>
    </message>
    <message>
        <source>Not receiving: %1</source>
        <translation>Não está recebendo: %1</translation>
    </message>
    <message>
        <source>Asking before each transfer</source>
        <translation>Perguntando antes de cada transferência</translation>
    </message>
    <message>
        <source>Auto-Accepting transfers</source>
        <translation>Aceitando transferências automaticamente</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525</source>
        <translation>Visível via UDP 52525</translation>
    </message>
</context>
<context>
    <name>BrowserRequestDialog</name>
    <message>
        <source>Browser wants to connect</source>
        <translation>Um navegador quer se conectar</translation>
    </message>
    <message>
        <source>A browser at %1 wants to connect</source>
        <translation>Um navegador em %1 quer se conectar</translation>
    </message>
    <message>
        <source>Once accepted, it can download the files offered on the Send page and send files to this device.</source>
        <translation>Depois de aceito, ele poderá baixar os arquivos oferecidos na página Enviar e enviar arquivos para este dispositivo.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once. Accept only a browser whose address you know; the others are asked after this one.</source>
        <translation>Muitos navegadores estão pedindo para se conectar ao mesmo tempo. Aceite apenas um navegador cujo endereço você conheça; você será consultado sobre os demais depois deste.</translation>
    </message>
</context>
<context>
    <name>BrowserShareView</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>Compartilhar via navegador</translation>
    </message>
    <message>
        <source>Open this link, or scan the code, on a phone or computer on the same network:</source>
        <translation>Abra este link, ou leia o código QR, em um celular ou computador na mesma rede:</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>No files offered: add files on the Send page to offer them</source>
        <translation>Nenhum arquivo oferecido: adicione arquivos na página Enviar para oferecê-los</translation>
    </message>
    <message>
        <source>1 file from the Send page offered for download</source>
        <translation>1 arquivo da página Enviar oferecido para download</translation>
    </message>
    <message numerus="yes">
        <source>%n files from the Send page offered for download</source>
        <translation>
            <numerusform>%n arquivo da página Enviar oferecido para download</numerusform>
            <numerusform>%n arquivos da página Enviar oferecidos para download</numerusform>
        </translation>
    </message>
    <message>
        <source>Each browser is asked about here before it can connect</source>
        <translation>Cada navegador precisa ser autorizado aqui antes de se conectar</translation>
    </message>
    <message>
        <source>1 browser let in</source>
        <translation>1 navegador autorizado</translation>
    </message>
    <message numerus="yes">
        <source>%n browsers let in</source>
        <translation>
            <numerusform>%n navegador autorizado</numerusform>
            <numerusform>%n navegadores autorizados</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not start the browser share: %1</source>
        <translation>Não foi possível iniciar o compartilhamento via navegador: %1</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Parar de compartilhar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ConnectByIpDialog</name>
    <message>
        <source>“%1” is not an IP address. Type four numbers separated by dots, such as 192.168.1.20.</source>
        <translation>“%1” não é um endereço IP. Digite quatro números separados por pontos, como 192.168.1.20.</translation>
    </message>
    <message>
        <source>%1 is this device&apos;s own address.</source>
        <translation>%1 é o próprio endereço deste dispositivo.</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>Conectar por IP</translation>
    </message>
    <message>
        <source>Enter the device IP address shown on its Receive screen:</source>
        <translation>Digite o endereço IP que o dispositivo mostra na tela Receber:</translation>
    </message>
    <message>
        <source>e.g. 192.168.100.204</source>
        <translation>ex.: 192.168.100.204</translation>
    </message>
    <message>
        <source>Device IP address</source>
        <translation>Endereço IP do dispositivo</translation>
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
        <translation>Selecionar uma pasta</translation>
    </message>
    <message>
        <source>Select files to send</source>
        <translation>Selecionar arquivos para enviar</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Read out after a file&apos;s name when it is picked.</extracomment>
        <translation>selecionado</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Esta pasta está vazia</translation>
    </message>
    <message>
        <source>Open the folder to use, then choose it</source>
        <translation>Abra a pasta desejada e depois escolha-a</translation>
    </message>
    <message>
        <source>%1 picked</source>
        <translation>Selecionados: %1</translation>
    </message>
    <message>
        <source>Click files to pick them</source>
        <translation>Clique nos arquivos para selecioná-los</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta pasta</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Folder or file path</source>
        <translation>Caminho da pasta ou do arquivo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Name of the new folder</source>
        <translation>Nome da nova pasta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pasta pessoal</translation>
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
        <translation>Clique para selecionar arquivos</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>Qualquer tipo de arquivo, qualquer tamanho</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Add more files</source>
        <translation>Adicionar mais arquivos</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Received</source>
        <extracomment>How a transfer ended: its files were received, or sent.</extracomment>
        <translation>Recebida</translation>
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
        <translation>Recusada: %1</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Recusada</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Hide files</source>
        <extracomment>Buttons that show and hide the transfer&apos;s list of files.</extracomment>
        <translation>Ocultar arquivos</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>and 1 more file</source>
        <extracomment>Under the first files of a long transfer: how many the history does not list.</extracomment>
        <translation>e mais 1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>e mais %n arquivo</numerusform>
            <numerusform>e mais %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>accepted automatically (trusted device)</source>
        <translation>aceita automaticamente (dispositivo confiável)</translation>
    </message>
</context>
<context>
    <name>HistoryScreen</name>
    <message>
        <source>Recent Transfers</source>
        <translation>Transferências recentes</translation>
    </message>
    <message>
        <source>The last 200 transfers to and from this device, newest first.</source>
        <translation>As últimas 200 transferências enviadas e recebidas por este dispositivo, das mais recentes às mais antigas.</translation>
    </message>
    <message>
        <source>No transfers yet. Files you send or receive are listed here.</source>
        <translation>Nenhuma transferência ainda. Os arquivos que você enviar ou receber aparecerão aqui.</translation>
    </message>
    <message>
        <source>Could not clear the history file: %1</source>
        <translation>Não foi possível limpar o arquivo do histórico: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Clear the history?</source>
        <translation>Limpar o histórico?</translation>
    </message>
    <message>
        <source>The list of past transfers is removed from this device. Received files stay where they are.</source>
        <translation>A lista de transferências anteriores é removida deste dispositivo. Os arquivos recebidos ficam onde estão.</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Could not start receive server: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>Não foi possível iniciar o servidor de recebimento: </translation>
    </message>
    <message>
        <source>Could not open the folder %1</source>
        <translation>Não foi possível abrir a pasta %1</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined: no answer in time.</source>
        <translation>A transferência de %1 foi recusada: sem resposta a tempo.</translation>
    </message>
    <message>
        <source>%1 withdrew the transfer request.</source>
        <translation>%1 retirou a solicitação de transferência.</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined.</source>
        <translation>A transferência de %1 foi recusada.</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>Não foi possível salvar a lista de dispositivos: </translation>
    </message>
</context>
<context>
    <name>IncomingRequestDialog</name>
    <message>
        <source>Incoming Transfer</source>
        <translation>Transferência de entrada</translation>
    </message>
    <message>
        <source> wants to send you files:</source>
        <extracomment>Follows the sender&apos;s name, shown just before it in bold.</extracomment>
        <translation> quer enviar arquivos para você:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <translation>Número de arquivos:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Tamanho total:</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>%1 wants to send you files:</source>
        <extracomment>Read out as one sentence; %1 is the sender&apos;s name.</extracomment>
        <translation>%1 quer enviar arquivos para você:</translation>
    </message>
    <message>
        <source>Always accept from %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>Sempre aceitar de %1</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be this device.</source>
        <translation>Qualquer pessoa nesta rede poderia se passar por este dispositivo.</translation>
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
        <translation>Visto há %1 s</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReceiveScreen</name>
    <message>
        <source>IP address copied to clipboard</source>
        <translation>Endereço IP copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Received files go to %1: %2</source>
        <translation>Os arquivos recebidos vão para %1: %2</translation>
    </message>
    <message>
        <source>Receive Files</source>
        <translation>Receber arquivos</translation>
    </message>
    <message>
        <source>This device is active and discoverable on your local network</source>
        <translation>Este dispositivo está ativo e visível na sua rede local</translation>
    </message>
    <message>
        <source>ONLINE &amp; LISTENING</source>
        <translation>ONLINE E PRONTO</translation>
    </message>
    <message>
        <source>NOT LISTENING</source>
        <translation>INDISPONÍVEL</translation>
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
        <translation>Dispositivos próximos</translation>
    </message>
    <message>
        <source>%1 Online</source>
        <extracomment>How many of the devices around are heard now, in a small badge.</extracomment>
        <translation>%1 online</translation>
    </message>
    <message>
        <source>Waiting for nearby devices...</source>
        <translation>Aguardando dispositivos próximos...</translation>
    </message>
    <message>
        <source>Open Kestrova on your other phone or laptop</source>
        <translation>Abra o Kestrova no seu outro celular ou notebook</translation>
    </message>
    <message>
        <source>Incoming Save Location</source>
        <translation>Pasta dos arquivos recebidos</translation>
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
        <translation>Mostrar a pasta de destino no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>Não há onde armazenar os arquivos recebidos: %1</translation>
    </message>
</context>
<context>
    <name>SendScreen</name>
    <message>
        <source>Scanning network for devices...</source>
        <translation>Procurando dispositivos na rede...</translation>
    </message>
    <message>
        <source>No device answered at %1</source>
        <translation>Nenhum dispositivo respondeu em %1</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>Select files and tap a device to send</source>
        <translation>Selecione arquivos e escolha um dispositivo para enviar</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <translation>Dispositivos próximos</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>Conectar por IP</translation>
    </message>
    <message>
        <source>Rescan network</source>
        <translation>Procurar novamente na rede</translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation>Procurando na rede...</translation>
    </message>
    <message>
        <source>No devices found yet</source>
        <translation>Nenhum dispositivo encontrado ainda</translation>
    </message>
    <message>
        <source>Make sure both devices are on the same Wi-Fi</source>
        <translation>Verifique se os dois dispositivos estão na mesma rede Wi-Fi</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Procurar de novo</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the picked files to it.</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Pick Files</source>
        <translation>Escolher arquivos</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <extracomment>A short notice; %1 is the receiver&apos;s address.</extracomment>
        <translation>Conectando a %1...</translation>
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
        <translation>Digite ou cole uma mensagem ou um link</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texto para enviar</translation>
    </message>
    <message>
        <source>No device found yet. Make sure both devices are on the same Wi-Fi.</source>
        <translation>Nenhum dispositivo encontrado ainda. Verifique se os dois dispositivos estão na mesma rede Wi-Fi.</translation>
    </message>
    <message>
        <source>It arrives as a text file. Send it to:</source>
        <translation>Ele chega como um arquivo de texto. Enviar para:</translation>
    </message>
    <message>
        <source>Type the text first, then pick the device to send it to.</source>
        <translation>Digite o texto primeiro e depois escolha o dispositivo para onde enviá-lo.</translation>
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
        <translation>O Kestrova não conseguiu ler seus ajustes (%1) em %2. Este dispositivo não fica visível para os outros nem recebe arquivos até que eles possam ser lidos: corrija ou remova esse arquivo e inicie o Kestrova novamente.</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Unlimited</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>Device name updated.</source>
        <translation>Nome do dispositivo atualizado.</translation>
    </message>
    <message>
        <source>Could not save the device name: </source>
        <translation>Não foi possível salvar o nome do dispositivo: </translation>
    </message>
    <message>
        <source>Could not save the setting: </source>
        <translation>Não foi possível salvar o ajuste: </translation>
    </message>
    <message>
        <source>Could not change starting at login: </source>
        <translation>Não foi possível alterar a abertura ao iniciar a sessão: </translation>
    </message>
    <message>
        <source>Received files now go to %1</source>
        <translation>Os arquivos recebidos agora vão para %1</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Customize your device identity and transfer preferences</source>
        <translation>Personalize a identidade do seu dispositivo e as preferências de transferência</translation>
    </message>
    <message>
        <source>Device Identity</source>
        <translation>Identidade do dispositivo</translation>
    </message>
    <message>
        <source>This name is broadcasted so other devices on Wi-Fi recognize you.</source>
        <translation>Este nome é anunciado na rede para que outros dispositivos no Wi-Fi reconheçam você.</translation>
    </message>
    <message>
        <source>Enter device name</source>
        <translation>Digite o nome do dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>Salvar nome</translation>
    </message>
    <message>
        <source>Transfer Security</source>
        <translation>Segurança das transferências</translation>
    </message>
    <message>
        <source>Configure prompt behavior for inbound file connections.</source>
        <translation>Defina se uma confirmação será pedida antes de receber arquivos.</translation>
    </message>
    <message>
        <source>Ask before receiving</source>
        <translation>Perguntar antes de receber</translation>
    </message>
    <message>
        <source>Show a confirmation prompt with file details before downloading</source>
        <translation>Mostrar uma confirmação com os detalhes dos arquivos antes de baixá-los</translation>
    </message>
    <message>
        <source>Maximum send speed</source>
        <translation>Velocidade máxima de envio</translation>
    </message>
    <message>
        <source>Limit how fast this device sends files; receiving is never limited.</source>
        <translation>Limita a velocidade com que este dispositivo envia arquivos; o recebimento nunca é limitado.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recebimento</translation>
    </message>
    <message>
        <source>Where received files go, and when this device can receive.</source>
        <translation>Para onde vão os arquivos recebidos e quando este dispositivo pode receber.</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Save received files in Downloads/Kestrova again</source>
        <translation>Voltar a salvar os arquivos recebidos em Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Alterar...</translation>
    </message>
    <message>
        <source>Choose the folder received files go to</source>
        <translation>Escolher a pasta para onde vão os arquivos recebidos</translation>
    </message>
    <message>
        <source>Keep receiving when the window is closed</source>
        <translation>Continuar recebendo com a janela fechada</translation>
    </message>
    <message>
        <source>Kestrova stays ready in the background until you quit it</source>
        <translation>O Kestrova fica pronto em segundo plano até você encerrá-lo</translation>
    </message>
    <message>
        <source>Start Kestrova when I log in</source>
        <translation>Abrir o Kestrova ao iniciar a sessão</translation>
    </message>
    <message>
        <source>It starts in the background, ready to receive</source>
        <translation>Ele abre em segundo plano, pronto para receber</translation>
    </message>
    <message>
        <source>Protocol &amp; Connectivity</source>
        <translation>Protocolo e conectividade</translation>
    </message>
    <message>
        <source>Direct local socket information and verification parameters.</source>
        <translation>Informações das conexões locais diretas e parâmetros de verificação.</translation>
    </message>
    <message>
        <source>Discovery Port</source>
        <translation>Porta de descoberta</translation>
    </message>
    <message>
        <source>52525 (UDP Broadcast)</source>
        <translation>52525 (broadcast UDP)</translation>
    </message>
    <message>
        <source>Transfer Port</source>
        <translation>Porta de transferência</translation>
    </message>
    <message>
        <source>52526 (TCP Streaming)</source>
        <translation>52526 (fluxo TCP)</translation>
    </message>
    <message>
        <source>Integrity Check</source>
        <translation>Verificação de integridade</translation>
    </message>
    <message>
        <source>SHA-256 (In-Flight Stream Checksum)</source>
        <translation>SHA-256 (soma de verificação durante a transferência)</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>Puts the save location back to its default folder.</extracomment>
        <translation>Usar padrão</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <translation>Não foi possível salvar a lista de dispositivos: </translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Devices whose requests are accepted or declined without asking. You choose them when a device asks to send.</source>
        <translation>Dispositivos cujas solicitações são aceitas ou recusadas sem perguntar. Você os escolhe quando um dispositivo pede para enviar algo.</translation>
    </message>
    <message>
        <source>No trusted or blocked devices yet.</source>
        <translation>Nenhum dispositivo confiável ou bloqueado ainda.</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Confiáveis</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be one of these devices.</source>
        <translation>Qualquer pessoa nesta rede poderia se passar por um destes dispositivos.</translation>
    </message>
    <message>
        <source>%1  ·  added %2</source>
        <extracomment>A trusted device&apos;s last address and the day it was trusted.</extracomment>
        <translation>%1  ·  adicionado em %2</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueados</translation>
    </message>
    <message>
        <source>blocked %1</source>
        <extracomment>When the device was blocked.</extracomment>
        <translation>bloqueado em %1</translation>
    </message>
    <message>
        <source>1 request declined</source>
        <translation>1 solicitação recusada</translation>
    </message>
    <message numerus="yes">
        <source>%n requests declined</source>
        <translation>
            <numerusform>%n solicitação recusada</numerusform>
            <numerusform>%n solicitações recusadas</numerusform>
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
        <translation>Compartilhamento ativo</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>Compartilhar via navegador</translation>
    </message>
    <message>
        <source>Let a phone or another computer send and receive files in its browser</source>
        <translation>Permite que um celular ou outro computador envie e receba arquivos pelo navegador</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>Sharing over your local network</source>
        <translation>Compartilhando na sua rede local</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <extracomment>Shown after the name of the device that shares: &quot;Shared by Studio workstation&quot;.</extracomment>
        <translation>Compartilhado por %1</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>Stands for the sharing device while its name is not known yet.</extracomment>
        <translation>seu computador</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>Aguardando autorização</translation>
    </message>
    <message>
        <source>Accept this browser in Kestrova on %1.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Aceite este navegador no Kestrova em %1.</translation>
    </message>
    <message>
        <source>Not let in</source>
        <translation>Não autorizado</translation>
    </message>
    <message>
        <source>%1 did not let this browser in.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Este navegador não foi autorizado por %1.</translation>
    </message>
    <message>
        <source>The share is not reachable</source>
        <translation>Não é possível acessar o compartilhamento</translation>
    </message>
    <message>
        <source>Kestrova may have stopped sharing.</source>
        <translation>O Kestrova pode ter parado de compartilhar.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Pedir novamente</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Arquivos de %1</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Baixar tudo</translation>
    </message>
    <message>
        <source>No files are offered yet. Pick files on the Send page of Kestrova, then reload this page.</source>
        <translation>Nenhum arquivo oferecido ainda. Escolha arquivos na página Enviar do Kestrova e depois recarregue esta página.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>For screen readers; %1 is a file&apos;s name.</extracomment>
        <translation>Baixar %1</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Stands for a file&apos;s type when it is not known.</extracomment>
        <translation>arquivo</translation>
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
        <translation>O navegador não copiou o texto: selecione-o e copie-o</translation>
    </message>
    <message>
        <source>The text could not be loaded</source>
        <translation>Não foi possível carregar o texto</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>Enviar arquivos para %1</translation>
    </message>
    <message>
        <source>Choose files or drop them here</source>
        <translation>Escolha arquivos ou solte-os aqui</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>Qualquer tipo de arquivo, qualquer tamanho</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texto para enviar</translation>
    </message>
    <message>
        <source>Type or paste a note or a link</source>
        <translation>Digite ou cole uma nota ou um link</translation>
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
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Stored as %1</source>
        <extracomment>%1 is the name the file was stored under.</extracomment>
        <translation>Salvo como %1</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <extracomment>%1 is the HTTP status of the answer, such as 403.</extracomment>
        <translation>Recusado (%1)</translation>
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
        <translation>O envio parou</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Não enviado</translation>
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
        <translation>Receber</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The page listing past transfers, in the sidebar.</extracomment>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>TransferOverlay</name>
    <message>
        <source>1 other transfer running</source>
        <translation>1 outra transferência em andamento</translation>
    </message>
    <message numerus="yes">
        <source>%n other transfers running</source>
        <translation>
            <numerusform>%n outra transferência em andamento</numerusform>
            <numerusform>%n outras transferências em andamento</numerusform>
        </translation>
    </message>
    <message>
        <source>Show this transfer</source>
        <translation>Mostrar esta transferência</translation>
    </message>
    <message>
        <source>Hide; the transfer goes on</source>
        <translation>Ocultar; a transferência continua</translation>
    </message>
    <message>
        <source>Receiver is reviewing the incoming transfer request</source>
        <translation>O destinatário está analisando a solicitação de transferência</translation>
    </message>
    <message>
        <source>Establishing direct TCP connection</source>
        <translation>Estabelecendo conexão TCP direta</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>File %1 of %2 • %3</source>
        <translation>Arquivo %1 de %2 • %3</translation>
    </message>
    <message>
        <source>Preparing file data...</source>
        <translation>Preparando os arquivos...</translation>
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
        <translation>VELOCIDADE</translation>
    </message>
    <message>
        <source>EST. TIME</source>
        <extracomment>Caption of a tile, in capitals: the estimated time left.</extracomment>
        <translation>TEMPO RESTANTE</translation>
    </message>
    <message>
        <source>Cancel Transfer</source>
        <translation>Cancelar transferência</translation>
    </message>
    <message>
        <source>Transfer Complete!</source>
        <translation>Transferência concluída!</translation>
    </message>
    <message>
        <source>Transfer Cancelled</source>
        <translation>Transferência cancelada</translation>
    </message>
    <message>
        <source>Transfer Declined</source>
        <translation>Transferência recusada</translation>
    </message>
    <message>
        <source>Transfer Failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message>
        <source>All files transferred smoothly with 100% SHA-256 integrity match.</source>
        <translation>Todos os arquivos foram transferidos sem problemas, com 100% de integridade confirmada por SHA-256.</translation>
    </message>
    <message>
        <source>No file was kept.</source>
        <translation>Nenhum arquivo foi mantido.</translation>
    </message>
    <message>
        <source>The file received before the cancel was kept.</source>
        <translation>O arquivo recebido antes do cancelamento foi mantido.</translation>
    </message>
    <message numerus="yes">
        <source>The %n files received before the cancel were kept.</source>
        <translation>
            <numerusform>O %n arquivo recebido antes do cancelamento foi mantido.</numerusform>
            <numerusform>Os %n arquivos recebidos antes do cancelamento foram mantidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>A transferência foi interrompida.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Waiting for %1...</source>
        <translation>Aguardando %1...</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando a %1...</translation>
    </message>
    <message>
        <source>Receiving from %1</source>
        <translation>Recebendo de %1</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>Enviando para %1</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <source>Received text</source>
        <translation>Texto recebido</translation>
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
        <translation>1 transferência em andamento</translation>
    </message>
    <message numerus="yes">
        <source>%n transfers running</source>
        <translation>
            <numerusform>%n transferência em andamento</numerusform>
            <numerusform>%n transferências em andamento</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>Caption of the sidebar tile that brings back the card of running transfers.</extracomment>
        <translation>Em curso</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Receiving from %1: %2</source>
        <translation>Recebendo de %1: %2</translation>
    </message>
    <message>
        <source>Sending to %1: %2</source>
        <translation>Enviando para %1: %2</translation>
    </message>
    <message>
        <source>Receiving: asking first</source>
        <translation>Recebimento: pergunta antes</translation>
    </message>
    <message>
        <source>Receiving: accepting all</source>
        <translation>Recebimento: aceita tudo</translation>
    </message>
    <message>
        <source>Show Kestrova</source>
        <translation>Mostrar o Kestrova</translation>
    </message>
    <message>
        <source>Send Files...</source>
        <translation>Enviar arquivos...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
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
        <translation>Nenhuma rede para compartilhar: este dispositivo não tem um endereço que os dispositivos próximos alcancem</translation>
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
        <translation>nenhuma pasta pessoal está definida</translation>
    </message>
    <message>
        <source>%1 is not a full path</source>
        <translation>%1 não é um caminho completo</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 não permite gravação</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>não foi possível criar %1</translation>
    </message>
    <message>
        <source>%1, and no private folder to use instead: %2</source>
        <translation>%1, e não há uma pasta privada para usar no lugar: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::FilePicker</name>
    <message>
        <source>Select files to send</source>
        <translation>Selecionar arquivos para enviar</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Selecionar uma pasta</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderListing</name>
    <message>
        <source>There is already something named %1 here.</source>
        <translation>Já existe algo chamado %1 aqui.</translation>
    </message>
    <message>
        <source>Could not create %1: you may not add to this folder.</source>
        <translation>Não foi possível criar %1: você não pode adicionar itens a esta pasta.</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Kestrova may not read this folder.</source>
        <translation>O Kestrova não tem permissão para ler esta pasta.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>There is no file or folder %1.</source>
        <translation>Não existe arquivo ou pasta %1.</translation>
    </message>
    <message>
        <source>Give the new folder a name.</source>
        <translation>Dê um nome à nova pasta.</translation>
    </message>
    <message>
        <source>A folder&apos;s name can&apos;t contain %1.</source>
        <translation>O nome de uma pasta não pode conter %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::Format</name>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::HistoryFile</name>
    <message>
        <source>another Kestrova program is writing it</source>
        <translation>outro programa do Kestrova está gravando nele</translation>
    </message>
    <message>
        <source>its lock file %1 can&apos;t be made</source>
        <translation>não é possível criar o arquivo de bloqueio %1</translation>
    </message>
</context>
<context>
    <name>kestrova::HttpConnection</name>
    <message>
        <source>No data arrived within %1 seconds</source>
        <translation>Nenhum dado chegou em %1 segundos</translation>
    </message>
    <message>
        <source>The browser took nothing for %1 seconds</source>
        <translation>O navegador não recebeu nada por %1 segundos</translation>
    </message>
    <message>
        <source>The browser closed the connection</source>
        <translation>O navegador fechou a conexão</translation>
    </message>
    <message>
        <source>The share stopped</source>
        <translation>O compartilhamento foi encerrado</translation>
    </message>
    <message>
        <source>The connection closed</source>
        <translation>A conexão foi fechada</translation>
    </message>
</context>
<context>
    <name>kestrova::IncomingRequestHandler</name>
    <message>
        <source>Nobody answered in time</source>
        <translation>Ninguém respondeu a tempo</translation>
    </message>
</context>
<context>
    <name>kestrova::InstanceServer</name>
    <message>
        <source>cannot create %1</source>
        <translation>não é possível criar %1</translation>
    </message>
    <message>
        <source>no private folder for the lock could be made</source>
        <translation>não foi possível criar uma pasta privada para o arquivo de bloqueio</translation>
    </message>
</context>
<context>
    <name>kestrova::LoginStart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::NetworkServices</name>
    <message>
        <source>the settings could not be read</source>
        <translation>não foi possível ler os ajustes</translation>
    </message>
</context>
<context>
    <name>kestrova::PickedFiles</name>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>Only files can be sent: %1 and %n more were left out.</source>
        <translation>
            <numerusform>Só arquivos podem ser enviados: %1 e mais %n ficaram de fora.</numerusform>
            <numerusform>Só arquivos podem ser enviados: %1 e mais %n ficaram de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only files can be sent: %1 were left out.</source>
        <translation>Só arquivos podem ser enviados: %1 ficaram de fora.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Only files can be sent: %1 was left out.</source>
        <translation>Só arquivos podem ser enviados: %1 ficou de fora.</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceiveSession</name>
    <message>
        <source>The request did not arrive within 30 seconds</source>
        <translation>A solicitação não chegou em 30 segundos</translation>
    </message>
    <message>
        <source>No data arrived within 30 seconds</source>
        <translation>Nenhum dado chegou em 30 segundos</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexão fechada</translation>
    </message>
    <message>
        <source>Bad handshake</source>
        <translation>Handshake inválido</translation>
    </message>
    <message>
        <source>Cannot store a file named &quot;%1&quot;</source>
        <translation>Não é possível armazenar um arquivo chamado “%1”</translation>
    </message>
    <message>
        <source>Integrity check failed for </source>
        <translation>Falha na verificação de integridade de </translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>Não há onde armazenar os arquivos recebidos: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceivedFile</name>
    <message>
        <source>Cannot create a file for %1 in %2</source>
        <translation>Não é possível criar um arquivo para %1 em %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>Cannot save %1</source>
        <translation>Não é possível salvar %1</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2</source>
        <translation>Não é possível salvar %1 como %2</translation>
    </message>
</context>
<context>
    <name>kestrova::SendDiskWorker</name>
    <message>
        <source>File does not exist: </source>
        <translation>O arquivo não existe: </translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 changed since it was picked (%2 bytes then, %3 now)</source>
        <translation>%1 foi alterado depois de selecionado (%2 bytes antes, %3 agora)</translation>
    </message>
</context>
<context>
    <name>kestrova::SendSession</name>
    <message>
        <source>The receiver took no data for %1 seconds</source>
        <translation>O destinatário não recebeu dados por %1 segundos</translation>
    </message>
    <message>
        <source>No answer from the receiver within %1 seconds</source>
        <translation>Nenhuma resposta do destinatário em %1 segundos</translation>
    </message>
    <message>
        <source>Receiver reported integrity failure: </source>
        <translation>O destinatário relatou falha de integridade: </translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>Transferência recusada</translation>
    </message>
    <message>
        <source>%1 did not reply within %2 seconds. Is it on and on this network?</source>
        <translation>%1 não respondeu em %2 segundos. Ele está ligado e nesta rede?</translation>
    </message>
    <message>
        <source>%1 is not answering. Is Kestrova open on it?</source>
        <translation>%1 não está respondendo. O Kestrova está aberto nele?</translation>
    </message>
    <message>
        <source>No device called %1 was found</source>
        <translation>Nenhum dispositivo chamado %1 foi encontrado</translation>
    </message>
    <message>
        <source>%1 can&apos;t be reached from here. Is it on the same network?</source>
        <translation>Não é possível alcançar %1 daqui. Ele está na mesma rede?</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time</source>
        <translation>%1 não respondeu a tempo</translation>
    </message>
</context>
<context>
    <name>kestrova::SettingsStore</name>
    <message>
        <source>the settings file can&apos;t be accessed</source>
        <translation>o arquivo de ajustes não pode ser acessado</translation>
    </message>
    <message>
        <source>the settings file is malformed</source>
        <translation>o arquivo de ajustes está malformado</translation>
    </message>
    <message>
        <source>a send rate can&apos;t be negative</source>
        <translation>a taxa de envio não pode ser negativa</translation>
    </message>
</context>
<context>
    <name>kestrova::ShareUpload</name>
    <message>
        <source>The browser sent no file within 30 seconds</source>
        <translation>O navegador não enviou nenhum arquivo em 30 segundos</translation>
    </message>
</context>
<context>
    <name>kestrova::SpaceCheck</name>
    <message>
        <source>Not enough free space: needs %1, %2 free in %3</source>
        <translation>Espaço livre insuficiente: são necessários %1, há %2 livres em %3</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>Não há onde armazenar os arquivos recebidos: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::TextFiles</name>
    <message>
        <source>Its folder could not be made.</source>
        <translation>Não foi possível criar a pasta do arquivo.</translation>
    </message>
</context>
<context>
    <name>kestrova::TextSender</name>
    <message>
        <source>The text could not be prepared for sending: %1</source>
        <translation>Não foi possível preparar o texto para envio: %1</translation>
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
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>%1 declined the transfer.</source>
        <translation>%1 recusou a transferência.</translation>
    </message>
    <message>
        <source>%1 declined the transfer. %2</source>
        <translation>%1 recusou a transferência. %2</translation>
    </message>
    <message>
        <source>An error occurred during transfer.</source>
        <translation>Ocorreu um erro durante a transferência.</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferError</name>
    <message>
        <source>Connection error</source>
        <translation>Erro de conexão</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Erro de formato</translation>
    </message>
    <message>
        <source>State error</source>
        <translation>Erro de estado</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>File system error</source>
        <translation>Erro no sistema de arquivos</translation>
    </message>
    <message>
        <source>The transfer stopped: %1 closed the connection</source>
        <translation>A transferência parou: %1 fechou a conexão</translation>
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
        <translation>Envia arquivos diretamente entre dispositivos na rede local.</translation>
    </message>
    <message>
        <source>Start without showing the window, receiving in the background.</source>
        <translation>Iniciar sem mostrar a janela, recebendo em segundo plano.</translation>
    </message>
    <message>
        <source>Files to send, picked on the Send page.</source>
        <translation>Arquivos para enviar, selecionados na página Enviar.</translation>
    </message>
    <message>
        <source>Kestrova is already running.</source>
        <translation>O Kestrova já está em execução.</translation>
    </message>
    <message>
        <source>Kestrova is already running; its window was brought to the front.</source>
        <translation>O Kestrova já está em execução; a janela dele foi trazida para a frente.</translation>
    </message>
    <message>
        <source>Kestrova is already running; the files were added to its window.</source>
        <translation>O Kestrova já está em execução; os arquivos foram adicionados à janela dele.</translation>
    </message>
    <message>
        <source>another Kestrova window is running but did not answer</source>
        <translation>outra janela do Kestrova está em execução, mas não respondeu</translation>
    </message>
    <message>
        <source>%1; another launch will open another window</source>
        <translation>%1; uma nova execução abrirá outra janela</translation>
    </message>
</context>
<context>
    <name>kestrova::WindowNotices</name>
    <message>
        <source>%1 wants to send you %2 (%3): %4</source>
        <translation>%1 quer enviar para você %2 (%3): %4</translation>
    </message>
    <message>
        <source>Incoming files</source>
        <translation>Arquivos de entrada</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Arquivos recebidos</translation>
    </message>
    <message>
        <source>The files are in %1</source>
        <translation>Os arquivos estão em %1</translation>
    </message>
    <message>
        <source>Receive failed</source>
        <translation>Falha no recebimento</translation>
    </message>
    <message>
        <source>Kestrova keeps receiving in the background</source>
        <translation>O Kestrova continua recebendo em segundo plano</translation>
    </message>
    <message>
        <source>Its tray icon brings the window back. To quit, choose “Quit” in the tray icon&apos;s menu, or press Ctrl+Q in the window.</source>
        <translation>O ícone na bandeja traz a janela de volta. Para sair, escolha “Sair” no menu do ícone ou pressione Ctrl+Q na janela.</translation>
    </message>
    <message>
        <source>Start Kestrova again to bring the window back, then press Ctrl+Q in it to quit.</source>
        <translation>Abra o Kestrova de novo para trazer a janela de volta e pressione Ctrl+Q nela para sair.</translation>
    </message>
</context>
<context>
    <name>kestrova::cli</name>
    <message>
        <source>cannot read the settings: %1</source>
        <translation>não é possível ler os ajustes: %1</translation>
    </message>
    <message>
        <source>received</source>
        <translation>recebida</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviada</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>recusada</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>%1  %2 (%3) from %4: %5</source>
        <extracomment>A line of the history: when, how many files, their size, the peer, the outcome.</extracomment>
        <translation>%1  %2 (%3) de %4: %5</translation>
    </message>
    <message>
        <source>%1  %2 (%3) to %4: %5</source>
        <translation>%1  %2 (%3) para %4: %5</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>, em %1</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Nenhuma transferência ainda.</translation>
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
        <translation>Kestrova no terminal.

Comandos:
  receive                           Recebe arquivos de dispositivos nesta rede.
  send --to ADDRESS[:PORT] FILE...  Envia arquivos para um dispositivo.
  send --to NAME FILE...            Envia arquivos para o dispositivo com esse nome.
  peers                             Lista os dispositivos encontrados nesta rede.
  share [FILE...]                   Compartilha arquivos com navegadores nesta rede.
  history                           Lista as transferências recentes, das mais novas às mais antigas.</translation>
    </message>
    <message>
        <source>Print one JSON object per line for each event.</source>
        <translation>Exibir um objeto JSON por linha para cada evento.</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>é necessário um comando</translation>
    </message>
    <message>
        <source>receive takes no files</source>
        <translation>receive não aceita arquivos</translation>
    </message>
    <message>
        <source>--accept and --ask exclude each other</source>
        <translation>--accept e --ask são mutuamente exclusivos</translation>
    </message>
    <message>
        <source>send needs --to ADDRESS[:PORT]</source>
        <translation>send precisa de --to ADDRESS[:PORT]</translation>
    </message>
    <message>
        <source>send needs at least one file</source>
        <translation>send precisa de pelo menos um arquivo</translation>
    </message>
    <message>
        <source>--max-rate and --no-limit exclude each other</source>
        <translation>--max-rate e --no-limit são mutuamente exclusivos</translation>
    </message>
    <message>
        <source>--to needs an address, with a port from 1 to 65535 if any</source>
        <translation>--to precisa de um endereço, com uma porta de 1 a 65535, se houver</translation>
    </message>
    <message>
        <source>--to needs an address or a device name</source>
        <translation>--to precisa de um endereço ou de um nome de dispositivo</translation>
    </message>
    <message>
        <source>--max-rate needs a positive number of bytes per second</source>
        <translation>--max-rate precisa de um número positivo de bytes por segundo</translation>
    </message>
    <message>
        <source>peers takes no arguments</source>
        <translation>peers não aceita argumentos</translation>
    </message>
    <message>
        <source>--timeout needs a positive number of seconds</source>
        <translation>--timeout precisa de um número positivo de segundos</translation>
    </message>
    <message>
        <source>history takes no arguments</source>
        <translation>history não aceita argumentos</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>comando desconhecido: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options of %1: %2</source>
        <translation>Opções de %1: %2</translation>
    </message>
    <message>
        <source>Each command takes its own options; COMMAND --help lists them.</source>
        <translation>Cada comando tem suas próprias opções; COMMAND --help as lista.</translation>
    </message>
    <message>
        <source>Ask on the terminal (declined after 25 seconds).</source>
        <translation>Perguntar no terminal (recusado após 25 segundos).</translation>
    </message>
    <message>
        <source>Accept every request.</source>
        <translation>Aceitar todas as solicitações.</translation>
    </message>
    <message>
        <source>Store the files in this folder, for this run only.</source>
        <translation>Salvar os arquivos nesta pasta, somente nesta execução.</translation>
    </message>
    <message>
        <source>Exit after the first finished session.</source>
        <translation>Sair após a primeira sessão concluída.</translation>
    </message>
    <message>
        <source>The receiving device, by address or name.</source>
        <translation>O dispositivo de destino, por endereço ou nome.</translation>
    </message>
    <message>
        <source>Send at most this many bytes per second.</source>
        <translation>Enviar no máximo esta quantidade de bytes por segundo.</translation>
    </message>
    <message>
        <source>Send as fast as the network allows.</source>
        <translation>Enviar tão rápido quanto a rede permitir.</translation>
    </message>
    <message>
        <source>Exit after this many seconds.</source>
        <translation>Sair após esta quantidade de segundos.</translation>
    </message>
    <message>
        <source>Also look for a device at this address.</source>
        <translation>Procurar também um dispositivo neste endereço.</translation>
    </message>
    <message>
        <source>Let every browser in.</source>
        <translation>Autorizar todos os navegadores.</translation>
    </message>
    <message>
        <source>Receive files from devices on this network.</source>
        <translation>Receber arquivos de dispositivos desta rede.</translation>
    </message>
    <message>
        <source>Send files to a device, by its address or its name.</source>
        <translation>Enviar arquivos a um dispositivo, pelo endereço ou pelo nome.</translation>
    </message>
    <message>
        <source>List the devices found on this network.</source>
        <translation>Listar os dispositivos encontrados nesta rede.</translation>
    </message>
    <message>
        <source>Share files with browsers on this network.</source>
        <translation>Compartilhar arquivos com navegadores desta rede.</translation>
    </message>
    <message>
        <source>List the recent transfers, newest first.</source>
        <translation>Listar as transferências recentes, da mais nova para a mais antiga.</translation>
    </message>
    <message>
        <source>  completion bash|zsh|fish          Print the completion of kestrova-cli for a shell.</source>
        <translation>  completion bash|zsh|fish          Mostrar o completamento do kestrova-cli para um shell.</translation>
    </message>
    <message>
        <source>receive, send, peers, share, history or completion</source>
        <translation>receive, send, peers, share, history ou completion</translation>
    </message>
    <message>
        <source>Print the completion of kestrova-cli for a shell.</source>
        <translation>Mostrar o completamento do kestrova-cli para um shell.</translation>
    </message>
    <message>
        <source>completion needs one shell: %1</source>
        <translation>completion precisa de um shell: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::EventPrinter</name>
    <message>
        <source>Receiving as &quot;%1&quot; (%2) on port %3</source>
        <translation>Recebendo como “%1” (%2) na porta %3</translation>
    </message>
    <message>
        <source>Files are saved in %1</source>
        <translation>Os arquivos são salvos em %1</translation>
    </message>
    <message>
        <source>Each request is put to you before anything is received.</source>
        <translation>Cada solicitação será apresentada a você antes de qualquer recebimento.</translation>
    </message>
    <message>
        <source>Every request is accepted at once.</source>
        <translation>Todas as solicitações são aceitas imediatamente.</translation>
    </message>
    <message>
        <source>Press Ctrl-C to stop.</source>
        <translation>Pressione Ctrl-C para parar.</translation>
    </message>
    <message numerus="yes">
        <source>Request from %1 (%2): %n files, %3</source>
        <translation>
            <numerusform>Solicitação de %1 (%2): %n arquivo, %3</numerusform>
            <numerusform>Solicitação de %1 (%2): %n arquivos, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceita</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Recusada</translation>
    </message>
    <message>
        <source>Receiving %1 (file %2 of %3, %4)</source>
        <translation>Recebendo %1 (arquivo %2 de %3, %4)</translation>
    </message>
    <message>
        <source>Sending %1 (file %2 of %3, %4)</source>
        <translation>Enviando %1 (arquivo %2 de %3, %4)</translation>
    </message>
    <message>
        <source>[%1] %2%  file %3/%4  %5  %6  %7 left</source>
        <extracomment>The live progress line: bar, percentage, file number, name, speed, time left.</extracomment>
        <translation>[%1] %2%  arquivo %3/%4  %5  %6  faltam %7</translation>
    </message>
    <message>
        <source>Transfer complete: files saved in %1</source>
        <translation>Transferência concluída: arquivos salvos em %1</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Transferência concluída.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Encerrado.</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transferência cancelada</translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>Transferência recusada</translation>
    </message>
    <message>
        <source>Transfer declined: %1</source>
        <translation>Transferência recusada: %1</translation>
    </message>
    <message>
        <source>Transfer failed: %1</source>
        <translation>Falha na transferência: %1</translation>
    </message>
    <message>
        <source>the sender reported a failure</source>
        <translation>o remetente relatou uma falha</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeerLookup</name>
    <message>
        <source>%1 devices are named &quot;%2&quot;: %3</source>
        <translation>%1 dispositivos se chamam “%2”: %3</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; no device answered within %2 s</source>
        <translation>nenhum dispositivo chamado “%1”; nenhum dispositivo respondeu em %2 s</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; heard: %2</source>
        <translation>nenhum dispositivo chamado “%1”; encontrados: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeersCommand</name>
    <message>
        <source>Looking for devices as &quot;%1&quot;; press Ctrl-C to stop.</source>
        <translation>Procurando dispositivos como “%1”; pressione Ctrl-C para parar.</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>Nenhum dispositivo encontrado.</translation>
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
        <translation>  %1  %2  %3  visto há %4 s</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ReceiveCommand</name>
    <message>
        <source>The sender withdrew the request</source>
        <translation>O remetente retirou a solicitação</translation>
    </message>
    <message>
        <source>received files go to %1: %2</source>
        <translation>os arquivos recebidos vão para %1: %2</translation>
    </message>
    <message>
        <source>cannot listen on port %1: %2</source>
        <translation>não é possível escutar na porta %1: %2</translation>
    </message>
    <message>
        <source>port %1 is in use by Kestrova (the window is running)</source>
        <translation>a porta %1 está em uso pelo Kestrova (a janela está aberta)</translation>
    </message>
    <message>
        <source>port %1 is already in use</source>
        <translation>a porta %1 já está em uso</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>sem resposta em 25 segundos</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::SendCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ShareCommand</name>
    <message>
        <source>cannot share %1: %2</source>
        <translation>não é possível compartilhar %1: %2</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>não é um arquivo legível</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>cannot start the browser share: %1</source>
        <translation>não é possível iniciar o compartilhamento via navegador: %1</translation>
    </message>
    <message>
        <source>Let the browser at %1 in? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>Autorizar o navegador em %1? [y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n file(s) with browsers at %1</source>
        <extracomment>%1 is one address, or two joined by &quot; and &quot;.</extracomment>
        <translation>
            <numerusform>Compartilhando %n arquivo com navegadores em %1</numerusform>
            <numerusform>Compartilhando %n arquivos com navegadores em %1</numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Each browser is asked about here first.</source>
        <translation>Cada navegador precisa ser autorizado aqui primeiro.</translation>
    </message>
    <message>
        <source>Every browser is let in (--accept).</source>
        <translation>Todos os navegadores são autorizados (--accept).</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>sem resposta em 25 segundos</translation>
    </message>
    <message>
        <source>The browser at %1 was let in (%2).</source>
        <translation>O navegador em %1 foi autorizado (%2).</translation>
    </message>
    <message>
        <source>The browser at %1 was turned away (%2).</source>
        <translation>O navegador em %1 foi recusado (%2).</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once: let in only a browser whose address you know.</source>
        <translation>Muitos navegadores estão pedindo para se conectar ao mesmo tempo: autorize apenas um navegador cujo endereço você conheça.</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalPrompter</name>
    <message>
        <source>%1; it can only be declined.</source>
        <translation>%1; só é possível recusá-la.</translation>
    </message>
    <message numerus="yes">
        <source>Accept %n files (%1) from %2? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>
            <numerusform>Aceitar %n arquivo (%1) de %2? [y/N] </numerusform>
            <numerusform>Aceitar %n arquivos (%1) de %2? [y/N] </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalQuestion</name>
    <message>
        <source>no terminal input</source>
        <translation>sem entrada no terminal</translation>
    </message>
    <message>
        <source>by you</source>
        <translation>por você</translation>
    </message>
</context>
<context>
    <name>kestrova::platform</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>não foi possível criar %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 está acessível a outros usuários</translation>
    </message>
</context>
<context>
    <name>kestrova::protocol</name>
    <message>
        <source>Invalid frame length</source>
        <translation>Tamanho de mensagem inválido</translation>
    </message>
    <message>
        <source>Frame is nested too deeply</source>
        <translation>A mensagem tem aninhamento profundo demais</translation>
    </message>
    <message>
        <source>Frame is not valid UTF-8 JSON</source>
        <translation>A mensagem não é um JSON UTF-8 válido</translation>
    </message>
    <message>
        <source>Frame does not hold a JSON object</source>
        <translation>A mensagem não contém um objeto JSON</translation>
    </message>
</context>
</TS>
