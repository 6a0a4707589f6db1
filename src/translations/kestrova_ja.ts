<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BeaconCard</name>
    <message>
        <source>Searching IP...</source>
        <translation>IPを検索中…</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>IPアドレスをコピー</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>The TCP port this device receives on.</extracomment>
        <translation>ポート%1</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525 • Asking before each transfer</source>
        <translation>UDP 52525でブロードキャスト中 • 転送ごとに確認</translation>
    </message>
    <message>
        <source>Not receiving: %1</source>
        <translation>受信停止中：%1</translation>
    </message>
    <message>
        <source>Asking before each transfer</source>
        <translation>転送ごとに確認</translation>
    </message>
    <message>
        <source>Auto-Accepting transfers</source>
        <translation>転送を自動で承諾</translation>
    </message>
    <message>
        <source>Broadcasting via UDP 52525</source>
        <translation>UDP 52525でブロードキャスト中</translation>
    </message>
</context>
<context>
    <name>BrowserRequestDialog</name>
    <message>
        <source>Browser wants to connect</source>
        <translation>ブラウザーからの接続要求</translation>
    </message>
    <message>
        <source>A browser at %1 wants to connect</source>
        <translation>%1のブラウザーが接続を求めています</translation>
    </message>
    <message>
        <source>Once accepted, it can download the files offered on the Send page and send files to this device.</source>
        <translation>承諾すると、このブラウザーは「送信」ページで公開中のファイルをダウンロードしたり、このデバイスにファイルを送信したりできるようになります。</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once. Accept only a browser whose address you know; the others are asked after this one.</source>
        <translation>多数のブラウザーが同時に接続を求めています。アドレスを知っているブラウザーだけを承諾してください。ほかのブラウザーについては、このあとで確認します。</translation>
    </message>
</context>
<context>
    <name>BrowserShareView</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>リンクをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>ブラウザーで共有</translation>
    </message>
    <message>
        <source>Open this link, or scan the code, on a phone or computer on the same network:</source>
        <translation>同じネットワーク上のスマートフォンやコンピューターで、このリンクを開くか、コードを読み取ってください：</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>No files offered: add files on the Send page to offer them</source>
        <translation>公開中のファイルはありません。「送信」ページでファイルを追加すると公開されます</translation>
    </message>
    <message>
        <source>1 file from the Send page offered for download</source>
        <translation>「送信」ページの1個のファイルをダウンロード用に公開中</translation>
    </message>
    <message numerus="yes">
        <source>%n files from the Send page offered for download</source>
        <translation>
            <numerusform>「送信」ページの%n個のファイルをダウンロード用に公開中</numerusform>
        </translation>
    </message>
    <message>
        <source>Each browser is asked about here before it can connect</source>
        <translation>ブラウザーが接続する前に、毎回ここで確認します</translation>
    </message>
    <message>
        <source>1 browser let in</source>
        <translation>接続を許可したブラウザー：1件</translation>
    </message>
    <message numerus="yes">
        <source>%n browsers let in</source>
        <translation>
            <numerusform>接続を許可したブラウザー：%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not start the browser share: %1</source>
        <translation>ブラウザー共有を開始できませんでした：%1</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ConnectByIpDialog</name>
    <message>
        <source>“%1” is not an IP address. Type four numbers separated by dots, such as 192.168.1.20.</source>
        <translation>「%1」はIPアドレスではありません。192.168.1.20のように、4つの数字をドットで区切って入力してください。</translation>
    </message>
    <message>
        <source>%1 is this device&apos;s own address.</source>
        <translation>%1はこのデバイス自身のアドレスです。</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>IPで接続</translation>
    </message>
    <message>
        <source>Enter the device IP address shown on its Receive screen:</source>
        <translation>相手のデバイスの「受信」画面に表示されているIPアドレスを入力してください：</translation>
    </message>
    <message>
        <source>e.g. 192.168.100.204</source>
        <translation>例：192.168.100.204</translation>
    </message>
    <message>
        <source>Device IP address</source>
        <translation>デバイスのIPアドレス</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Select a folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Select files to send</source>
        <translation>送信するファイルを選択</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>1つ上のフォルダーへ</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>Read out after a file&apos;s name when it is picked.</extracomment>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>このフォルダーは空です</translation>
    </message>
    <message>
        <source>Open the folder to use, then choose it</source>
        <translation>使用するフォルダーを開いてから選択してください</translation>
    </message>
    <message>
        <source>%1 picked</source>
        <translation>%1を選択中</translation>
    </message>
    <message>
        <source>Click files to pick them</source>
        <translation>クリックしてファイルを選択してください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>このフォルダーを使用</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1を追加</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Folder or file path</source>
        <translation>フォルダーまたはファイルのパス</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Name of the new folder</source>
        <translation>新しいフォルダーの名前</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>FilesPanel</name>
    <message>
        <source>Click to select files</source>
        <translation>クリックしてファイルを選択</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>あらゆる種類・サイズのファイルに対応</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Add more files</source>
        <translation>ファイルをさらに追加</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1を一覧から削除</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Received</source>
        <extracomment>How a transfer ended: its files were received, or sent.</extracomment>
        <translation>受信済み</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Declined: %1</source>
        <translation>拒否：%1</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>送信元：%1</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>送信先：%1</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Hide files</source>
        <extracomment>Buttons that show and hide the transfer&apos;s list of files.</extracomment>
        <translation>ファイルを非表示</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>and 1 more file</source>
        <extracomment>Under the first files of a long transfer: how many the history does not list.</extracomment>
        <translation>ほか1個のファイル</translation>
    </message>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>ほか%n個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>accepted automatically (trusted device)</source>
        <translation>自動で承諾（信頼済みデバイス）</translation>
    </message>
</context>
<context>
    <name>HistoryScreen</name>
    <message>
        <source>Recent Transfers</source>
        <translation>最近の転送</translation>
    </message>
    <message>
        <source>The last 200 transfers to and from this device, newest first.</source>
        <translation>このデバイスでの直近200件の送受信を、新しい順に表示します。</translation>
    </message>
    <message>
        <source>No transfers yet. Files you send or receive are listed here.</source>
        <translation>転送履歴はまだありません。送受信したファイルがここに表示されます。</translation>
    </message>
    <message>
        <source>Could not clear the history file: %1</source>
        <translation>履歴ファイルを消去できませんでした: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Clear the history?</source>
        <translation>履歴を消去しますか?</translation>
    </message>
    <message>
        <source>The list of past transfers is removed from this device. Received files stay where they are.</source>
        <translation>このデバイスから過去の転送の一覧が削除されます。受信したファイルはそのまま残ります。</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Could not start receive server: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>受信サーバーを起動できませんでした：</translation>
    </message>
    <message>
        <source>Could not open the folder %1</source>
        <translation>フォルダー%1を開けませんでした</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined: no answer in time.</source>
        <translation>%1からの転送を拒否しました：時間内に応答がありませんでした。</translation>
    </message>
    <message>
        <source>%1 withdrew the transfer request.</source>
        <translation>%1が転送リクエストを取り下げました。</translation>
    </message>
    <message>
        <source>The transfer from %1 was declined.</source>
        <translation>%1からの転送を拒否しました。</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <extracomment>The reason follows.</extracomment>
        <translation>デバイスリストを保存できませんでした：</translation>
    </message>
</context>
<context>
    <name>IncomingRequestDialog</name>
    <message>
        <source>Incoming Transfer</source>
        <translation>受信リクエスト</translation>
    </message>
    <message>
        <source> wants to send you files:</source>
        <extracomment>Follows the sender&apos;s name, shown just before it in bold.</extracomment>
        <translation>がファイルを送信しようとしています：</translation>
    </message>
    <message>
        <source>Files count:</source>
        <translation>ファイル数：</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>合計サイズ：</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>%1 wants to send you files:</source>
        <extracomment>Read out as one sentence; %1 is the sender&apos;s name.</extracomment>
        <translation>%1 がファイルを送ろうとしています:</translation>
    </message>
    <message>
        <source>Always accept from %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>%1からは常に承諾</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be this device.</source>
        <translation>このネットワーク上の誰でも、このデバイスになりすますことができます。</translation>
    </message>
    <message>
        <source>Block %1</source>
        <extracomment>%1 is the sender&apos;s name.</extracomment>
        <translation>%1をブロック</translation>
    </message>
</context>
<context>
    <name>PeerRow</name>
    <message>
        <source>Last seen %1 s ago</source>
        <translation>%1秒前に確認</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ReceiveScreen</name>
    <message>
        <source>IP address copied to clipboard</source>
        <translation>IPアドレスをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Received files go to %1: %2</source>
        <translation>受信したファイルは%1に保存されます：%2</translation>
    </message>
    <message>
        <source>Receive Files</source>
        <translation>ファイルの受信</translation>
    </message>
    <message>
        <source>This device is active and discoverable on your local network</source>
        <translation>このデバイスはローカルネットワーク上で受信可能で、他のデバイスから検出できます</translation>
    </message>
    <message>
        <source>ONLINE &amp; LISTENING</source>
        <translation>オンライン・待機中</translation>
    </message>
    <message>
        <source>NOT LISTENING</source>
        <translation>待機していません</translation>
    </message>
    <message>
        <source>STARTING</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Kestrova PC</source>
        <extracomment>Shown until the device&apos;s own name is read.</extracomment>
        <translation>Kestrova PC</translation>
    </message>
    <message>
        <source>Connected Peers</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>%1 Online</source>
        <extracomment>How many of the devices around are heard now, in a small badge.</extracomment>
        <translation>%1台オンライン</translation>
    </message>
    <message>
        <source>Waiting for nearby devices...</source>
        <translation>近くのデバイスを待っています…</translation>
    </message>
    <message>
        <source>Open Kestrova on your other phone or laptop</source>
        <translation>お使いの別のスマートフォンやノートPCでKestrovaを開いてください</translation>
    </message>
    <message>
        <source>Incoming Save Location</source>
        <translation>受信ファイルの保存先</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>ダウンロード/Kestrova</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the save location in the file manager.</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show the save location in the file manager</source>
        <translation>保存先をファイルマネージャーで表示します</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>受信したファイルの保存先がありません：%1</translation>
    </message>
</context>
<context>
    <name>SendScreen</name>
    <message>
        <source>Scanning network for devices...</source>
        <translation>ネットワーク上のデバイスをスキャン中…</translation>
    </message>
    <message>
        <source>No device answered at %1</source>
        <translation>%1のデバイスから応答がありません</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>ファイルの送信</translation>
    </message>
    <message>
        <source>Select files and tap a device to send</source>
        <translation>ファイルを選び、送信先のデバイスをタップしてください</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Nearby Devices</source>
        <translation>近くのデバイス</translation>
    </message>
    <message>
        <source>Connect by IP</source>
        <translation>IPで接続</translation>
    </message>
    <message>
        <source>Rescan network</source>
        <translation>ネットワークを再スキャン</translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation>ネットワークをスキャン中…</translation>
    </message>
    <message>
        <source>No devices found yet</source>
        <translation>デバイスはまだ見つかっていません</translation>
    </message>
    <message>
        <source>Make sure both devices are on the same Wi-Fi</source>
        <translation>両方のデバイスが同じWi-Fiに接続されていることを確認してください</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the picked files to it.</extracomment>
        <translation>送信</translation>
    </message>
    <message>
        <source>Pick Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <extracomment>A short notice; %1 is the receiver&apos;s address.</extracomment>
        <translation>%1に接続中…</translation>
    </message>
    <message>
        <source>Send Text</source>
        <translation>テキストを送信</translation>
    </message>
</context>
<context>
    <name>SendTextDialog</name>
    <message>
        <source>Send Text</source>
        <translation>テキストを送信</translation>
    </message>
    <message>
        <source>Type or paste a message or a link</source>
        <translation>メッセージやリンクを入力または貼り付け</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>送信するテキスト</translation>
    </message>
    <message>
        <source>No device found yet. Make sure both devices are on the same Wi-Fi.</source>
        <translation>デバイスはまだ見つかっていません。両方のデバイスが同じWi-Fiに接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>It arrives as a text file. Send it to:</source>
        <translation>テキストファイルとして届きます。送信先：</translation>
    </message>
    <message>
        <source>Type the text first, then pick the device to send it to.</source>
        <translation>まずテキストを入力してから、送信先のデバイスを選んでください。</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>The button beside a device: send the text to it.</extracomment>
        <translation>送信</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SettingsProblem</name>
    <message>
        <source>Kestrova could not read its settings (%1) in %2. This device is not visible to others and does not receive until they can be read: fix or remove that file, then start Kestrova again.</source>
        <translation>Kestrovaは%2にある設定を読み込めませんでした（%1）。設定を読み込めるようになるまで、このデバイスは他のデバイスから見えず、受信もできません。このファイルを修正するか削除してから、Kestrovaを起動し直してください。</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Device name updated.</source>
        <translation>デバイス名を更新しました。</translation>
    </message>
    <message>
        <source>Could not save the device name: </source>
        <translation>デバイス名を保存できませんでした：</translation>
    </message>
    <message>
        <source>Could not save the setting: </source>
        <translation>設定を保存できませんでした：</translation>
    </message>
    <message>
        <source>Could not change starting at login: </source>
        <translation>ログイン時の起動設定を変更できませんでした：</translation>
    </message>
    <message>
        <source>Received files now go to %1</source>
        <translation>受信したファイルの保存先を%1に変更しました</translation>
    </message>
    <message>
        <source>Downloads/Kestrova</source>
        <translation>ダウンロード/Kestrova</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Customize your device identity and transfer preferences</source>
        <translation>デバイスの識別情報と転送の設定を変更します</translation>
    </message>
    <message>
        <source>Device Identity</source>
        <translation>デバイスの識別情報</translation>
    </message>
    <message>
        <source>This name is broadcasted so other devices on Wi-Fi recognize you.</source>
        <translation>Wi-Fi上の他のデバイスがこのデバイスを識別できるよう、この名前が通知されます。</translation>
    </message>
    <message>
        <source>Enter device name</source>
        <translation>デバイス名を入力</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>名前を保存</translation>
    </message>
    <message>
        <source>Transfer Security</source>
        <translation>転送のセキュリティ</translation>
    </message>
    <message>
        <source>Configure prompt behavior for inbound file connections.</source>
        <translation>ファイルを受信するときの確認方法を設定します。</translation>
    </message>
    <message>
        <source>Ask before receiving</source>
        <translation>受信する前に確認する</translation>
    </message>
    <message>
        <source>Show a confirmation prompt with file details before downloading</source>
        <translation>ダウンロードする前に、ファイルの詳細を示す確認画面を表示します</translation>
    </message>
    <message>
        <source>Maximum send speed</source>
        <translation>最大送信速度</translation>
    </message>
    <message>
        <source>Limit how fast this device sends files; receiving is never limited.</source>
        <translation>このデバイスがファイルを送信する速度を制限します。受信は制限されません。</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Where received files go, and when this device can receive.</source>
        <translation>受信したファイルの保存先と、このデバイスが受信できる状況を設定します。</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Save received files in Downloads/Kestrova again</source>
        <translation>受信したファイルの保存先をダウンロード/Kestrovaに戻します</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Choose the folder received files go to</source>
        <translation>受信したファイルの保存先フォルダーを選択します</translation>
    </message>
    <message>
        <source>Keep receiving when the window is closed</source>
        <translation>ウィンドウを閉じても受信を続ける</translation>
    </message>
    <message>
        <source>Kestrova stays ready in the background until you quit it</source>
        <translation>終了するまで、Kestrovaはバックグラウンドで受信できる状態を保ちます</translation>
    </message>
    <message>
        <source>Start Kestrova when I log in</source>
        <translation>ログイン時にKestrovaを起動する</translation>
    </message>
    <message>
        <source>It starts in the background, ready to receive</source>
        <translation>バックグラウンドで起動し、受信できる状態になります</translation>
    </message>
    <message>
        <source>Protocol &amp; Connectivity</source>
        <translation>プロトコルと接続</translation>
    </message>
    <message>
        <source>Direct local socket information and verification parameters.</source>
        <translation>ローカル直接接続のソケット情報と検証パラメーターです。</translation>
    </message>
    <message>
        <source>Discovery Port</source>
        <translation>検出ポート</translation>
    </message>
    <message>
        <source>52525 (UDP Broadcast)</source>
        <translation>52525（UDPブロードキャスト）</translation>
    </message>
    <message>
        <source>Transfer Port</source>
        <translation>転送ポート</translation>
    </message>
    <message>
        <source>52526 (TCP Streaming)</source>
        <translation>52526（TCPストリーミング）</translation>
    </message>
    <message>
        <source>Integrity Check</source>
        <translation>整合性チェック</translation>
    </message>
    <message>
        <source>SHA-256 (In-Flight Stream Checksum)</source>
        <translation>SHA-256（転送中のストリームのチェックサム）</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>Puts the save location back to its default folder.</extracomment>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>Could not save the device list: </source>
        <translation>デバイスリストを保存できませんでした：</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Devices whose requests are accepted or declined without asking. You choose them when a device asks to send.</source>
        <translation>リクエストを確認なしで承諾または拒否するデバイスです。デバイスから送信のリクエストが来たときに選べます。</translation>
    </message>
    <message>
        <source>No trusted or blocked devices yet.</source>
        <translation>信頼済みまたはブロック済みのデバイスはまだありません。</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>信頼済み</translation>
    </message>
    <message>
        <source>Anyone on this network could pretend to be one of these devices.</source>
        <translation>このネットワーク上の誰でも、これらのデバイスになりすますことができます。</translation>
    </message>
    <message>
        <source>%1  ·  added %2</source>
        <extracomment>A trusted device&apos;s last address and the day it was trusted.</extracomment>
        <translation>%1  ·  %2に追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>ブロック済み</translation>
    </message>
    <message>
        <source>blocked %1</source>
        <extracomment>When the device was blocked.</extracomment>
        <translation>%1にブロック</translation>
    </message>
    <message>
        <source>1 request declined</source>
        <translation>拒否したリクエスト：1件</translation>
    </message>
    <message numerus="yes">
        <source>%n requests declined</source>
        <translation>
            <numerusform>拒否したリクエスト：%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>ブロックを解除</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Browser share on</source>
        <translation>ブラウザー共有：オン</translation>
    </message>
    <message>
        <source>Share via browser</source>
        <translation>ブラウザーで共有</translation>
    </message>
    <message>
        <source>Let a phone or another computer send and receive files in its browser</source>
        <translation>スマートフォンや他のコンピューターのブラウザーから、ファイルを送受信できるようにします</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>Sharing over your local network</source>
        <translation>ローカルネットワークで共有中</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <extracomment>Shown after the name of the device that shares: &quot;Shared by Studio workstation&quot;.</extracomment>
        <translation>%1が共有しています</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>Stands for the sharing device while its name is not known yet.</extracomment>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Waiting for approval</source>
        <translation>承諾を待っています</translation>
    </message>
    <message>
        <source>Accept this browser in Kestrova on %1.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>%1のKestrovaでこのブラウザーを承諾してください。</translation>
    </message>
    <message>
        <source>Not let in</source>
        <translation>接続は許可されませんでした</translation>
    </message>
    <message>
        <source>%1 did not let this browser in.</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>%1はこのブラウザーの接続を許可しませんでした。</translation>
    </message>
    <message>
        <source>The share is not reachable</source>
        <translation>共有に接続できません</translation>
    </message>
    <message>
        <source>Kestrova may have stopped sharing.</source>
        <translation>Kestrovaが共有を停止した可能性があります。</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>もう一度リクエスト</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>%1のファイル</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>すべてダウンロード</translation>
    </message>
    <message>
        <source>No files are offered yet. Pick files on the Send page of Kestrova, then reload this page.</source>
        <translation>公開中のファイルはまだありません。Kestrovaの「送信」ページでファイルを選んでから、このページを再読み込みしてください。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>For screen readers; %1 is a file&apos;s name.</extracomment>
        <translation>%1をダウンロード</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Stands for a file&apos;s type when it is not known.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>The browser did not copy it: select the text and copy it</source>
        <translation>ブラウザーでコピーできませんでした。テキストを選択してコピーしてください</translation>
    </message>
    <message>
        <source>The text could not be loaded</source>
        <translation>テキストを読み込めませんでした</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <extracomment>%1 is the name of the device that shares.</extracomment>
        <translation>%1にファイルを送信</translation>
    </message>
    <message>
        <source>Choose files or drop them here</source>
        <translation>ファイルを選択するか、ここにドロップしてください</translation>
    </message>
    <message>
        <source>Any file type, any size</source>
        <translation>あらゆる種類・サイズのファイルに対応</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>送信するテキスト</translation>
    </message>
    <message>
        <source>Type or paste a note or a link</source>
        <translation>メモやリンクを入力または貼り付け</translation>
    </message>
    <message>
        <source>Send text</source>
        <translation>テキストを送信</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Shown for a text being sent until the share names its file.</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>送信中</translation>
    </message>
    <message>
        <source>Stored as %1</source>
        <extracomment>%1 is the name the file was stored under.</extracomment>
        <translation>%1として保存しました</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <extracomment>%1 is the HTTP status of the answer, such as 403.</extracomment>
        <translation>拒否されました（%1）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>The upload stopped</source>
        <translation>アップロードが止まりました</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>送信されませんでした</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Send</source>
        <extracomment>The page for sending files, in the sidebar.</extracomment>
        <translation>送信</translation>
    </message>
    <message>
        <source>Receive</source>
        <extracomment>The page for receiving files, in the sidebar.</extracomment>
        <translation>受信</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The page listing past transfers, in the sidebar.</extracomment>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>TransferOverlay</name>
    <message>
        <source>1 other transfer running</source>
        <translation>ほかに1件の転送を実行中</translation>
    </message>
    <message numerus="yes">
        <source>%n other transfers running</source>
        <translation>
            <numerusform>ほかに%n件の転送を実行中</numerusform>
        </translation>
    </message>
    <message>
        <source>Show this transfer</source>
        <translation>この転送を表示</translation>
    </message>
    <message>
        <source>Hide; the transfer goes on</source>
        <translation>非表示にします（転送は続行されます）</translation>
    </message>
    <message>
        <source>Receiver is reviewing the incoming transfer request</source>
        <translation>受信側が転送リクエストを確認しています</translation>
    </message>
    <message>
        <source>Establishing direct TCP connection</source>
        <translation>TCPで直接接続しています</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>計算中…</translation>
    </message>
    <message>
        <source>File %1 of %2 • %3</source>
        <translation>ファイル%1/%2 • %3</translation>
    </message>
    <message>
        <source>Preparing file data...</source>
        <translation>ファイルデータを準備中…</translation>
    </message>
    <message>
        <source>TRANSFERRED</source>
        <extracomment>Caption of a tile, in capitals; keep it short.</extracomment>
        <translation>転送済み</translation>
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
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Cancel Transfer</source>
        <translation>転送をキャンセル</translation>
    </message>
    <message>
        <source>Transfer Complete!</source>
        <translation>転送が完了しました</translation>
    </message>
    <message>
        <source>Transfer Cancelled</source>
        <translation>転送がキャンセルされました</translation>
    </message>
    <message>
        <source>Transfer Declined</source>
        <translation>転送が拒否されました</translation>
    </message>
    <message>
        <source>Transfer Failed</source>
        <translation>転送に失敗しました</translation>
    </message>
    <message>
        <source>All files transferred smoothly with 100% SHA-256 integrity match.</source>
        <translation>すべてのファイルが正常に転送され、SHA-256による整合性が100%一致しました。</translation>
    </message>
    <message>
        <source>No file was kept.</source>
        <translation>保存されたファイルはありません。</translation>
    </message>
    <message>
        <source>The file received before the cancel was kept.</source>
        <translation>キャンセル前に受信したファイルは保存されています。</translation>
    </message>
    <message numerus="yes">
        <source>The %n files received before the cancel were kept.</source>
        <translation>
            <numerusform>キャンセル前に受信した%n個のファイルは保存されています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>転送は中止されました。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Waiting for %1...</source>
        <translation>%1 を待っています...</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>%1 に接続しています...</translation>
    </message>
    <message>
        <source>Receiving from %1</source>
        <translation>%1 から受信中</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>%1 へ送信中</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>転送の進行状況</translation>
    </message>
    <message>
        <source>Received text</source>
        <translation>受信したテキスト</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>TransfersIndicator</name>
    <message>
        <source>1 transfer running</source>
        <translation>1件の転送を実行中</translation>
    </message>
    <message numerus="yes">
        <source>%n transfers running</source>
        <translation>
            <numerusform>%n件の転送を実行中</numerusform>
        </translation>
    </message>
    <message>
        <source>Running</source>
        <extracomment>Caption of the sidebar tile that brings back the card of running transfers.</extracomment>
        <translation>転送中</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Receiving from %1: %2</source>
        <translation>%1から受信中：%2</translation>
    </message>
    <message>
        <source>Sending to %1: %2</source>
        <translation>%1へ送信中：%2</translation>
    </message>
    <message>
        <source>Receiving: asking first</source>
        <translation>受信：毎回確認</translation>
    </message>
    <message>
        <source>Receiving: accepting all</source>
        <translation>受信：すべて承諾</translation>
    </message>
    <message>
        <source>Show Kestrova</source>
        <translation>Kestrovaを表示</translation>
    </message>
    <message>
        <source>Send Files...</source>
        <translation>ファイルを送信…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>WaitingView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kestrova::BrowserShare</name>
    <message>
        <source>Web browser</source>
        <translation>Webブラウザー</translation>
    </message>
    <message>
        <source>No network to share on: this device has no address that nearby devices reach</source>
        <translation>共有に使えるネットワークがありません：このデバイスには、近くのデバイスから到達できるアドレスがありません</translation>
    </message>
</context>
<context>
    <name>kestrova::DbusNotifier</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>kestrova::DiscoveryService</name>
    <message>
        <source>Device (%1)</source>
        <translation>デバイス（%1）</translation>
    </message>
</context>
<context>
    <name>kestrova::DownloadLocation</name>
    <message>
        <source>no home folder is set</source>
        <translation>ホームフォルダーが設定されていません</translation>
    </message>
    <message>
        <source>%1 is not a full path</source>
        <translation>%1は絶対パスではありません</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1に書き込めません</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>%1を作成できませんでした</translation>
    </message>
    <message>
        <source>%1, and no private folder to use instead: %2</source>
        <translation>%1。代わりに使えるプライベートフォルダーもありません：%2</translation>
    </message>
</context>
<context>
    <name>kestrova::FilePicker</name>
    <message>
        <source>Select files to send</source>
        <translation>送信するファイルを選択</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>kestrova::FolderListing</name>
    <message>
        <source>There is already something named %1 here.</source>
        <translation>ここには %1 という名前のものが既にあります。</translation>
    </message>
    <message>
        <source>Could not create %1: you may not add to this folder.</source>
        <translation>%1 を作成できませんでした: このフォルダーには追加できません。</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Kestrova may not read this folder.</source>
        <translation>Kestrova にはこのフォルダーを読む権限がありません。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 はフォルダーではなくファイルです。</translation>
    </message>
    <message>
        <source>There is no file or folder %1.</source>
        <translation>ファイルまたはフォルダー %1 はありません。</translation>
    </message>
    <message>
        <source>Give the new folder a name.</source>
        <translation>新しいフォルダーの名前を入力してください。</translation>
    </message>
    <message>
        <source>A folder&apos;s name can&apos;t contain %1.</source>
        <translation>フォルダー名に %1 は使えません。</translation>
    </message>
</context>
<context>
    <name>kestrova::Format</name>
    <message>
        <source>1 file</source>
        <translation>1個のファイル</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>他 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::HistoryFile</name>
    <message>
        <source>another Kestrova program is writing it</source>
        <translation>別の Kestrova プログラムが書き込み中です</translation>
    </message>
    <message>
        <source>its lock file %1 can&apos;t be made</source>
        <translation>ロックファイル %1 を作成できません</translation>
    </message>
</context>
<context>
    <name>kestrova::HttpConnection</name>
    <message>
        <source>No data arrived within %1 seconds</source>
        <translation>%1秒以内にデータが届きませんでした</translation>
    </message>
    <message>
        <source>The browser took nothing for %1 seconds</source>
        <translation>ブラウザーが%1秒間データを受け取りませんでした</translation>
    </message>
    <message>
        <source>The browser closed the connection</source>
        <translation>ブラウザーが接続を閉じました</translation>
    </message>
    <message>
        <source>The share stopped</source>
        <translation>共有が停止されました</translation>
    </message>
    <message>
        <source>The connection closed</source>
        <translation>接続が閉じられました</translation>
    </message>
</context>
<context>
    <name>kestrova::IncomingRequestHandler</name>
    <message>
        <source>Nobody answered in time</source>
        <translation>時間内に誰も応答しませんでした</translation>
    </message>
</context>
<context>
    <name>kestrova::InstanceServer</name>
    <message>
        <source>cannot create %1</source>
        <translation>%1を作成できません</translation>
    </message>
    <message>
        <source>no private folder for the lock could be made</source>
        <translation>ロック用のプライベートフォルダーを作成できませんでした</translation>
    </message>
</context>
<context>
    <name>kestrova::LoginStart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1に書き込めません：%2</translation>
    </message>
</context>
<context>
    <name>kestrova::NetworkServices</name>
    <message>
        <source>the settings could not be read</source>
        <translation>設定を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>kestrova::PickedFiles</name>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message numerus="yes">
        <source>Only files can be sent: %1 and %n more were left out.</source>
        <translation>
            <numerusform>送信できるのはファイルだけです: %1 と他 %n 件は除外されました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Only files can be sent: %1 were left out.</source>
        <translation>送信できるのはファイルだけです: %1 は除外されました。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>Only files can be sent: %1 was left out.</source>
        <translation>送信できるのはファイルだけです: %1 は除外されました。</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceiveSession</name>
    <message>
        <source>The request did not arrive within 30 seconds</source>
        <translation>30秒以内にリクエストが届きませんでした</translation>
    </message>
    <message>
        <source>No data arrived within 30 seconds</source>
        <translation>30秒以内にデータが届きませんでした</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>接続が閉じられました</translation>
    </message>
    <message>
        <source>Bad handshake</source>
        <translation>ハンドシェイクが不正です</translation>
    </message>
    <message>
        <source>Cannot store a file named &quot;%1&quot;</source>
        <translation>「%1」という名前のファイルは保存できません</translation>
    </message>
    <message>
        <source>Integrity check failed for </source>
        <translation>整合性チェックに失敗しました：</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>受信したファイルの保存先がありません：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::ReceivedFile</name>
    <message>
        <source>Cannot create a file for %1 in %2</source>
        <translation>%2に%1のファイルを作成できません</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1に書き込めません</translation>
    </message>
    <message>
        <source>Cannot save %1</source>
        <translation>%1を保存できません</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2</source>
        <translation>%1を%2として保存できません</translation>
    </message>
</context>
<context>
    <name>kestrova::SendDiskWorker</name>
    <message>
        <source>File does not exist: </source>
        <translation>ファイルが存在しません：</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1を開けません：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1を読み込めません：%2</translation>
    </message>
    <message>
        <source>%1 changed since it was picked (%2 bytes then, %3 now)</source>
        <translation>%1は選択後に変更されました（選択時%2バイト、現在%3バイト）</translation>
    </message>
</context>
<context>
    <name>kestrova::SendSession</name>
    <message>
        <source>The receiver took no data for %1 seconds</source>
        <translation>受信側が%1秒間データを受け取りませんでした</translation>
    </message>
    <message>
        <source>No answer from the receiver within %1 seconds</source>
        <translation>%1秒以内に受信側から応答がありませんでした</translation>
    </message>
    <message>
        <source>Receiver reported integrity failure: </source>
        <translation>受信側が整合性エラーを報告しました：</translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>転送が拒否されました</translation>
    </message>
    <message>
        <source>%1 did not reply within %2 seconds. Is it on and on this network?</source>
        <translation>%1 は %2 秒以内に応答しませんでした。電源が入っていて、このネットワークにつながっていますか?</translation>
    </message>
    <message>
        <source>%1 is not answering. Is Kestrova open on it?</source>
        <translation>%1 が応答しません。そちらで Kestrova は開いていますか?</translation>
    </message>
    <message>
        <source>No device called %1 was found</source>
        <translation>%1 という名前のデバイスは見つかりませんでした</translation>
    </message>
    <message>
        <source>%1 can&apos;t be reached from here. Is it on the same network?</source>
        <translation>ここから %1 に接続できません。同じネットワークにありますか?</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time</source>
        <translation>%1 は時間内に応答しませんでした</translation>
    </message>
</context>
<context>
    <name>kestrova::SettingsStore</name>
    <message>
        <source>the settings file can&apos;t be accessed</source>
        <translation>設定ファイルにアクセスできません</translation>
    </message>
    <message>
        <source>the settings file is malformed</source>
        <translation>設定ファイルの形式が正しくありません</translation>
    </message>
    <message>
        <source>a send rate can&apos;t be negative</source>
        <translation>送信速度に負の値は指定できません</translation>
    </message>
</context>
<context>
    <name>kestrova::ShareUpload</name>
    <message>
        <source>The browser sent no file within 30 seconds</source>
        <translation>30秒以内にブラウザーからファイルが送信されませんでした</translation>
    </message>
</context>
<context>
    <name>kestrova::SpaceCheck</name>
    <message>
        <source>Not enough free space: needs %1, %2 free in %3</source>
        <translation>空き容量が不足しています：%1必要ですが、%3の空き容量は%2です</translation>
    </message>
    <message>
        <source>Nowhere to store received files: %1</source>
        <translation>受信したファイルの保存先がありません：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::TextFiles</name>
    <message>
        <source>Its folder could not be made.</source>
        <translation>ファイルを置くフォルダーを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>kestrova::TextSender</name>
    <message>
        <source>The text could not be prepared for sending: %1</source>
        <translation>テキストを送信用に準備できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::Transfer</name>
    <message>
        <source>%1 from %2</source>
        <translation>%2 から %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%2 へ %1</translation>
    </message>
    <message>
        <source>%1 declined the transfer.</source>
        <translation>%1 が転送を拒否しました。</translation>
    </message>
    <message>
        <source>%1 declined the transfer. %2</source>
        <translation>%1 が転送を拒否しました。%2</translation>
    </message>
    <message>
        <source>An error occurred during transfer.</source>
        <translation>転送中にエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferError</name>
    <message>
        <source>Connection error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>形式エラー</translation>
    </message>
    <message>
        <source>State error</source>
        <translation>状態エラー</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>File system error</source>
        <translation>ファイルシステムエラー</translation>
    </message>
    <message>
        <source>The transfer stopped: %1 closed the connection</source>
        <translation>転送が止まりました: %1 が接続を閉じました</translation>
    </message>
</context>
<context>
    <name>kestrova::TransferProgress</name>
    <message>
        <source>Calculating...</source>
        <translation>計算中…</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Time left: seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <extracomment>Time left: minutes and seconds, as short as the transfer card&apos;s tile needs.</extracomment>
        <translation>%1分%2秒</translation>
    </message>
</context>
<context>
    <name>kestrova::Window</name>
    <message>
        <source>Sends files directly between devices on the local network.</source>
        <translation>ローカルネットワーク上のデバイス間でファイルを直接送信します。</translation>
    </message>
    <message>
        <source>Start without showing the window, receiving in the background.</source>
        <translation>ウィンドウを表示せずに起動し、バックグラウンドで受信します。</translation>
    </message>
    <message>
        <source>Files to send, picked on the Send page.</source>
        <translation>送信するファイル（「送信」ページで選択された状態になります）。</translation>
    </message>
    <message>
        <source>Kestrova is already running.</source>
        <translation>Kestrovaはすでに実行中です。</translation>
    </message>
    <message>
        <source>Kestrova is already running; its window was brought to the front.</source>
        <translation>Kestrovaはすでに実行中です。そのウィンドウを前面に表示しました。</translation>
    </message>
    <message>
        <source>Kestrova is already running; the files were added to its window.</source>
        <translation>Kestrovaはすでに実行中です。そのウィンドウにファイルを追加しました。</translation>
    </message>
    <message>
        <source>another Kestrova window is running but did not answer</source>
        <translation>別のKestrovaウィンドウが実行中ですが、応答がありません</translation>
    </message>
    <message>
        <source>%1; another launch will open another window</source>
        <translation>%1。もう一度起動すると、別のウィンドウが開きます</translation>
    </message>
</context>
<context>
    <name>kestrova::WindowNotices</name>
    <message>
        <source>%1 wants to send you %2 (%3): %4</source>
        <translation>%1が%2（%3）を送信しようとしています：%4</translation>
    </message>
    <message>
        <source>Incoming files</source>
        <translation>ファイルの受信リクエスト</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>ファイルを受信しました</translation>
    </message>
    <message>
        <source>The files are in %1</source>
        <translation>ファイルの保存先：%1</translation>
    </message>
    <message>
        <source>Receive failed</source>
        <translation>受信に失敗しました</translation>
    </message>
    <message>
        <source>Kestrova keeps receiving in the background</source>
        <translation>Kestrova はバックグラウンドで受信を続けます</translation>
    </message>
    <message>
        <source>Its tray icon brings the window back. To quit, choose “Quit” in the tray icon&apos;s menu, or press Ctrl+Q in the window.</source>
        <translation>トレイアイコンからウィンドウを再表示できます。終了するには、トレイアイコンのメニューで「終了」を選ぶか、ウィンドウで Ctrl+Q を押します。</translation>
    </message>
    <message>
        <source>Start Kestrova again to bring the window back, then press Ctrl+Q in it to quit.</source>
        <translation>ウィンドウを再表示するには Kestrova をもう一度起動し、終了するにはそこで Ctrl+Q を押します。</translation>
    </message>
</context>
<context>
    <name>kestrova::cli</name>
    <message>
        <source>cannot read the settings: %1</source>
        <translation>設定を読み込めません：%1</translation>
    </message>
    <message>
        <source>received</source>
        <translation>受信済み</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1  %2 (%3) from %4: %5</source>
        <extracomment>A line of the history: when, how many files, their size, the peer, the outcome.</extracomment>
        <translation>%1  %4から%2（%3）：%5</translation>
    </message>
    <message>
        <source>%1  %2 (%3) to %4: %5</source>
        <translation>%1  %4へ%2（%3）：%5</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>、保存先：%1</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>転送履歴はまだありません。</translation>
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
        <translation>ターミナル版Kestrova。

コマンド：
  receive                           このネットワーク上のデバイスからファイルを受信します。
  send --to ADDRESS[:PORT] FILE...  デバイスにファイルを送信します。
  send --to NAME FILE...            指定した名前のデバイスにファイルを送信します。
  peers                             このネットワーク上で見つかったデバイスを一覧表示します。
  share [FILE...]                   このネットワーク上のブラウザーとファイルを共有します。
  history                           最近の転送を新しい順に一覧表示します。</translation>
    </message>
    <message>
        <source>Print one JSON object per line for each event.</source>
        <translation>イベントごとに、JSONオブジェクトを1行ずつ出力します。</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>コマンドを指定してください</translation>
    </message>
    <message>
        <source>receive takes no files</source>
        <translation>receiveにはファイルを指定できません</translation>
    </message>
    <message>
        <source>--accept and --ask exclude each other</source>
        <translation>--acceptと--askは同時に指定できません</translation>
    </message>
    <message>
        <source>send needs --to ADDRESS[:PORT]</source>
        <translation>sendには--to ADDRESS[:PORT]が必要です</translation>
    </message>
    <message>
        <source>send needs at least one file</source>
        <translation>sendにはファイルを1つ以上指定してください</translation>
    </message>
    <message>
        <source>--max-rate and --no-limit exclude each other</source>
        <translation>--max-rateと--no-limitは同時に指定できません</translation>
    </message>
    <message>
        <source>--to needs an address, with a port from 1 to 65535 if any</source>
        <translation>--toにはアドレスを指定してください（ポートを付ける場合は1～65535）</translation>
    </message>
    <message>
        <source>--to needs an address or a device name</source>
        <translation>--toにはアドレスまたはデバイス名を指定してください</translation>
    </message>
    <message>
        <source>--max-rate needs a positive number of bytes per second</source>
        <translation>--max-rateには1秒あたりのバイト数を正の数で指定してください</translation>
    </message>
    <message>
        <source>peers takes no arguments</source>
        <translation>peersには引数を指定できません</translation>
    </message>
    <message>
        <source>--timeout needs a positive number of seconds</source>
        <translation>--timeoutには秒数を正の数で指定してください</translation>
    </message>
    <message>
        <source>history takes no arguments</source>
        <translation>historyには引数を指定できません</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>不明なコマンド：%1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方：%1</translation>
    </message>
    <message>
        <source>Options of %1: %2</source>
        <translation>%1 のオプション：%2</translation>
    </message>
    <message>
        <source>Each command takes its own options; COMMAND --help lists them.</source>
        <translation>オプションはコマンドごとに異なります。COMMAND --help で一覧を表示します。</translation>
    </message>
    <message>
        <source>Ask on the terminal (declined after 25 seconds).</source>
        <translation>ターミナルで確認します（25秒で拒否）。</translation>
    </message>
    <message>
        <source>Accept every request.</source>
        <translation>すべてのリクエストを承諾します。</translation>
    </message>
    <message>
        <source>Store the files in this folder, for this run only.</source>
        <translation>今回の実行に限り、ファイルをこのフォルダーに保存します。</translation>
    </message>
    <message>
        <source>Exit after the first finished session.</source>
        <translation>最初のセッションが終わったら終了します。</translation>
    </message>
    <message>
        <source>The receiving device, by address or name.</source>
        <translation>受信側のデバイス（アドレスまたは名前で指定）。</translation>
    </message>
    <message>
        <source>Send at most this many bytes per second.</source>
        <translation>1秒あたり最大でこのバイト数まで送信します。</translation>
    </message>
    <message>
        <source>Send as fast as the network allows.</source>
        <translation>ネットワークの許す限りの速度で送信します。</translation>
    </message>
    <message>
        <source>Exit after this many seconds.</source>
        <translation>指定した秒数が経過したら終了します。</translation>
    </message>
    <message>
        <source>Also look for a device at this address.</source>
        <translation>このアドレスのデバイスも探します。</translation>
    </message>
    <message>
        <source>Let every browser in.</source>
        <translation>すべてのブラウザーの接続を許可します。</translation>
    </message>
    <message>
        <source>Receive files from devices on this network.</source>
        <translation>このネットワーク上のデバイスからファイルを受信します。</translation>
    </message>
    <message>
        <source>Send files to a device, by its address or its name.</source>
        <translation>アドレスまたは名前で指定したデバイスにファイルを送信します。</translation>
    </message>
    <message>
        <source>List the devices found on this network.</source>
        <translation>このネットワークで見つかったデバイスを一覧表示します。</translation>
    </message>
    <message>
        <source>Share files with browsers on this network.</source>
        <translation>このネットワーク上のブラウザーとファイルを共有します。</translation>
    </message>
    <message>
        <source>List the recent transfers, newest first.</source>
        <translation>最近の転送を新しい順に一覧表示します。</translation>
    </message>
    <message>
        <source>  completion bash|zsh|fish          Print the completion of kestrova-cli for a shell.</source>
        <translation>  completion bash|zsh|fish          シェル用の kestrova-cli の補完を出力します。</translation>
    </message>
    <message>
        <source>receive, send, peers, share, history or completion</source>
        <translation>receive、send、peers、share、history、completionのいずれか</translation>
    </message>
    <message>
        <source>Print the completion of kestrova-cli for a shell.</source>
        <translation>シェル用の kestrova-cli の補完を出力します。</translation>
    </message>
    <message>
        <source>completion needs one shell: %1</source>
        <translation>completion にはシェルを1つ指定してください：%1</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::EventPrinter</name>
    <message>
        <source>Receiving as &quot;%1&quot; (%2) on port %3</source>
        <translation>「%1」（%2）としてポート%3で受信しています</translation>
    </message>
    <message>
        <source>Files are saved in %1</source>
        <translation>ファイルの保存先：%1</translation>
    </message>
    <message>
        <source>Each request is put to you before anything is received.</source>
        <translation>受信する前に、リクエストごとに確認します。</translation>
    </message>
    <message>
        <source>Every request is accepted at once.</source>
        <translation>すべてのリクエストをすぐに承諾します。</translation>
    </message>
    <message>
        <source>Press Ctrl-C to stop.</source>
        <translation>停止するにはCtrl-Cを押してください。</translation>
    </message>
    <message numerus="yes">
        <source>Request from %1 (%2): %n files, %3</source>
        <translation>
            <numerusform>%1（%2）からのリクエスト：%n個のファイル、%3</numerusform>
        </translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>承諾しました</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>拒否しました</translation>
    </message>
    <message>
        <source>Receiving %1 (file %2 of %3, %4)</source>
        <translation>%1を受信中（ファイル%2/%3、%4）</translation>
    </message>
    <message>
        <source>Sending %1 (file %2 of %3, %4)</source>
        <translation>%1を送信中（ファイル%2/%3、%4）</translation>
    </message>
    <message>
        <source>[%1] %2%  file %3/%4  %5  %6  %7 left</source>
        <extracomment>The live progress line: bar, percentage, file number, name, speed, time left.</extracomment>
        <translation>[%1] %2%  ファイル%3/%4  %5  %6  残り%7</translation>
    </message>
    <message>
        <source>Transfer complete: files saved in %1</source>
        <translation>転送が完了しました：ファイルの保存先は%1です</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>転送が完了しました。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>転送が完了しました</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>転送がキャンセルされました</translation>
    </message>
    <message>
        <source>Transfer declined</source>
        <translation>転送が拒否されました</translation>
    </message>
    <message>
        <source>Transfer declined: %1</source>
        <translation>転送が拒否されました：%1</translation>
    </message>
    <message>
        <source>Transfer failed: %1</source>
        <translation>転送に失敗しました：%1</translation>
    </message>
    <message>
        <source>the sender reported a failure</source>
        <translation>送信側がエラーを報告しました</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeerLookup</name>
    <message>
        <source>%1 devices are named &quot;%2&quot;: %3</source>
        <translation>「%2」という名前のデバイスが%1台あります：%3</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; no device answered within %2 s</source>
        <translation>「%1」という名前のデバイスはありません。%2秒以内に応答したデバイスはありませんでした</translation>
    </message>
    <message>
        <source>no device named &quot;%1&quot;; heard: %2</source>
        <translation>「%1」という名前のデバイスはありません。応答したデバイス：%2</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::PeersCommand</name>
    <message>
        <source>Looking for devices as &quot;%1&quot;; press Ctrl-C to stop.</source>
        <translation>「%1」としてデバイスを探しています。停止するにはCtrl-Cを押してください。</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>デバイスが見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s):</source>
        <translation>
            <numerusform>%n台のデバイス：</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3  seen %4 s ago</source>
        <translation>  %1  %2  %3  %4秒前に確認</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ReceiveCommand</name>
    <message>
        <source>The sender withdrew the request</source>
        <translation>送信側がリクエストを取り下げました</translation>
    </message>
    <message>
        <source>received files go to %1: %2</source>
        <translation>受信したファイルは%1に保存されます：%2</translation>
    </message>
    <message>
        <source>cannot listen on port %1: %2</source>
        <translation>ポート%1で待ち受けできません：%2</translation>
    </message>
    <message>
        <source>port %1 is in use by Kestrova (the window is running)</source>
        <translation>ポート%1はKestrovaが使用中です（ウィンドウが実行中です）</translation>
    </message>
    <message>
        <source>port %1 is already in use</source>
        <translation>ポート%1はすでに使用されています</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>25秒以内に応答がありませんでした</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::SendCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1を読み込めません：%2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::ShareCommand</name>
    <message>
        <source>cannot share %1: %2</source>
        <translation>%1を共有できません：%2</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>読み取り可能なファイルではありません</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>cannot start the browser share: %1</source>
        <translation>ブラウザー共有を開始できません：%1</translation>
    </message>
    <message>
        <source>Let the browser at %1 in? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>%1のブラウザーの接続を許可しますか？ [y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Sharing %n file(s) with browsers at %1</source>
        <extracomment>%1 is one address, or two joined by &quot; and &quot;.</extracomment>
        <translation>
            <numerusform>%n個のファイルをブラウザーに共有しています：%1</numerusform>
        </translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source>Each browser is asked about here first.</source>
        <translation>ブラウザーが接続する前に、毎回ここで確認します。</translation>
    </message>
    <message>
        <source>Every browser is let in (--accept).</source>
        <translation>すべてのブラウザーの接続を許可します（--accept）。</translation>
    </message>
    <message>
        <source>no answer within 25 seconds</source>
        <translation>25秒以内に応答がありませんでした</translation>
    </message>
    <message>
        <source>The browser at %1 was let in (%2).</source>
        <translation>%1のブラウザーの接続を許可しました（%2）。</translation>
    </message>
    <message>
        <source>The browser at %1 was turned away (%2).</source>
        <translation>%1のブラウザーの接続を拒否しました（%2）。</translation>
    </message>
    <message>
        <source>Many browsers are asking to connect at once: let in only a browser whose address you know.</source>
        <translation>多数のブラウザーが同時に接続を求めています。アドレスを知っているブラウザーだけ接続を許可してください。</translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalPrompter</name>
    <message>
        <source>%1; it can only be declined.</source>
        <translation>%1。拒否のみ可能です。</translation>
    </message>
    <message numerus="yes">
        <source>Accept %n files (%1) from %2? [y/N] </source>
        <extracomment>The answer is read as y or n: keep &quot;[y/N]&quot; as it is.</extracomment>
        <translation>
            <numerusform>%2からの%n個のファイル（%1）の受信を承諾しますか？ [y/N] </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::cli::TerminalQuestion</name>
    <message>
        <source>no terminal input</source>
        <translation>ターミナルからの入力がありません</translation>
    </message>
    <message>
        <source>by you</source>
        <translation>ユーザーの応答</translation>
    </message>
</context>
<context>
    <name>kestrova::platform</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 could not be created</source>
        <translation>%1を作成できませんでした</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1は別のユーザーが所有しています</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1は他のユーザーからアクセスできる状態です</translation>
    </message>
</context>
<context>
    <name>kestrova::protocol</name>
    <message>
        <source>Invalid frame length</source>
        <translation>フレーム長が不正です</translation>
    </message>
    <message>
        <source>Frame is nested too deeply</source>
        <translation>フレームの入れ子が深すぎます</translation>
    </message>
    <message>
        <source>Frame is not valid UTF-8 JSON</source>
        <translation>フレームが有効なUTF-8のJSONではありません</translation>
    </message>
    <message>
        <source>Frame does not hold a JSON object</source>
        <translation>フレームにJSONオブジェクトが含まれていません</translation>
    </message>
</context>
</TS>
