<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>传输</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>自动清理</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>never</source>
        <translation>永不</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>手机无法连接？</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>未发现阻止手机连接的问题。如果手机仍无法打开页面，请检查手机是否与这台电脑连接同一 Wi-Fi。</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>以下问题可能会阻止手机连接。</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>没有网络：请将这台电脑连接到 Wi-Fi 或手机热点</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>端口 %1 已被其他程序占用，手机无法连接。请关闭该程序；此窗口会持续重试。</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>手机无法连接：这台电脑不允许本程序监听端口 %1。此窗口会持续重试。</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>此网络中的任何人</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>仅限我允许的设备</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>手机连接</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>请用手机扫描此二维码。</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>需要连接同一 Wi-Fi 或使用手机热点。</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>最近使用过此页面的手机和浏览器</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>手机所在的网络</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>供手机访问的地址</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>暂无供手机访问的地址</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>刷新二维码</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>谁可以连接</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>谁可以连接。在共用的 Wi-Fi 中，请只允许扫描过此二维码或输入过地址下方配对码的手机连接。</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>手机无法连接？</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>检查手机无法打开页面的可能原因，并给出解决方法</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>设备…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>已允许的设备，可逐个移除</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>网络中有人正在猜测配对码</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>手动输入地址时的配对码：%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>最近 10 分钟内有 %n 台设备</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows 将此网络视为公用网络，因此手机无法连接。请在“设置 → 网络和 Internet”中将其改为专用网络。</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>已允许的设备</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>以下手机和浏览器扫描过二维码或输入过配对码。设备被移除后，需要重新扫描或输入。</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>还没有允许任何设备。</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>从设备接收</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>新增 %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>通过二维码在手机与 Windows 之间传输文件。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>窗口语言，下次启动时生效</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>窗口语言将在下次启动时更改。</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1（来自 %2）</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>来自 %1 的 %n 个文件：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>已接收文件</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>已接收文本</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>已接收 %n 条文本</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新…</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>没有可以打开 %1 的应用程序。</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>从手机发送的文件会自动显示在这里。</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>删除所选</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>收到文件时通知</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>此窗口在后台时，如果手机发来文件或文本，将显示桌面通知</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>找不到所选文件。</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>要删除所选的 %n 个文件吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>要删除所有已接收的文件吗？</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>无法打开文件夹</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>自动清理：%1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>打开所选</translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>从电脑发送到设备</translation>
    </message>
    <message>
        <source>Drop files here

or click to choose files</source>
        <translation>将文件拖放到这里

或点击选择文件</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>拖放失败</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>点击选择文件

将文件拖到这里需要拖放功能，但此系统不支持。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>所选文件会自动显示在手机屏幕上。</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>选择要发送到设备的文件</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>已发送到设备屏幕：%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>复制失败</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>从这台电脑发送</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>来自设备</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>来自 %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>来自手机的链接和笔记，以及发送到手机的内容。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>自动复制来自手机的文本</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>收到的每条文本都会立即复制到剪贴板；链接永远不会自动打开</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>输入或粘贴要发送到设备的文本或链接</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>发送到设备</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>已将%1的文本复制到剪贴板。</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>收到一条%1的文本。</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>收到 %n 条文本。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>请先选择要复制的文本。</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>文本已复制。</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>所选文本中没有网页链接。</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>请先输入要发送的文本。</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>文本最多为 64 KiB。</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>无法保存文本：%1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>文本已发送到设备。</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>文件</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>剩余 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>剩余 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>剩余 %1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>文件接收完成前手机已断开连接</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>手机已断开连接</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>电脑磁盘已满</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>手机发送了电脑无法读取的数据</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>无法在电脑上写入文件</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>无法在电脑上读取文件</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>手机只发送了部分内容</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1（来自 %2）</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1（发往 %2）</translation>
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
        <translation>✓ 已于 %3 接收来自 %2 的 %1</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>已于 %3 将 %1 的一部分发送到 %2</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%2 已于 %3 下载 %1</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>已暂停：%1（来自 %2）停在 %3%；手机发送剩余部分后将继续</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ %1（来自 %2）接收失败：%3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ %1（发往 %2）发送失败：%3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>%1（来自 %2）已在手机上取消</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>%1（发往 %2）已在手机上取消</translation>
    </message>
</context>
</TS>
