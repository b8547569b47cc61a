<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>Aktarımlar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>Otomatik temizleme</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 dk</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 dk</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 saat</translation>
    </message>
    <message>
        <source>never</source>
        <translation>asla</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>Gösterilen adres</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>Bilgisayarda, bir telefonun kullanabileceği bir ağ adresi yok.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>Bilgisayarı, telefonun kullandığı Wi-Fi ağına bağlayın.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 adresi sanal bir bağdaştırıcıda veya VPN bağdaştırıcısında; telefonlar bu adrese erişemez.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>Listeden Wi-Fi adresini seçin</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 adresi, telefonların erişebildiği bir ağ bağdaştırıcısında.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>İnternete giden yol hiçbir VPN üzerinden geçmiyor.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>İnternete giden yol bir VPN üzerinden geçiyor (%1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>Bazı VPN&apos;ler yerel ağı engeller: VPN&apos;i duraklatın veya VPN ayarlarından yerel ağ erişimine izin verin</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>Program %1 numaralı portu dinliyor.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>%1 numaralı portu başka bir program kullanıyor.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>Diğer programı kapatın veya bu programı başka bir portla başlatın (--port).</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>Sistem, programın %1 numaralı portu dinlemesine izin vermedi.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>Programı başka bir portla başlatın (--port).</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld çalışmıyor.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld çalışıyor ancak neye izin verdiğini bildirmedi.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld, %2 bölgesinde %1 numaralı porta izin veriyor.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld, %2 bölgesinde %1 numaralı porta izin veriyor (%3 hizmeti).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld %1 numaralı portu engelliyor: %2 bölgesi ne bu porta ne de onu kapsayan bir hizmete izin veriyor.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw etkin değil.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw etkin. Kuralları yalnızca root olarak okunabildiğinden %1 numaralı porta izin verip vermediği bilinmiyor.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Windows Güvenlik Duvarı</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows, güvenlik duvarının durumunu bildirmedi.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>Güvenlik duvarı kapalı.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>Bir güvenlik duvarı kuralı, telefonların programa erişmesine izin veriyor.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows, güvenlik duvarı kurallarını listelemedi.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>Ağ, ortak ağ olarak ayarlı; Windows bu ağda yalnızca izin verilen programları içeri alır.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>Ağ, ortak ağ olarak ayarlı ve hiçbir güvenlik duvarı kuralı telefonların programa erişmesine izin vermiyor.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>Hiçbir güvenlik duvarı kuralı telefonların programa erişmesine izin vermiyor.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Bu, evinizin veya ofisinizin Wi-Fi ağıysa Ayarlar → Ağ ve İnternet → Wi-Fi → ağın özellikleri bölümünden özel ağ olarak ayarlayın. Windows Güvenliği&apos;nde “Güvenlik duvarı ve ağ koruması” bölümünü, ardından “Bir uygulamaya güvenlik duvarı üzerinden izin ver” seçeneğini açın ve Tandrel Free&apos;yi özel ağlar için işaretleyin.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Windows Güvenliği&apos;nde “Güvenlik duvarı ve ağ koruması” bölümünü, ardından “Bir uygulamaya güvenlik duvarı üzerinden izin ver” seçeneğini açın ve Tandrel Free&apos;yi özel ağlar için işaretleyin.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>Bilgisayarın kendi yanıtı</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>Denenmedi: denenecek bir adres yok.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>Program %1 adresinde yanıt veriyor.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>Program %1 adresinde yanıt vermiyor.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>Bu bilgisayardaki bir güvenlik duvarı veya güvenlik programı portu engelliyor: o programda bu programa izin verin.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>Program daha yeni başladı.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>Bir telefon sayfaya ulaştı.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>Program başladığından beri hiçbir telefon sayfaya ulaşmadı.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>Telefon bir misafir ağındaysa veya Wi-Fi ağı cihazları birbirinden ayırıyorsa (istemci yalıtımı), bunun yerine bilgisayarı telefonun erişim noktasına bağlayın</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Telefon bağlanamıyor mu?</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Tekrar kontrol et</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Kontrol ediliyor…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>Telefonların bağlanmasını engelleyen bir şey bulunamadı. Telefon sayfayı hâlâ açamıyorsa bu bilgisayarla aynı Wi-Fi ağında olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>Aşağıdakilerden biri telefonların bağlanmasını engelliyor olabilir.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>Kontroller çalıştırılamadı: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>Ağ yok: bu bilgisayarı bir Wi-Fi ağına veya telefonun erişim noktasına bağlayın</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>%1 numaralı port başka bir program tarafından kullanılıyor, bu yüzden telefonlar bağlanamıyor. O programı kapatın; bu pencere denemeyi sürdürüyor.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>Telefonlar bağlanamıyor: bu bilgisayar, programın %1 numaralı portu dinlemesine izin vermiyor. Bu pencere denemeyi sürdürüyor.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>Bu ağdaki herkes</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>Yalnızca izin verdiğim cihazlar</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>Cihaz bağlantısı</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>Bu QR kodunu akıllı cihazınızla tarayın.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>Aynı Wi-Fi ağı veya telefonun erişim noktası gerekir.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>Sayfayı son zamanlarda kullanan telefonlar ve tarayıcılar</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>Telefonun bağlı olduğu ağ</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Telefon için adres</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>Telefonlar için henüz adres yok</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>QR kodunu yenile</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>Kimler bağlanabilir</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>Kimler bağlanabilir. Ortak bir Wi-Fi ağında yalnızca bu QR kodunu tarayan veya adresin altında gösterilen kodu yazan telefonları içeri alın.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Telefon bağlanamıyor mu?</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>Telefonların sayfayı açmasını neyin engelleyebileceğini kontrol eder ve ne yapılması gerektiğini söyler</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Cihazlar…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>İçeri alınan cihazlar; her birinin yanında Kaldır düğmesi</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>Ağdaki biri kodu tahmin etmeye çalışıyor</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>Adres elle yazılırsa kod: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>Son 10 dk içinde %n cihaz</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows bu ağı ortak ağ olarak görüyor, bu yüzden telefonlar bağlanamıyor. Ayarlar → Ağ ve İnternet bölümünden özel ağ olarak ayarlayın.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>İçeri alınan cihazlar</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>Bu telefonlar ve tarayıcılar QR kodunu taradı veya kodu yazdı. Kaldırdığınız bir cihazın bunu yeniden yapması gerekir.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>Henüz hiçbir cihaz içeri alınmadı.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1: %2 düzeyden daha derinde olan %n klasör dışarıda bırakıldı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>Cihazdan alınanlar</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Metinler</translation>
    </message>
    <message>
        <source>received</source>
        <translation>alınanlar</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>%1 yeni</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>Akıllı cihazlar ile Windows arasında QR kodla dosya aktarımı.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri ara</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>Pencerenin dili, bir sonraki açılıştan itibaren</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>Pencerenin dili bir sonraki açılışta değişir.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 (gönderen: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%1 adresinden %n dosya: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Dosyalar alındı</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>Metin alındı</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>%n metin alındı</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Güncellemeler kontrol ediliyor...</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>Ayarlar okunamadı</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>%1 ayar dosyası okunamadı: %2

Siz yeniden seçene kadar otomatik temizleme hiçbir şeyi silmez ve yalnızca izin verdiğiniz cihazlar bağlanabilir. Dosyanın içeriği %3 içinde saklandı.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 mevcut değil.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Hiçbir uygulama şunu açamadı: %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>Akıllı cihazınızdan gönderilen dosyalar burada kendiliğinden görünür.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Seçilenleri sil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>Dosya gelince bildir</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>Bu pencere arka plandayken telefon dosya veya metin gönderdiğinde masaüstü bildirimi</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>Seçilen dosya bulunamadı.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Açılamadı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>Seçilen %n dosya silinsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>Alınan tüm dosyalar silinsin mi?</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>Klasör açılamadı</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>Otomatik temizleme: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Seçileni aç</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>%1 klasörü ve içindeki %n dosya silinsin mi?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>Bilgisayar → cihaz</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>Dosyalar eklenemedi</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>Dosya seçmek için tıklayın

Dosyaları buraya sürüklemek için sürükle-bırak desteği gerekir; bu sistem bunu sunmuyor.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>Seçilen dosya akıllı cihazın ekranında kendiliğinden görünür.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>Cihazınıza gönderilecek dosyayı seçin</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>Cihaz ekranına gönderildi: %n dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopyalanamadı</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>Dosyaları veya klasörleri buraya bırakın

veya dosya seçmek için tıklayın</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>bu bilgisayardan gönderildi</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>cihazdan</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>gönderen: %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>Akıllı cihazınızdan gelen bağlantılar ve notlar ile ona gönderdikleriniz.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Bağlantıyı aç</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>Telefondan gelen metinleri otomatik kopyala</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>Gelen her metin hemen panoya kopyalanır; bağlantılar asla kendiliğinden açılmaz</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>Cihaz için bir metin veya bağlantı yazın ya da yapıştırın</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>Cihaza gönder</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>Metin (%1) panoya kopyalandı.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>Bir metin geldi (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>%n metin geldi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>Önce kopyalanacak bir metin seçin.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>Metin kopyalandı.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>Seçilen metinde web bağlantısı yok.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>Önce gönderilecek bir metin yazın.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>Bir metin en fazla 64 KiB olabilir.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>Metin kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>Metin cihaza gönderildi.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirilme</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n dosya</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>dosyalar</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ve %n dosya daha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>%n sn kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>%n dk kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>%1 sa %2 dk kaldı</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>telefonun bağlantısı dosya tamamlanmadan kesildi</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>telefonun bağlantısı kesildi</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>bilgisayarın diski dolu</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>telefon, bilgisayarın okuyamadığı bir şey gönderdi</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>dosya bilgisayara yazılamadı</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>dosya bilgisayarda okunamadı</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>telefon dosyanın yalnızca bir kısmını gönderdi</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %2 telefonundan %1 alınıyor</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %2 telefonuna %1 gönderiliyor</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/sn</translation>
    </message>
    <message>
        <source>✓ %1 received from %2 at %3</source>
        <translation>✓ %2 telefonundan %1 alındı (saat %3)</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>%1: bir kısmı %2 telefonuna gönderildi (saat %3)</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%2 telefonuna %1 indirildi (saat %3)</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>Duraklatıldı: %2 telefonundan %1, %%3 tamamlandı; telefon kalanını gönderdiğinde devam eder</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ %2 telefonundan %1 alınamadı: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ %2 telefonuna %1 gönderilemedi: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>%2 telefonundan gelen %1 telefonda iptal edildi</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>%2 telefonuna giden %1 telefonda iptal edildi</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>dosya kopyalanamadı</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>%1 telefon için hazırlanıyor</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1, %2 itibarıyla telefon için hazır</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ %1 kopyalanamadı: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>%1 kopyalaması iptal edildi</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Güncelleme sunucusu %1 saniye içinde yanıt vermedi.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>Güncelleme sunucusuna bağlantı zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Sunucunun yanıtı: %1 %2.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>Güncelleme bilgileri UTF-8 metni değil.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>Güncelleme bilgileri geçersiz.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Güncelleme sunucusuna bağlanılamadı.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Güncellemeler kontrol edilemedi.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>Güncelleme bilgileri bulundu ancak latest_version eksikti.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>Geçerli sürüm: v%1
En son sürüm: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>%1 v%2 kullanıma sunuldu.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>Yeni sürüm mevcut: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme mevcut</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>Güncelleme sayfası açılsın mı?</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>En son sürümü kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Güncelleme kontrolü</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>Güncelleme kontrolü başarısız oldu.</translation>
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
        <translation>%d.%m.%Y %H:%M</translation>
    </message>
    <message>
        <source>.</source>
        <translation>,</translation>
    </message>
</context>
</TS>
