<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BeaconCard</name>
    <message>
        <source>Searching IP...</source>
        <translation>正在获取 IP…</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>复制 IP 地址</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>The TCP port this device receives on.</extracomment>
        <translation>端口 %1</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525 • Asking before each transfer</source>
        <translation>通过 UDP 52525 广播 • 每次传输前询问</translation>
    </message>
    <message>
        <source>Not receiving: %1</source>
        <translation>未在接收：%1</translation>
    </message>
    <message>
        <source>Asking before each transfer</source>
        <translation>每次传输前询问</translation>
    </message>
    <message>
        <source>Auto-Accepting transfers</source>
        <translation>自动接受传输</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525</source>
        <translation>通过 UDP 52525 广播</translation>
    </message>
</context>
<context>
    <name>BrowserRequestDialog</name>
    <message>
        <source>Browser wants to connect</source>
        <translation>浏览器请求连接</translation>
    </message>
    <message>
        <source>A browser at %1 wants to connect</source>
        <translation>%1 上的浏览器请求连接</translation>
    </message>
    <message>
        <source>Once accepted, it can download the files offered on the Send page and send files to this device.</source>
        <translation>接受后，它可以下载“发送”页面上提供的文件，也可以向本设备发送文件。</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once. Accept only a browser whose address you know; the others are asked after this one.</source>
        <translation>多个浏览器同时请求连接。请只接受您知道其地址的浏览器；其余浏览器会在此之后逐一征求您的同意。</translation>
    </message>
</context>
<context>
    <name>BrowserShareView</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>链接已复制到剪贴板</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>通过浏览器共享</translation>
    </message>
    <message>
        <source>Open this link, or scan the code, on a phone or computer on the same network:</source>
        <translation>请在同一网络中的手机或电脑上打开此链接，或扫描二维码：</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>No files offered: add files on the Send page to offer them</source>
        <translation>未提供任何文件：请在“发送”页面添加要提供的文件</translation>
    </message>
    <message>
        <source>1 file from the Send page offered for download</source>
        <translation>已提供“发送”页面中的 1 个文件供下载</translation>
    </message>
    <message numerus="yes">
        <source>%n files from the Send page offered for download</source>
        <translation>
            <numerusform>已提供“发送”页面中的 %n 个文件供下载</numerusform>
        </translation>
    </message>
    <message>
        <source>Each browser is asked about here before it can connect</source>
        <translation>每个浏览器连接前都会先在此处征求您的同意</translation>
    </message>
    <message>
        <source>1 browser let in</source>
        <translation>已允许 1 个浏览器</translation>
    </message>
    <message numerus="yes">
        <source>%n browsers let in</source>
        <translation>
            <numerusform>已允许 %n 个浏览器</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not start the browser share: %1</source>
        <translation>无法启动浏览器共享：%1</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ConnectByIpDialog</name>
    <message>
        <source>“%1” is not an IP address. Type four numbers separated by dots, such as 192.168.1.20.</source>
        <translation>“%1”不是 IP 地址。请输入以点分隔的四个数字，例如 192.168.1.20。</translation>
    </message>
    <message>
        <source>%1 is this device&apos;s own address.</source>
        <translation>%1 是本设备自己的地址。</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>通过 IP 连接</translation>
    </message>
    <message>
        <source>Enter the device IP address shown on its Receive screen:</source>
        <translation>请输入对方设备在其“接收”页面上显示的 IP 地址：</translation>
    </message>
    <message>
        <source>e.g. 192.168.100.204</source>
        <translation>例如 192.168.100.204</translation>
    </message>
    <message>
        <source>Device IP address</source>
        <translation>设备 IP 地址</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Select a folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Select files to send</source>
        <translation>选择要发送的文件</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>上一级文件夹</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Read out after a file&apos;s name when it is picked.</extracomment>
        <translation>已选择</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>此文件夹为空</translation>
    </message>
    <message>
        <source>Open the folder to use, then choose it</source>
        <translation>请打开要使用的文件夹，然后选择它</translation>
    </message>
    <message>
        <source>%1 picked</source>
        <translation>已选择 %1</translation>
    </message>
    <message>
        <source>Click files to pick them</source>
        <translation>点击文件即可选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>使用此文件夹</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Folder or file path</source>
        <translation>文件夹或文件路径</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Name of the new folder</source>
        <translation>新文件夹的名称</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>FilesPanel</name>
    <message>
        <source>Click to select files</source>
        <translation>点击选择文件</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>任意类型、任意大小的文件</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Add more files</source>
        <translation>添加更多文件</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Received</source>
        <extracomment>How a transfer ended: its files were received, or sent.</extracomment>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Declined: %1</source>
        <translation>已拒绝：%1</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>来自 %1</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>发往 %1</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Hide files</source>
        <extracomment>Buttons that show and hide the transfer&apos;s list of files.</extracomment>
        <translation>隐藏文件</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>and 1 more file</source>
        <extracomment>Under the first files of a long transfer: how many the history does not list.</extracomment>
        <translation>以及另外 1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>以及另外 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>accepted automatically (trusted device)</source>
        <translation>已自动接受（受信任的设备）</translation>
    </message>
</context>
<context>
    <name>HistoryScreen</name>
    <message>
        <source>Recent Transfers</source>
        <translation>最近的传输</translation>
    </message>
    <message>
        <source>The last 200 transfers to and from this device, newest first.</source>
        <translation>本设备最近 200 次发送和接收的记录，最新的排在最前。</translation>
    </message>
    <message>
        <source>No transfers yet. Files you send or receive are listed here.</source>
        <translation>暂无传输记录。您发送或接收的文件将列在这里。</translation>
    </message>
    <message>
        <source>Could not clear the history file: %1</source>
        <translation>无法清除历史记录文件：%1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Clear the history?</source>
        <translation>要清除历史记录吗？</translation>
    </message>
    <message>
        <source>The list of past transfers is removed from this device. Received files stay where they are.</source>
        <translation>将从此设备删除过去的传输列表。已接收的文件保留在原处。</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Could not start receive server: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>无法启动接收服务：</translation>
    </message>
    <message>
        <source>Could not open the folder %1</source>
        <translation>无法打开文件夹 %1</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined: no answer in time.</source>
        <translation>来自 %1 的传输已被拒绝：未及时应答。</translation>
    </message>
    <message>
        <source>%1 withdrew the transfer request.</source>
        <translation>%1 撤回了传输请求。</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined.</source>
        <translation>来自 %1 的传输已被拒绝。</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>无法保存设备列表：</translation>
    </message>
</context>
<context>
    <name>IncomingRequestDialog</name>
    <message>
        <source>Incoming Transfer</source>
        <translation>传输请求</translation>
    </message>
    <message>
        <source> wants to send you files:</source>
        <extracomment>Follows the sender&apos;s name, shown just before it in bold.</extracomment>
        <translation> 想向您发送文件：</translation>
    </message>
    <message>
        <source>Files count:</source>
        <translation>文件数量：</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>%1 wants to send you files:</source>
        <extracomment>Read out as one sentence; %1 is the sender&apos;s name.</extracomment>
        <translation>%1 想向你发送文件：</translation>
    </message>
    <message>
        <source>Always accept from %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>始终接受来自 %1 的请求</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be this device.</source>
        <translation>此网络中的任何人都可能冒充此设备。</translation>
    </message>
    <message>
        <source>Block %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>屏蔽 %1</translation>
    </message>
</context>
<context>
    <name>PeerRow</name>
    <message>
        <source>Last seen %1 s ago</source>
        <translation>%1 秒前在线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ReceiveScreen</name>
    <message>
        <source>IP address copied to clipboard</source>
        <translation>IP 地址已复制到剪贴板</translation>
    </message>
    <message>
        <source>Received files go to %1: %2</source>
        <translation>接收的文件将保存到 %1：%2</translation>
    </message>
    <message>
        <source>Receive Files</source>
        <translation>接收文件</translation>
    </message>
    <message>
        <source>This device is active and discoverable on your local network</source>
        <translation>本设备已就绪，可在您的局域网中被发现</translation>
    </message>
    <message>
        <source>ONLINE &amp; LISTENING</source>
        <translation>在线 · 等待接收</translation>
    </message>
    <message>
        <source>NOT LISTENING</source>
        <translation>未在接收</translation>
    </message>
    <message>
        <source>STARTING</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>Kestrova PC</source>
        <extracomment>Shown until the device&apos;s own name is read.</extracomment>
        <translation>Kestrova 电脑</translation>
    </message>
    <message>
        <source>Connected Peers</source>
        <translation>附近的设备</translation>
    </message>
    <message>
        <source>%1 Online</source>
        <extracomment>How many of the devices around are heard now, in a small badge.</extracomment>
        <translation>%1 台在线</translation>
    </message>
    <message>
        <source>Waiting for nearby devices...</source>
        <translation>正在等待附近的设备…</translation>
    </message>
    <message>
        <source>Open Kestrova on your other phone or laptop</source>
        <translation>请在您的另一部手机或笔记本电脑上打开 Kestrova</translation>
    </message>
    <message>
        <source>Incoming Save Location</source>
        <translation>接收文件的保存位置</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the save location in the file manager.</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show the save location in the file manager</source>
        <translation>在文件管理器中显示保存位置</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>没有可保存接收文件的位置：%1</translation>
    </message>
</context>
<context>
    <name>SendScreen</name>
    <message>
        <source>Scanning network for devices...</source>
        <translation>正在网络中搜索设备…</translation>
    </message>
    <message>
        <source>No device answered at %1</source>
        <translation>%1 处没有设备应答</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>发送文件</translation>
    </message>
    <message>
        <source>Select files and tap a device to send</source>
        <translation>选择文件，然后点击设备即可发送</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <translation>附近的设备</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>通过 IP 连接</translation>
    </message>
    <message>
        <source>Rescan network</source>
        <translation>重新搜索网络</translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation>正在搜索网络…</translation>
    </message>
    <message>
        <source>No devices found yet</source>
        <translation>尚未找到设备</translation>
    </message>
    <message>
        <source>Make sure both devices are on the same Wi-Fi</source>
        <translation>请确保两台设备连接的是同一个 Wi-Fi</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新搜索</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the picked files to it.</extracomment>
        <translation>发送</translation>
    </message>
    <message>
        <source>Pick Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <extracomment>A short notice; %1 is the receiver&apos;s address.</extracomment>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>Send Text</source>
        <translation>发送文本</translation>
    </message>
</context>
<context>
    <name>SendTextDialog</name>
    <message>
        <source>Send Text</source>
        <translation>发送文本</translation>
    </message>
    <message>
        <source>Type or paste a message or a link</source>
        <translation>输入或粘贴消息或链接</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>要发送的文本</translation>
    </message>
    <message>
        <source>No device found yet. Make sure both devices are on the same Wi-Fi.</source>
        <translation>尚未找到设备。请确保两台设备连接的是同一个 Wi-Fi。</translation>
    </message>
    <message>
        <source>It arrives as a text file. Send it to:</source>
        <translation>对方会收到一个文本文件。发送到：</translation>
    </message>
    <message>
        <source>Type the text first, then pick the device to send it to.</source>
        <translation>请先输入文本，然后选择要发送到的设备。</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the text to it.</extracomment>
        <translation>发送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SettingsProblem</name>
    <message>
        <source>Kestrova could not read its settings (%1) in %2. This device is not visible to others and does not receive until they can be read: fix or remove that file, then start Kestrova again.</source>
        <translation>Kestrova 无法读取 %2 中的设置（%1）。在设置能够读取之前，本设备对其他设备不可见，也不会接收文件：请修复或删除该文件，然后重新启动 Kestrova。</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Unlimited</source>
        <translation>不限速</translation>
    </message>
    <message>
        <source>Device name updated.</source>
        <translation>设备名称已更新。</translation>
    </message>
    <message>
        <source>Could not save the device name: </source>
        <translation>无法保存设备名称：</translation>
    </message>
    <message>
        <source>Could not save the setting: </source>
        <translation>无法保存设置：</translation>
    </message>
    <message>
        <source>Could not change starting at login: </source>
        <translation>无法更改登录时启动：</translation>
    </message>
    <message>
        <source>Received files now go to %1</source>
        <translation>接收的文件现在将保存到 %1</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Customize your device identity and transfer preferences</source>
        <translation>自定义设备标识和传输偏好</translation>
    </message>
    <message>
        <source>Device Identity</source>
        <translation>设备标识</translation>
    </message>
    <message>
        <source>This name is broadcasted so other devices on Wi-Fi recognize you.</source>
        <translation>此名称会在网络中广播，以便同一 Wi-Fi 中的其他设备识别您。</translation>
    </message>
    <message>
        <source>Enter device name</source>
        <translation>输入设备名称</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>保存名称</translation>
    </message>
    <message>
        <source>Transfer Security</source>
        <translation>传输安全</translation>
    </message>
    <message>
        <source>Configure prompt behavior for inbound file connections.</source>
        <translation>设置接收文件前是否需要确认。</translation>
    </message>
    <message>
        <source>Ask before receiving</source>
        <translation>接收前询问</translation>
    </message>
    <message>
        <source>Show a confirmation prompt with file details before downloading</source>
        <translation>下载前显示包含文件详情的确认提示</translation>
    </message>
    <message>
        <source>Maximum send speed</source>
        <translation>最大发送速度</translation>
    </message>
    <message>
        <source>Limit how fast this device sends files; receiving is never limited.</source>
        <translation>限制本设备发送文件的速度；接收始终不受限制。</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Where received files go, and when this device can receive.</source>
        <translation>接收的文件保存在哪里，以及本设备何时可以接收。</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>保存位置</translation>
    </message>
    <message>
        <source>Save received files in Downloads/Kestrova again</source>
        <translation>重新将接收的文件保存到 Downloads/Kestrova</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Choose the folder received files go to</source>
        <translation>选择接收文件的保存文件夹</translation>
    </message>
    <message>
        <source>Keep receiving when the window is closed</source>
        <translation>关闭窗口后继续接收</translation>
    </message>
    <message>
        <source>Kestrova stays ready in the background until you quit it</source>
        <translation>Kestrova 会在后台保持就绪，直到您退出</translation>
    </message>
    <message>
        <source>Start Kestrova when I log in</source>
        <translation>登录时启动 Kestrova</translation>
    </message>
    <message>
        <source>It starts in the background, ready to receive</source>
        <translation>在后台启动，随时可以接收</translation>
    </message>
    <message>
        <source>Protocol &amp; Connectivity</source>
        <translation>协议与连接</translation>
    </message>
    <message>
        <source>Direct local socket information and verification parameters.</source>
        <translation>本地直连套接字信息与校验参数。</translation>
    </message>
    <message>
        <source>Discovery Port</source>
        <translation>发现端口</translation>
    </message>
    <message>
        <source>52525 (UDP Broadcast)</source>
        <translation>52525（UDP 广播）</translation>
    </message>
    <message>
        <source>Transfer Port</source>
        <translation>传输端口</translation>
    </message>
    <message>
        <source>52526 (TCP Streaming)</source>
        <translation>52526（TCP 流）</translation>
    </message>
    <message>
        <source>Integrity Check</source>
        <translation>完整性校验</translation>
    </message>
    <message>
        <source>SHA-256 (In-Flight Stream Checksum)</source>
        <translation>SHA-256（传输中的流校验和）</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>Puts the save location back to its default folder.</extracomment>
        <translation>使用默认</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <translation>无法保存设备列表：</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Devices whose requests are accepted or declined without asking. You choose them when a device asks to send.</source>
        <translation>这些设备的请求会直接被接受或拒绝，不再询问。您可以在设备请求发送时进行选择。</translation>
    </message>
    <message>
        <source>No trusted or blocked devices yet.</source>
        <translation>尚无受信任或已屏蔽的设备。</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>受信任</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be one of these devices.</source>
        <translation>此网络中的任何人都可能冒充其中某台设备。</translation>
    </message>
    <message>
        <source>%1  ·  added %2</source>
        <extracomment>A trusted device&apos;s last address and the day it was trusted.</extracomment>
        <translation>%1  ·  添加于 %2</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已屏蔽</translation>
    </message>
    <message>
        <source>blocked %1</source>
        <extracomment>When the device was blocked.</extracomment>
        <translation>屏蔽于 %1</translation>
    </message>
    <message>
        <source>1 request declined</source>
        <translation>已拒绝 1 个请求</translation>
    </message>
    <message numerus="yes">
        <source>%n requests declined</source>
        <translation>
            <numerusform>已拒绝 %n 个请求</numerusform>
        </translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>取消屏蔽</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Browser share on</source>
        <translation>浏览器共享已开启</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>通过浏览器共享</translation>
    </message>
    <message>
        <source>Let a phone or another computer send and receive files in its browser</source>
        <translation>让手机或其他电脑在浏览器中收发文件</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>Sharing over your local network</source>
        <translation>正在通过您的局域网共享</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <extracomment>Shown after the name of the device that shares: &quot;Shared by Studio workstation&quot;.</extracomment>
        <translation>由 %1 共享</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>Stands for the sharing device while its name is not known yet.</extracomment>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>正在等待同意</translation>
    </message>
    <message>
        <source>Accept this browser in Kestrova on %1.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>请在 %1 上的 Kestrova 中接受此浏览器。</translation>
    </message>
    <message>
        <source>Not let in</source>
        <translation>未获允许</translation>
    </message>
    <message>
        <source>%1 did not let this browser in.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>%1 未允许此浏览器连接。</translation>
    </message>
    <message>
        <source>The share is not reachable</source>
        <translation>无法访问共享</translation>
    </message>
    <message>
        <source>Kestrova may have stopped sharing.</source>
        <translation>Kestrova 可能已停止共享。</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>再次请求</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>来自 %1 的文件</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>全部下载</translation>
    </message>
    <message>
        <source>No files are offered yet. Pick files on the Send page of Kestrova, then reload this page.</source>
        <translation>尚未提供任何文件。请在 Kestrova 的“发送”页面选择文件，然后重新加载此页面。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>For screen readers; %1 is a file&apos;s name.</extracomment>
        <translation>下载 %1</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Stands for a file&apos;s type when it is not known.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>显示文本</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>The browser did not copy it: select the text and copy it</source>
        <translation>浏览器未能复制：请选中文本后自行复制</translation>
    </message>
    <message>
        <source>The text could not be loaded</source>
        <translation>无法加载文本</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>向 %1 发送文件</translation>
    </message>
    <message>
        <source>Choose files or drop them here</source>
        <translation>选择文件，或将文件拖放到此处</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>任意类型、任意大小的文件</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>要发送的文本</translation>
    </message>
    <message>
        <source>Type or paste a note or a link</source>
        <translation>输入或粘贴备注或链接</translation>
    </message>
    <message>
        <source>Send text</source>
        <translation>发送文本</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Shown for a text being sent until the share names its file.</extracomment>
        <translation>文本</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>Stored as %1</source>
        <extracomment>%1 is the name the file was stored under.</extracomment>
        <translation>已保存为 %1</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <extracomment>%1 is the HTTP status of the answer, such as 403.</extracomment>
        <translation>已被拒绝（%1）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>The upload stopped</source>
        <translation>上传已停止</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未发送</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Send</source>
        <extracomment>The page for sending files, in the sidebar.</extracomment>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <extracomment>The page for receiving files, in the sidebar.</extracomment>
        <translation>接收</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The page listing past transfers, in the sidebar.</extracomment>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>TransferOverlay</name>
    <message>
        <source>1 other transfer running</source>
        <translation>另有 1 个传输正在进行</translation>
    </message>
    <message numerus="yes">
        <source>%n other transfers running</source>
        <translation>
            <numerusform>另有 %n 个传输正在进行</numerusform>
        </translation>
    </message>
    <message>
        <source>Show this transfer</source>
        <translation>显示此传输</translation>
    </message>
    <message>
        <source>Hide; the transfer goes on</source>
        <translation>隐藏；传输将继续进行</translation>
    </message>
    <message>
        <source>Receiver is reviewing the incoming transfer request</source>
        <translation>接收方正在确认传输请求</translation>
    </message>
    <message>
        <source>Establishing direct TCP connection</source>
        <translation>正在建立 TCP 直连</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>File %1 of %2 • %3</source>
        <translation>第 %1 个文件，共 %2 个 • %3</translation>
    </message>
    <message>
        <source>Preparing file data...</source>
        <translation>正在准备文件…</translation>
    </message>
    <message>
        <source>TRANSFERRED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation>已传输</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>SPEED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation>速度</translation>
    </message>
    <message>
        <source>EST. TIME</source>
        <extracomment>Caption of a tile, in capitals: the estimated time left.</extracomment>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Cancel Transfer</source>
        <translation>取消传输</translation>
    </message>
    <message>
        <source>Transfer Complete!</source>
        <translation>传输完成！</translation>
    </message>
    <message>
        <source>Transfer Cancelled</source>
        <translation>传输已取消</translation>
    </message>
    <message>
        <source>Transfer Declined</source>
        <translation>传输已被拒绝</translation>
    </message>
    <message>
        <source>Transfer Failed</source>
        <translation>传输失败</translation>
    </message>
    <message>
        <source>All files transferred smoothly with 100% SHA-256 integrity match.</source>
        <translation>所有文件均已顺利传输，SHA-256 完整性校验 100% 匹配。</translation>
    </message>
    <message>
        <source>No file was kept.</source>
        <translation>未保留任何文件。</translation>
    </message>
    <message>
        <source>The file received before the cancel was kept.</source>
        <translation>取消前已接收的文件已保留。</translation>
    </message>
    <message numerus="yes">
        <source>The %n files received before the cancel were kept.</source>
        <translation>
            <numerusform>取消前已接收的 %n 个文件已保留。</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>传输已停止。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Waiting for %1...</source>
        <translation>正在等待 %1...</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>正在连接 %1...</translation>
    </message>
    <message>
        <source>Receiving from %1</source>
        <translation>正在从 %1 接收</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>正在发送到 %1</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>传输进度</translation>
    </message>
    <message>
        <source>Received text</source>
        <translation>收到的文本</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>TransfersIndicator</name>
    <message>
        <source>1 transfer running</source>
        <translation>1 个传输正在进行</translation>
    </message>
    <message numerus="yes">
        <source>%n transfers running</source>
        <translation>
            <numerusform>%n 个传输正在进行</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>Caption of the sidebar tile that brings back the card of running transfers.</extracomment>
        <translation>进行中</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Receiving from %1: %2</source>
        <translation>正在从 %1 接收：%2</translation>
    </message>
    <message>
        <source>Sending to %1: %2</source>
        <translation>正在发送到 %1：%2</translation>
    </message>
    <message>
        <source>Receiving: asking first</source>
        <translation>接收：先询问</translation>
    </message>
    <message>
        <source>Receiving: accepting all</source>
        <translation>接收：全部接受</translation>
    </message>
    <message>
        <source>Show Kestrova</source>
        <translation>显示 Kestrova</translation>
    </message>
    <message>
        <source>Send Files...</source>
        <translation>发送文件…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>WaitingView</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kestrova::BrowserShare</name>
    <message>
        <source>Web browser</source>
        <translation>网页浏览器</translation>
    </message>
    <message>
        <source>No network to share on: this device has no address that nearby devices reach</source>
        <translation>没有可用于共享的网络：本设备没有附近设备能够访问的地址</translation>
    </message>
</context>
<context>
    <name>kestrova::DbusNotifier</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>kestrova::DiscoveryService</name>
    <message>
        <source>Device (%1)</source>
        <translation>设备（%1）</translation>
    </message>
</context>
<context>
    <name>kestrova::DownloadLocation</name>
    <message>
        <source>no home folder is set</source>
        <translation>未设置主文件夹</translation>
    </message>
    <message>
        <source>%1 is not a full path</source>
        <translation>%1 不是完整路径</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 不可写入</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>%1, and no private folder to use instead: %2</source>
        <translation>%1，且没有可替代使用的私有文件夹：%2</translation>
    </message>
</context>
<context>
    <name>kestrova::FilePicker</name>
    <message>
        <source>Select files to send</source>
        <translation>选择要发送的文件</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderListing</name>
    <message>
        <source>There is already something named %1 here.</source>
        <translation>此处已有名为 %1 的项目。</translation>
    </message>
    <message>
        <source>Could not create %1: you may not add to this folder.</source>
        <translation>无法创建 %1：你不能向此文件夹添加内容。</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Kestrova may not read this folder.</source>
        <translation>Kestrova 无权读取此文件夹。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 是文件，不是文件夹。</translation>
    </message>
    <message>
        <source>There is no file or folder %1.</source>
        <translation>没有文件或文件夹 %1。</translation>
    </message>
    <message>
        <source>Give the new folder a name.</source>
        <translation>请为新文件夹命名。</translation>
    </message>
    <message>
        <source>A folder&apos;s name can&apos;t contain %1.</source>
        <translation>文件夹名称不能包含 %1。</translation>
    </message>
</context>
<context>
    <name>kestrova::Format</name>
    <message>
        <source>1 file</source>
        <translation>1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>等另外 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::HistoryFile</name>
    <message>
        <source>another Kestrova program is writing it</source>
        <translation>另一个 Kestrova 程序正在写入该文件</translation>
    </message>
    <message>
        <source>its lock file %1 can&apos;t be made</source>
        <translation>无法创建其锁文件 %1</translation>
    </message>
</context>
<context>
    <name>kestrova::HttpConnection</name>
    <message>
        <source>No data arrived within %1 seconds</source>
        <translation>%1 秒内未收到数据</translation>
    </message>
    <message>
        <source>The browser took nothing for %1 seconds</source>
        <translation>浏览器已有 %1 秒未接收任何数据</translation>
    </message>
    <message>
        <source>The browser closed the connection</source>
        <translation>浏览器关闭了连接</translation>
    </message>
    <message>
        <source>The share stopped</source>
        <translation>共享已停止</translation>
    </message>
    <message>
        <source>The connection closed</source>
        <translation>连接已关闭</translation>
    </message>
</context>
<context>
    <name>kestrova::IncomingRequestHandler</name>
    <message>
        <source>Nobody answered in time</source>
        <translation>无人及时回应</translation>
    </message>
</context>
<context>
    <name>kestrova::InstanceServer</name>
    <message>
        <source>cannot create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>no private folder for the lock could be made</source>
        <translation>无法为锁文件创建私有文件夹</translation>
    </message>
</context>
<context>
    <name>kestrova::LoginStart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>kestrova::NetworkServices</name>
    <message>
        <source>the settings could not be read</source>
        <translation>无法读取设置</translation>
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
            <numerusform>只能发送文件：已略过 %1 和另外 %n 项。</numerusform>
        </translation>
    </message>
    <message>
        <source>Only files can be sent: %1 were left out.</source>
        <translation>只能发送文件：已略过 %1。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>Only files can be sent: %1 was left out.</source>
        <translation>只能发送文件：已略过 %1。</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceiveSession</name>
    <message>
        <source>The request did not arrive within 30 seconds</source>
        <translation>30 秒内未收到请求</translation>
    </message>
    <message>
        <source>No data arrived within 30 seconds</source>
        <translation>30 秒内未收到数据</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>连接已关闭</translation>
    </message>
    <message>
        <source>Bad handshake</source>
        <translation>握手失败</translation>
    </message>
    <message>
        <source>Cannot store a file named &quot;%1&quot;</source>
        <translation>无法保存名为“%1”的文件</translation>
    </message>
    <message>
        <source>Integrity check failed for </source>
        <translation>完整性校验失败：</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>没有可保存接收文件的位置：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceivedFile</name>
    <message>
        <source>Cannot create a file for %1 in %2</source>
        <translation>无法在 %2 中为 %1 创建文件</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Cannot save %1</source>
        <translation>无法保存 %1</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2</source>
        <translation>无法将 %1 保存为 %2</translation>
    </message>
</context>
<context>
    <name>kestrova::SendDiskWorker</name>
    <message>
        <source>File does not exist: </source>
        <translation>文件不存在：</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 changed since it was picked (%2 bytes then, %3 now)</source>
        <translation>%1 在选择后已被更改（选择时 %2 字节，现在 %3 字节）</translation>
    </message>
</context>
<context>
    <name>kestrova::SendSession</name>
    <message>
        <source>The receiver took no data for %1 seconds</source>
        <translation>接收方已有 %1 秒未接收数据</translation>
    </message>
    <message>
        <source>No answer from the receiver within %1 seconds</source>
        <translation>接收方在 %1 秒内未应答</translation>
    </message>
    <message>
        <source>Receiver reported integrity failure: </source>
        <translation>接收方报告完整性校验失败：</translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>传输已被拒绝</translation>
    </message>
    <message>
        <source>%1 did not reply within %2 seconds. Is it on and on this network?</source>
        <translation>%1 在 %2 秒内没有回应。它是否已开机并在此网络中？</translation>
    </message>
    <message>
        <source>%1 is not answering. Is Kestrova open on it?</source>
        <translation>%1 没有响应。它上面的 Kestrova 是否已打开？</translation>
    </message>
    <message>
        <source>No device called %1 was found</source>
        <translation>未找到名为 %1 的设备</translation>
    </message>
    <message>
        <source>%1 can&apos;t be reached from here. Is it on the same network?</source>
        <translation>从这里无法访问 %1。它是否在同一网络中？</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time</source>
        <translation>%1 没有及时回应</translation>
    </message>
</context>
<context>
    <name>kestrova::SettingsStore</name>
    <message>
        <source>the settings file can&apos;t be accessed</source>
        <translation>无法访问设置文件</translation>
    </message>
    <message>
        <source>the settings file is malformed</source>
        <translation>设置文件格式错误</translation>
    </message>
    <message>
        <source>a send rate can&apos;t be negative</source>
        <translation>发送速率不能为负数</translation>
    </message>
</context>
<context>
    <name>kestrova::ShareUpload</name>
    <message>
        <source>The browser sent no file within 30 seconds</source>
        <translation>浏览器在 30 秒内未发送任何文件</translation>
    </message>
</context>
<context>
    <name>kestrova::SpaceCheck</name>
    <message>
        <source>Not enough free space: needs %1, %2 free in %3</source>
        <translation>可用空间不足：需要 %1，%3 中仅剩 %2</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>没有可保存接收文件的位置：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::TextFiles</name>
    <message>
        <source>Its folder could not be made.</source>
        <translation>无法创建文件所在的文件夹。</translation>
    </message>
</context>
<context>
    <name>kestrova::TextSender</name>
    <message>
        <source>The text could not be prepared for sending: %1</source>
        <translation>无法准备要发送的文本：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::Transfer</name>
    <message>
        <source>%1 from %2</source>
        <translation>来自 %2 的 %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>发送给 %2 的 %1</translation>
    </message>
    <message>
        <source>%1 declined the transfer.</source>
        <translation>%1 拒绝了传输。</translation>
    </message>
    <message>
        <source>%1 declined the transfer. %2</source>
        <translation>%1 拒绝了传输。%2</translation>
    </message>
    <message>
        <source>An error occurred during transfer.</source>
        <translation>传输过程中出错。</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferError</name>
    <message>
        <source>Connection error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>格式错误</translation>
    </message>
    <message>
        <source>State error</source>
        <translation>状态错误</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>File system error</source>
        <translation>文件系统错误</translation>
    </message>
    <message>
        <source>The transfer stopped: %1 closed the connection</source>
        <translation>传输已停止：%1 关闭了连接</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferProgress</name>
    <message>
        <source>Calculating...</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Time left: seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <extracomment>Time left: minutes and seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation>%1 分 %2 秒</translation>
    </message>
</context>
<context>
    <name>kestrova::Window</name>
    <message>
        <source>Sends files directly between devices on the local network.</source>
        <translation>在局域网内的设备之间直接发送文件。</translation>
    </message>
    <message>
        <source>Start without showing the window, receiving in the background.</source>
        <translation>启动时不显示窗口，在后台接收。</translation>
    </message>
    <message>
        <source>Files to send, picked on the Send page.</source>
        <translation>要发送的文件，会添加到“发送”页面中。</translation>
    </message>
    <message>
        <source>Kestrova is already running.</source>
        <translation>Kestrova 已在运行。</translation>
    </message>
    <message>
        <source>Kestrova is already running; its window was brought to the front.</source>
        <translation>Kestrova 已在运行；已将其窗口置于最前。</translation>
    </message>
    <message>
        <source>Kestrova is already running; the files were added to its window.</source>
        <translation>Kestrova 已在运行；文件已添加到其窗口中。</translation>
    </message>
    <message>
        <source>another Kestrova window is running but did not answer</source>
        <translation>另一个 Kestrova 窗口正在运行，但没有响应</translation>
    </message>
    <message>
        <source>%1; another launch will open another window</source>
        <translation>%1；再次启动将打开另一个窗口</translation>
    </message>
</context>
<context>
    <name>kestrova::WindowNotices</name>
    <message>
        <source>%1 wants to send you %2 (%3): %4</source>
        <translation>%1 想向您发送 %2（%3）：%4</translation>
    </message>
    <message>
        <source>Incoming files</source>
        <translation>有文件待接收</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>文件已接收</translation>
    </message>
    <message>
        <source>The files are in %1</source>
        <translation>文件位于 %1</translation>
    </message>
    <message>
        <source>Receive failed</source>
        <translation>接收失败</translation>
    </message>
    <message>
        <source>Kestrova keeps receiving in the background</source>
        <translation>Kestrova 会在后台继续接收</translation>
    </message>
    <message>
        <source>Its tray icon brings the window back. To quit, choose “Quit” in the tray icon&apos;s menu, or press Ctrl+Q in the window.</source>
        <translation>通过托盘图标可以重新打开窗口。要退出，请在托盘图标的菜单中选择“退出”，或在窗口中按 Ctrl+Q。</translation>
    </message>
    <message>
        <source>Start Kestrova again to bring the window back, then press Ctrl+Q in it to quit.</source>
        <translation>再次启动 Kestrova 可重新打开窗口，然后在窗口中按 Ctrl+Q 退出。</translation>
    </message>
</context>
<context>
    <name>kestrova::cli</name>
    <message>
        <source>cannot read the settings: %1</source>
        <translation>无法读取设置：%1</translation>
    </message>
    <message>
        <source>received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1  %2 (%3) from %4: %5</source>
        <extracomment>A line of the history: when, how many files, their size, the peer, the outcome.</extracomment>
        <translation>%1  %2（%3），来自 %4：%5</translation>
    </message>
    <message>
        <source>%1  %2 (%3) to %4: %5</source>
        <translation>%1  %2（%3），发往 %4：%5</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>，位于 %1</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>暂无传输记录。</translation>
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
        <translation>在终端中使用 Kestrova。

命令：
  receive                           接收此网络中设备发来的文件。
  send --to ADDRESS[:PORT] FILE...  向设备发送文件。
  send --to NAME FILE...            向具有该名称的设备发送文件。
  peers                             列出在此网络中找到的设备。
  share [FILE...]                   与此网络中的浏览器共享文件。
  history                           列出最近的传输，最新的排在最前。</translation>
    </message>
    <message>
        <source>Print one JSON object per line for each event.</source>
        <translation>每个事件输出一行 JSON 对象。</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>需要指定一个命令</translation>
    </message>
    <message>
        <source>receive takes no files</source>
        <translation>receive 不接受文件参数</translation>
    </message>
    <message>
        <source>--accept and --ask exclude each other</source>
        <translation>--accept 和 --ask 不能同时使用</translation>
    </message>
    <message>
        <source>send needs --to ADDRESS[:PORT]</source>
        <translation>send 需要 --to ADDRESS[:PORT]</translation>
    </message>
    <message>
        <source>send needs at least one file</source>
        <translation>send 需要至少一个文件</translation>
    </message>
    <message>
        <source>--max-rate and --no-limit exclude each other</source>
        <translation>--max-rate 和 --no-limit 不能同时使用</translation>
    </message>
    <message>
        <source>--to needs an address, with a port from 1 to 65535 if any</source>
        <translation>--to 需要一个地址；如指定端口，端口须在 1 到 65535 之间</translation>
    </message>
    <message>
        <source>--to needs an address or a device name</source>
        <translation>--to 需要一个地址或设备名称</translation>
    </message>
    <message>
        <source>--max-rate needs a positive number of bytes per second</source>
        <translation>--max-rate 需要一个正数，单位为字节/秒</translation>
    </message>
    <message>
        <source>peers takes no arguments</source>
        <translation>peers 不接受参数</translation>
    </message>
    <message>
        <source>--timeout needs a positive number of seconds</source>
        <translation>--timeout 需要一个正数，单位为秒</translation>
    </message>
    <message>
        <source>history takes no arguments</source>
        <translation>history 不接受参数</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>未知命令：%1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Options of %1: %2</source>
        <translation>%1 的选项：%2</translation>
    </message>
    <message>
        <source>Each command takes its own options; COMMAND --help lists them.</source>
        <translation>每个命令有各自的选项；COMMAND --help 会列出它们。</translation>
    </message>
    <message>
        <source>Ask on the terminal (declined after 25 seconds).</source>
        <translation>在终端中询问（25 秒后自动拒绝）。</translation>
    </message>
    <message>
        <source>Accept every request.</source>
        <translation>接受所有请求。</translation>
    </message>
    <message>
        <source>Store the files in this folder, for this run only.</source>
        <translation>将文件保存到此文件夹，仅限本次运行。</translation>
    </message>
    <message>
        <source>Exit after the first finished session.</source>
        <translation>第一个会话结束后退出。</translation>
    </message>
    <message>
        <source>The receiving device, by address or name.</source>
        <translation>接收方设备，可使用地址或名称。</translation>
    </message>
    <message>
        <source>Send at most this many bytes per second.</source>
        <translation>每秒最多发送这么多字节。</translation>
    </message>
    <message>
        <source>Send as fast as the network allows.</source>
        <translation>以网络允许的最快速度发送。</translation>
    </message>
    <message>
        <source>Exit after this many seconds.</source>
        <translation>在指定的秒数后退出。</translation>
    </message>
    <message>
        <source>Also look for a device at this address.</source>
        <translation>同时在此地址查找设备。</translation>
    </message>
    <message>
        <source>Let every browser in.</source>
        <translation>允许所有浏览器连接。</translation>
    </message>
    <message>
        <source>Receive files from devices on this network.</source>
        <translation>接收此网络中设备发来的文件。</translation>
    </message>
    <message>
        <source>Send files to a device, by its address or its name.</source>
        <translation>按地址或名称向设备发送文件。</translation>
    </message>
    <message>
        <source>List the devices found on this network.</source>
        <translation>列出在此网络中找到的设备。</translation>
    </message>
    <message>
        <source>Share files with browsers on this network.</source>
        <translation>与此网络中的浏览器共享文件。</translation>
    </message>
    <message>
        <source>List the recent transfers, newest first.</source>
        <translation>列出最近的传输，最新的在前。</translation>
    </message>
    <message>
        <source>  completion bash|zsh|fish          Print the completion of kestrova-cli for a shell.</source>
        <translation>  completion bash|zsh|fish          输出 kestrova-cli 在某个 shell 中的补全脚本。</translation>
    </message>
    <message>
        <source>receive, send, peers, share, history or completion</source>
        <translation>receive、send、peers、share、history 或 completion</translation>
    </message>
    <message>
        <source>Print the completion of kestrova-cli for a shell.</source>
        <translation>输出 kestrova-cli 在某个 shell 中的补全脚本。</translation>
    </message>
    <message>
        <source>completion needs one shell: %1</source>
        <translation>completion 需要指定一个 shell：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::EventPrinter</name>
    <message>
        <source>Receiving as &quot;%1&quot; (%2) on port %3</source>
        <translation>以“%1”（%2）的身份在端口 %3 上接收</translation>
    </message>
    <message>
        <source>Files are saved in %1</source>
        <translation>文件将保存到 %1</translation>
    </message>
    <message>
        <source>Each request is put to you before anything is received.</source>
        <translation>接收任何内容之前，每个请求都会先询问您。</translation>
    </message>
    <message>
        <source>Every request is accepted at once.</source>
        <translation>所有请求都会立即接受。</translation>
    </message>
    <message>
        <source>Press Ctrl-C to stop.</source>
        <translation>按 Ctrl-C 停止。</translation>
    </message>
    <message numerus="yes">
        <source>Request from %1 (%2): %n files, %3</source>
        <translation>
            <numerusform>来自 %1（%2）的请求：%n 个文件，%3</numerusform>
        </translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Receiving %1 (file %2 of %3, %4)</source>
        <translation>正在接收 %1（第 %2 个文件，共 %3 个，%4）</translation>
    </message>
    <message>
        <source>Sending %1 (file %2 of %3, %4)</source>
        <translation>正在发送 %1（第 %2 个文件，共 %3 个，%4）</translation>
    </message>
    <message>
        <source>[%1] %2%  file %3/%4  %5  %6  %7 left</source>
        <extracomment>The live progress line: bar, percentage, file number, name, speed, time left.</extracomment>
        <translation>[%1] %2%  文件 %3/%4  %5  %6  剩余 %7</translation>
    </message>
    <message>
        <source>Transfer complete: files saved in %1</source>
        <translation>传输完成：文件已保存到 %1</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>传输完成。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>传输完成</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>传输已取消</translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>传输已被拒绝</translation>
    </message>
    <message>
        <source>Transfer declined: %1</source>
        <translation>传输已被拒绝：%1</translation>
    </message>
    <message>
        <source>Transfer failed: %1</source>
        <translation>传输失败：%1</translation>
    </message>
    <message>
        <source>the sender reported a failure</source>
        <translation>发送方报告了错误</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeerLookup</name>
    <message>
        <source>%1 devices are named &quot;%2&quot;: %3</source>
        <translation>有 %1 台设备名为“%2”：%3</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; no device answered within %2 s</source>
        <translation>没有名为“%1”的设备；%2 秒内没有任何设备应答</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; heard: %2</source>
        <translation>没有名为“%1”的设备；已发现：%2</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeersCommand</name>
    <message>
        <source>Looking for devices as &quot;%1&quot;; press Ctrl-C to stop.</source>
        <translation>正在以“%1”的身份查找设备；按 Ctrl-C 停止。</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>未找到设备。</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s):</source>
        <translation>
            <numerusform>%n 台设备：</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3  seen %4 s ago</source>
        <translation>  %1  %2  %3  %4 秒前在线</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ReceiveCommand</name>
    <message>
        <source>The sender withdrew the request</source>
        <translation>发送方撤回了请求</translation>
    </message>
    <message>
        <source>received files go to %1: %2</source>
        <translation>接收的文件将保存到 %1：%2</translation>
    </message>
    <message>
        <source>cannot listen on port %1: %2</source>
        <translation>无法监听端口 %1：%2</translation>
    </message>
    <message>
        <source>port %1 is in use by Kestrova (the window is running)</source>
        <translation>端口 %1 正被 Kestrova 使用（窗口正在运行）</translation>
    </message>
    <message>
        <source>port %1 is already in use</source>
        <translation>端口 %1 已被占用</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>25 秒内无应答</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::SendCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ShareCommand</name>
    <message>
        <source>cannot share %1: %2</source>
        <translation>无法共享 %1：%2</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>不是可读取的文件</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>cannot start the browser share: %1</source>
        <translation>无法启动浏览器共享：%1</translation>
    </message>
    <message>
        <source>Let the browser at %1 in? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>允许 %1 上的浏览器连接吗？[y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n file(s) with browsers at %1</source>
        <extracomment>%1 is one address, or two joined by &quot; and &quot;.</extracomment>
        <translation>
            <numerusform>正在与 %1 上的浏览器共享 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>Each browser is asked about here first.</source>
        <translation>每个浏览器连接前都会先在此询问您。</translation>
    </message>
    <message>
        <source>Every browser is let in (--accept).</source>
        <translation>所有浏览器都会被允许连接（--accept）。</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>25 秒内无应答</translation>
    </message>
    <message>
        <source>The browser at %1 was let in (%2).</source>
        <translation>已允许 %1 上的浏览器连接（%2）。</translation>
    </message>
    <message>
        <source>The browser at %1 was turned away (%2).</source>
        <translation>已拒绝 %1 上的浏览器（%2）。</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once: let in only a browser whose address you know.</source>
        <translation>多个浏览器同时请求连接：请只允许您知道其地址的浏览器连接。</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalPrompter</name>
    <message>
        <source>%1; it can only be declined.</source>
        <translation>%1；只能拒绝此请求。</translation>
    </message>
    <message numerus="yes">
        <source>Accept %n files (%1) from %2? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>
            <numerusform>接受来自 %2 的 %n 个文件（%1）吗？[y/N] </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalQuestion</name>
    <message>
        <source>no terminal input</source>
        <translation>没有终端输入</translation>
    </message>
    <message>
        <source>by you</source>
        <translation>由您操作</translation>
    </message>
</context>
<context>
    <name>kestrova::platform</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 属于其他用户</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>其他用户可以访问 %1</translation>
    </message>
</context>
<context>
    <name>kestrova::protocol</name>
    <message>
        <source>Invalid frame length</source>
        <translation>数据帧长度无效</translation>
    </message>
    <message>
        <source>Frame is nested too deeply</source>
        <translation>数据帧嵌套层级过深</translation>
    </message>
    <message>
        <source>Frame is not valid UTF-8 JSON</source>
        <translation>数据帧不是有效的 UTF-8 JSON</translation>
    </message>
    <message>
        <source>Frame does not hold a JSON object</source>
        <translation>数据帧不包含 JSON 对象</translation>
    </message>
</context>
</TS>
