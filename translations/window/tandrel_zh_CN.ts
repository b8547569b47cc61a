<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>显示的地址</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>这台电脑没有手机可以使用的网络地址。</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>请将电脑连接到手机所用的 Wi-Fi。</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 位于虚拟网络适配器或 VPN 适配器上，手机无法访问。</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>请在列表中选择 Wi-Fi 地址</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 位于手机可以访问的网络适配器上。</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>通往互联网的路由没有经过 VPN。</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>通往互联网的路由经过了 VPN（%1）。</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>某些 VPN 会阻止访问本地网络：请暂停 VPN，或在 VPN 设置中允许访问本地网络</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>本程序正在监听端口 %1。</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>其他程序正在使用端口 %1。</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>请关闭该程序，或使用其他端口启动本程序（--port）。</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>系统不允许本程序监听端口 %1。</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>请使用其他端口启动本程序（--port）。</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld 未运行。</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld 正在运行，但没有说明放行哪些连接。</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld 在区域 %2 中放行端口 %1。</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld 在区域 %2 中放行端口 %1（服务 %3）。</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld 阻止了端口 %1：区域 %2 既未放行该端口，也未放行包含该端口的服务。</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw 未启用。</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw 已启用。读取其规则需要 root 权限，因此无法确定它是否放行端口 %1。</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Windows 防火墙</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows 没有报告其防火墙的状态。</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>防火墙已关闭。</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>有防火墙规则允许手机访问本程序。</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows 没有列出其防火墙规则。</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>网络被设为公用网络，在公用网络中 Windows 只放行已获允许的程序。</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>网络被设为公用网络，而且没有防火墙规则允许手机访问本程序。</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>没有防火墙规则允许手机访问本程序。</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>如果这是家中或办公室的 Wi-Fi，请在“设置 → 网络和 Internet → WLAN → 该网络的属性”中将其改为专用网络。在“Windows 安全中心”中打开“防火墙和网络保护”，再打开“允许应用通过防火墙”，为 Tandrel Free 勾选“专用”。</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>在“Windows 安全中心”中打开“防火墙和网络保护”，再打开“允许应用通过防火墙”，为 Tandrel Free 勾选“专用”。</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>电脑自身的响应</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>未尝试：没有可以尝试的地址。</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>访问 %1 时，本程序有响应。</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>访问 %1 时，本程序没有响应。</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>这台电脑上的防火墙或安全软件阻止了该端口：请在其中允许本程序。</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>本程序刚刚启动。</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>已有手机访问过页面。</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>自本程序启动以来，还没有手机访问过页面。</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>如果手机连接的是访客网络，或者 Wi-Fi 将设备相互隔离（客户端隔离），请改为将电脑连接到手机热点</translation>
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
    <message>
        <source>The checks</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>无法运行检查：%1</translation>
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
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1：有 %n 个文件夹的嵌套深度超过 %2 层，已略过</numerusform>
        </translation>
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
    <message>
        <source>Settings could not be read</source>
        <translation>无法读取设置</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>无法读取设置文件 %1：%2

在您重新选择之前，自动清理不会删除任何内容，并且只有您允许的设备才能连接。文件原有的内容保存在 %3 中。</translation>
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
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>要删除文件夹 %1 及其中的 %n 个文件吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>从电脑发送到设备</translation>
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
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>将文件或文件夹拖放到这里

或点击选择文件</translation>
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
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n 个文件</numerusform>
        </translation>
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
    <message>
        <source>the file could not be copied</source>
        <translation>无法复制文件</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>正在为手机准备 %1</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 已于 %2 为手机准备好</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ 复制 %1 失败：%2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>已取消复制 %1</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>更新服务器在 %1 秒内没有响应。</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>连接更新服务器超时。</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>服务器返回了 %1 %2。</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>更新信息不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>更新信息无效。</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>无法连接到更新服务器。</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>无法检查更新。</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>找到了更新信息，但缺少 latest_version。</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>当前版本：v%1
最新版本：v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>%1 v%2 已发布。</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>有新版本可用：v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>要打开更新页面吗？</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>检查更新失败。</translation>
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
