<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>Przesyłanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>Automatyczne czyszczenie</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>Pokazany adres</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>Komputer nie ma adresu sieciowego, którego mógłby użyć telefon.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>Połącz komputer z siecią Wi-Fi, z której korzysta telefon.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 należy do wirtualnej karty sieciowej lub karty VPN, do której telefony nie mają dostępu.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>Wybierz z listy adres Wi-Fi</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 należy do karty sieciowej, do której telefony mają dostęp.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>Trasa do internetu nie prowadzi przez żaden VPN.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>Trasa do internetu prowadzi przez VPN (%1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>Niektóre VPN-y blokują sieć lokalną: wstrzymaj VPN albo zezwól w jego ustawieniach na dostęp do sieci lokalnej</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>Program nasłuchuje na porcie %1.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>Port %1 jest zajęty przez inny program.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>Zamknij tamten program albo uruchom ten z innym portem (--port).</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>System nie pozwolił programowi nasłuchiwać na porcie %1.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>Uruchom program z innym portem (--port).</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld nie działa.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld działa, ale nie podał, co przepuszcza.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld przepuszcza port %1 w strefie %2.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld przepuszcza port %1 w strefie %2 (usługa %3).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld blokuje port %1: strefa %2 nie zezwala ani na ten port, ani na usługę, która go obejmuje.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw nie jest włączony.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw jest włączony. Jego reguły może odczytać tylko root, więc nie wiadomo, czy przepuszcza port %1.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Zapora systemu Windows</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows nie podał, w jakim stanie jest jego zapora.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>Zapora jest wyłączona.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>Reguła zapory przepuszcza telefony do programu.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows nie podał listy reguł zapory.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>Sieć jest ustawiona jako publiczna, a w takiej sieci Windows wpuszcza tylko programy, na które mu zezwolono.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>Sieć jest ustawiona jako publiczna i żadna reguła zapory nie przepuszcza telefonów do programu.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>Żadna reguła zapory nie przepuszcza telefonów do programu.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Jeśli to Twoja sieć Wi-Fi w domu lub w biurze, zmień ją na prywatną w Ustawienia → Sieć i Internet → Wi-Fi → właściwości sieci. W aplikacji Zabezpieczenia Windows otwórz „Zapora i ochrona sieci”, potem „Zezwalaj aplikacji na dostęp przez zaporę” i zaznacz Tandrel Free dla sieci prywatnych.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>W aplikacji Zabezpieczenia Windows otwórz „Zapora i ochrona sieci”, potem „Zezwalaj aplikacji na dostęp przez zaporę” i zaznacz Tandrel Free dla sieci prywatnych.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>Odpowiedź samego komputera</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>Nie sprawdzono: nie ma adresu do sprawdzenia.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>Program odpowiada pod adresem %1.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>Program nie odpowiada pod adresem %1.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>Zapora lub program zabezpieczający na tym komputerze blokuje port: zezwól w nim na ten program.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>Program dopiero się uruchomił.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>Telefon dotarł do strony.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>Od uruchomienia programu żaden telefon nie dotarł do strony.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>Jeśli telefon jest w sieci dla gości albo sieć Wi-Fi oddziela od siebie urządzenia (izolacja klientów), połącz zamiast tego komputer z hotspotem telefonu</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Telefon nie może się połączyć?</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>Nie znaleziono niczego, co blokowałoby telefony. Jeśli telefon nadal nie może otworzyć strony, sprawdź, czy jest w tej samej sieci Wi-Fi co ten komputer.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>Coś z poniższej listy może blokować telefony.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>Nie udało się przeprowadzić sprawdzania: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>Brak sieci: połącz ten komputer z Wi-Fi lub z hotspotem telefonu</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>Port %1 jest zajęty przez inny program, więc telefony nie mogą się połączyć. Zamknij ten program; to okno wciąż ponawia próby.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>Telefony nie mogą się połączyć: ten komputer nie pozwala programowi nasłuchiwać na porcie %1. To okno wciąż ponawia próby.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>Każdy w tej sieci</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>Tylko urządzenia, które wpuszczę</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>Połączenie z telefonem</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>Zeskanuj ten kod QR telefonem.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>Wymagana jest ta sama sieć Wi-Fi lub tethering.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>Telefony i przeglądarki, które ostatnio korzystały ze strony</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>Sieć, w której jest telefon</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Adres dla telefonu</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>Nie ma jeszcze adresu dla telefonów</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>Odśwież QR</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>Kto może się połączyć</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>Kto może się połączyć. We wspólnej sieci Wi-Fi wpuszczaj tylko telefony, które zeskanowały ten kod QR lub wpisały kod widoczny pod adresem.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Telefon nie może się połączyć?</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>Sprawdza, co może uniemożliwiać telefonom otwarcie strony, i podpowiada, co zrobić</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Urządzenia…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>Wpuszczone urządzenia, każde z przyciskiem Usuń</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>Ktoś w sieci próbuje odgadnąć kod</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>Kod przy wpisywaniu adresu: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>%n urządzenie w ciągu ostatnich 10 min</numerusform>
            <numerusform>%n urządzenia w ciągu ostatnich 10 min</numerusform>
            <numerusform>%n urządzeń w ciągu ostatnich 10 min</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows traktuje tę sieć jako publiczną, więc telefony nie mogą się połączyć. Zmień ją na prywatną w Ustawienia → Sieć i Internet.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>Wpuszczone urządzenia</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>Te telefony i przeglądarki zeskanowały kod QR lub wpisały kod. Usunięte urządzenie będzie musiało zrobić to ponownie.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>Nie wpuszczono jeszcze żadnego urządzenia.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1: pominięto %n folder zagnieżdżony na głębokości ponad %2 poziomów</numerusform>
            <numerusform>%1: pominięto %n foldery zagnieżdżone na głębokości ponad %2 poziomów</numerusform>
            <numerusform>%1: pominięto %n folderów zagnieżdżonych na głębokości ponad %2 poziomów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>Odebrane z telefonu</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Teksty</translation>
    </message>
    <message>
        <source>received</source>
        <translation>odebrane</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>Nowe: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>Przesyłanie plików przez kod QR między telefonami a Windowsem.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>Język okna, od następnego uruchomienia</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>Okno zmieni język przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%n plik z %1: %2</numerusform>
            <numerusform>%n pliki z %1: %2</numerusform>
            <numerusform>%n plików z %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Odebrano pliki</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>Odebrano tekst</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>Odebrano %n tekst</numerusform>
            <numerusform>Odebrano %n teksty</numerusform>
            <numerusform>Odebrano %n tekstów</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>Nie udało się odczytać ustawień</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>Nie udało się odczytać pliku ustawień %1: %2

Dopóki nie wybierzesz ponownie, automatyczne czyszczenie niczego nie usuwa i połączyć się mogą tylko urządzenia, które wpuścisz. Zawartość pliku zachowano w %3.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Żadna aplikacja nie mogła otworzyć %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>Pliki wysłane z Twojego telefonu pojawią się tutaj automatycznie.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>Powiadamiaj o nowych plikach</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>Powiadomienie na pulpicie, gdy telefon wyśle pliki lub teksty, a to okno jest w tle</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>Nie znaleziono zaznaczonego pliku.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Nie udało się otworzyć</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>Usunąć %n zaznaczony plik?</numerusform>
            <numerusform>Usunąć %n zaznaczone pliki?</numerusform>
            <numerusform>Usunąć %n zaznaczonych plików?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>Usunąć wszystkie odebrane pliki?</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>Nie udało się otworzyć folderu</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>Automatyczne czyszczenie: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Nie udało się zapisać</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Otwórz</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>Usunąć folder %1 i znajdujący się w nim %n plik?</numerusform>
            <numerusform>Usunąć folder %1 i znajdujące się w nim %n pliki?</numerusform>
            <numerusform>Usunąć folder %1 i znajdujących się w nim %n plików?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>Wyślij na telefon</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>Nie udało się upuścić plików</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>Kliknij, aby wybrać pliki

Przeciąganie plików tutaj wymaga obsługi przeciągania i upuszczania, której ten system nie zapewnia.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>Wybrany plik pojawi się automatycznie na ekranie telefonu.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>Wybierz plik do wysłania na telefon</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>Wysłano na ekran telefonu: %n plik</numerusform>
            <numerusform>Wysłano na ekran telefonu: %n pliki</numerusform>
            <numerusform>Wysłano na ekran telefonu: %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Nie udało się skopiować</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>Upuść pliki lub foldery tutaj

lub kliknij, aby wybrać pliki</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>wysłany z tego komputera</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>z telefonu</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>z %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>Linki i notatki z Twojego telefonu oraz to, co na niego wysyłasz.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Otwórz link</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>Automatycznie kopiuj teksty z telefonu</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>Każdy przychodzący tekst od razu trafia do schowka; linki nigdy nie otwierają się same</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>Wpisz lub wklej tekst albo link dla telefonu</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>Wyślij na telefon</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>Skopiowano do schowka tekst %1.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>Nadszedł tekst %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>Nadszedł %n tekst.</numerusform>
            <numerusform>Nadeszły %n teksty.</numerusform>
            <numerusform>Nadeszło %n tekstów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Nie udało się zapisać</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>Najpierw zaznacz tekst do skopiowania.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>Skopiowano tekst.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>Zaznaczony tekst nie zawiera linku internetowego.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>Najpierw wpisz tekst do wysłania.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>Tekst może mieć najwyżej 64 KiB.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>Nie udało się zapisać tekstu: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>Wysłano tekst na telefon.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n plik</numerusform>
            <numerusform>%1 · %n pliki</numerusform>
            <numerusform>%1 · %n plików</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>pliki</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>pozostała %n s</numerusform>
            <numerusform>pozostały %n s</numerusform>
            <numerusform>pozostało %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>pozostała %n min</numerusform>
            <numerusform>pozostały %n min</numerusform>
            <numerusform>pozostało %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>pozostało %1 h %2 min</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>telefon rozłączył się, zanim plik dotarł w całości</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>telefon się rozłączył</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>dysk komputera jest pełny</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>telefon wysłał coś, czego komputer nie mógł odczytać</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>nie udało się zapisać pliku na komputerze</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>nie udało się odczytać pliku na komputerze</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>telefon wysłał tylko część pliku</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1 z %2</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1 na %2</translation>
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
        <translation>✓ Odebrano %1 z %2 o %3</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>%1: wysłano część na %2 o %3</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>Pobrano %1 na %2 o %3</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>Wstrzymano: %1 z %2 przy %3%; przesyłanie wznowi się, gdy telefon wyśle resztę</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ %1 z %2 — nie odebrano: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ %1 na %2 — nie wysłano: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>Anulowano na telefonie: %1 z %2</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>Anulowano na telefonie: %1 na %2</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>nie udało się skopiować pliku</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>Przygotowywanie %1 dla telefonu</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 czeka na telefon od %2</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ Nie udało się skopiować %1: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>Anulowano kopiowanie %1</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Serwer aktualizacji nie odpowiedział w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>Upłynął limit czasu połączenia z serwerem aktualizacji.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Serwer odpowiedział: %1 %2.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>Informacje o aktualizacji nie są tekstem w UTF-8.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>Nieprawidłowe informacje o aktualizacji.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Nie udało się połączyć z serwerem aktualizacji.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Nie udało się sprawdzić aktualizacji.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>Znaleziono informacje o aktualizacji, ale brakowało w nich latest_version.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>Bieżąca wersja: v%1
Najnowsza wersja: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>Dostępna jest nowa wersja: %1 v%2.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>Dostępna nowa wersja: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>Otworzyć stronę aktualizacji?</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Używasz najnowszej wersji.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się.</translation>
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
