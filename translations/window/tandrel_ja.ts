<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>自動削除</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10分</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24時間</translation>
    </message>
    <message>
        <source>never</source>
        <translation>無期限</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>表示中のアドレス</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>PC に、スマートフォンから使えるネットワーク アドレスがありません。</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>スマートフォンが使っている Wi-Fi に PC を接続してください。</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 は仮想アダプターまたは VPN アダプターのアドレスで、スマートフォンからは接続できません。</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>一覧から Wi-Fi のアドレスを選択してください</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 は、スマートフォンから接続できるネットワーク アダプターのアドレスです。</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>インターネットへの経路は VPN を経由していません。</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>インターネットへの経路が VPN（%1）を経由しています。</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>VPN によってはローカル ネットワークがブロックされます：VPN を一時停止するか、VPN の設定でローカル ネットワークへのアクセスを許可してください</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>プログラムはポート %1 で待ち受けています。</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>ポート %1 は別のプログラムが使用しています。</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>別のプログラムを終了するか、このプログラムを別のポートで起動してください（--port）。</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>システムにより、プログラムがポート %1 で待ち受けることが許可されませんでした。</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>プログラムを別のポートで起動してください（--port）。</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld は実行されていません。</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld は実行中ですが、何を許可しているかを返しませんでした。</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld はゾーン %2 でポート %1 を許可しています。</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld はゾーン %2 でポート %1 を許可しています（サービス %3）。</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld がポート %1 をブロックしています：ゾーン %2 では、このポートも、このポートを含むサービスも許可されていません。</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw は有効になっていません。</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw は有効です。ルールの読み取りには root 権限が必要なため、ポート %1 が許可されているかどうかはわかりません。</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Windows ファイアウォール</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows からファイアウォールの状態を取得できませんでした。</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>ファイアウォールはオフです。</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>ファイアウォールの規則により、スマートフォンからプログラムに接続できます。</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows からファイアウォールの規則の一覧を取得できませんでした。</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>ネットワークがパブリックに設定されています。パブリック ネットワークでは、Windows は許可されたプログラムへの接続しか受け入れません。</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>ネットワークがパブリックに設定されていて、スマートフォンからプログラムへの接続を許可するファイアウォールの規則もありません。</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>スマートフォンからプログラムへの接続を許可するファイアウォールの規則がありません。</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>自宅や職場の Wi-Fi であれば、[設定] → [ネットワークとインターネット] → [Wi-Fi] → ネットワークのプロパティでプライベートに変更してください。[Windows セキュリティ] で [ファイアウォールとネットワーク保護]、[ファイアウォールによるアプリケーションの許可] の順に開き、Tandrel Free の [プライベート] にチェックを入れてください。</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>[Windows セキュリティ] で [ファイアウォールとネットワーク保護]、[ファイアウォールによるアプリケーションの許可] の順に開き、Tandrel Free の [プライベート] にチェックを入れてください。</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>PC 自身からの応答</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>未確認：確認するアドレスがありません。</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>プログラムは %1 で応答しています。</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>プログラムは %1 で応答しません。</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>この PC のファイアウォールまたはセキュリティ ソフトがポートをブロックしています：そのソフトでこのプログラムを許可してください。</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>スマートフォン</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>プログラムは起動したばかりです。</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>スマートフォンがページにアクセスしました。</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>プログラムの起動後、ページにアクセスしたスマートフォンはありません。</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>スマートフォンがゲスト ネットワークに接続している場合や、Wi-Fi がデバイス同士を分離している場合（クライアント分離）は、代わりに PC をスマートフォンのテザリングに接続してください</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>スマートフォンが接続できない場合</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>スマートフォンの接続を妨げるものは見つかりませんでした。それでもスマートフォンでページを開けない場合は、この PC と同じ Wi-Fi に接続されているか確認してください。</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>以下の項目がスマートフォンの接続を妨げている可能性があります。</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>確認処理</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>確認を実行できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>ネットワークがありません：この PC を Wi-Fi またはスマートフォンのテザリングに接続してください</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>ポート %1 が別のプログラムで使用されているため、スマートフォンから接続できません。そのプログラムを終了してください。このウィンドウは再試行を続けます。</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>スマートフォンから接続できません：この PC では、このプログラムがポート %1 で待ち受けることが許可されていません。このウィンドウは再試行を続けます。</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>このネットワーク上の誰でも</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>許可したデバイスのみ</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>スマートフォン接続</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>スマートフォンでこの QR コードをスキャンしてください。</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>同じ Wi-Fi またはテザリングでの接続が必要です。</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>最近このページを使用したスマートフォンとブラウザ</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>スマートフォンが接続しているネットワーク</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>スマートフォン用のアドレス</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>スマートフォン用のアドレスはまだありません</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>QR を更新</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>接続できる相手</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>接続できる相手です。共用の Wi-Fi では、この QR コードをスキャンしたか、アドレスの下に表示されたコードを入力したスマートフォンだけを許可してください。</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>スマートフォンが接続できない場合</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>スマートフォンでページを開けない原因を調べ、対処方法を表示します</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>デバイス…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>許可したデバイスの一覧（個別に削除できます）</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>ネットワーク上の誰かがコードを推測しようとしています</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>アドレスを入力する場合のコード：%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>%n台のデバイス（過去10分間）</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows はこのネットワークをパブリックとして扱っているため、スマートフォンから接続できません。[設定] → [ネットワークとインターネット] でプライベートに変更してください。</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>許可したデバイス</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>以下のスマートフォンとブラウザは、QR コードをスキャンしたか、コードを入力しました。削除したデバイスは、もう一度スキャンまたは入力する必要があります。</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>許可したデバイスはまだありません。</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1：%2階層より深い位置にある %n個のフォルダーは除外されました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>デバイスから受信</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>received</source>
        <translation>受信済み</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>新着 %1件</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>QR コードでスマートフォンと Windows の間のファイル転送。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>ウィンドウの言語（次回の起動から適用）</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>ウィンドウの言語は次回の起動時に切り替わります。</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1（%2 から）</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%1 から %n個のファイル：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>ファイルを受信しました</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>テキストを受信しました</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>%n件のテキストを受信しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>更新を確認中…</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>設定を読み込めませんでした</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>設定ファイル %1 を読み込めませんでした: %2

もう一度選び直すまで、自動削除は何も削除せず、許可したデバイスだけが接続できます。ファイルの内容は %3 に保存されています。</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>%1 を開けるアプリケーションがありません。</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>スマートフォンから送信したファイルが、自動的にここに表示されます。</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>選択を削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>ファイルの受信時に通知</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>このウィンドウがバックグラウンドにあるときに、スマートフォンからファイルやテキストが届くとデスクトップに通知します</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>選択したファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>選択した %n個のファイルを削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>受信したファイルをすべて削除しますか？</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>フォルダーを開けませんでした</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>自動削除：%1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>選択を開く</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>フォルダー %1 と、その中の %n個のファイルを削除しますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>PC → デバイスへ送信</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>ドロップできませんでした</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>クリックしてファイルを選択

ここにファイルをドラッグするにはドラッグ＆ドロップ機能が必要ですが、このシステムでは使用できません。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>選択したファイルは、スマートフォンの画面に自動的に表示されます。</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>デバイスに送信するファイルを選択</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>デバイスの画面に送信：%n個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>コピーできませんでした</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>ここにファイルやフォルダーをドロップ

またはクリックしてファイルを選択</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>この PC から送信</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>デバイスから</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>スマートフォンから届いたリンクやメモと、スマートフォンに送信したものです。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>スマートフォンからのテキストを自動でコピー</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>届いたテキストはすぐにクリップボードにコピーされます。リンクが自動で開かれることはありません</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>デバイスに送るテキストやリンクを入力または貼り付け</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>デバイスに送信</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>%1届いたテキストをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>%1テキストが届きました。</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>%n件のテキストが届きました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>先にコピーするテキストを選択してください。</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>テキストをコピーしました。</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>選択したテキストには Web リンクが含まれていません。</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>先に送信するテキストを入力してください。</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>テキストは最大 64 KiB までです。</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>テキストを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>テキストをデバイスに送信しました。</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n個のファイル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>ファイル</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>残り %n秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>残り %n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>残り %1時間 %2分</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>ファイルの受信が完了する前にスマートフォンとの接続が切れました</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>スマートフォンとの接続が切れました</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>PC のディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>スマートフォンから PC で読み取れないデータが送信されました</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>PC にファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>PC でファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>スマートフォンから一部しか送信されませんでした</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1（%2 から）</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1（%2 へ）</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>✓ %1 received from %2 at %3</source>
        <translation>✓ %3 に %2 から %1 を受信しました</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>%3 に %1 の一部を %2 へ送信しました</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%3 に %2 が %1 をダウンロードしました</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>一時停止中：%1（%2 から）は %3% で止まっています。スマートフォンから残りが送信されると再開します</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ %1（%2 から）の受信に失敗しました：%3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ %1（%2 へ）の送信に失敗しました：%3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>%1（%2 から）はスマートフォンでキャンセルされました</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>%1（%2 へ）はスマートフォンでキャンセルされました</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>ファイルをコピーできませんでした</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>%1 をスマートフォン用に準備しています</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 は %2 からスマートフォンで受け取れます</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ %1 のコピーに失敗しました：%2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>%1 のコピーをキャンセルしました</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>更新サーバーから %1秒以内に応答がありませんでした。</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>更新サーバーへの接続がタイムアウトしました。</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>サーバーから %1 %2 が返されました。</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>更新情報が UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>更新情報が無効です。</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>更新サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>更新を確認できませんでした。</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>更新情報は見つかりましたが、latest_version がありませんでした。</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>現在のバージョン：v%1
最新のバージョン：v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>%1 v%2 を利用できます。</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>新しいバージョンがあります：v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>更新があります</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>更新ページを開きますか？</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>最新のバージョンを使用しています。</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>更新の確認に失敗しました。</translation>
    </message>
</context>
<context>
    <name>WindowNumbers</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>%Y-%m-%d %H:%M</source>
        <translation>%Y/%m/%d %H:%M</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
</TS>
