<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>Übertragungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>Automatisch löschen</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Std.</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Std.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>Die angezeigte Adresse</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>Der PC hat keine Netzwerkadresse, die ein Smartphone nutzen könnte.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>Verbinde den PC mit dem WLAN, das das Smartphone nutzt.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 gehört zu einem virtuellen oder VPN-Adapter, den Smartphones nicht erreichen können.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>Wähle in der Liste die WLAN-Adresse</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 gehört zu einem Netzwerkadapter, den Smartphones erreichen können.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>Ein VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>Die Route ins Internet führt über kein VPN.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>Die Route ins Internet führt über ein VPN (%1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>Manche VPNs sperren das lokale Netzwerk: Pausiere das VPN oder erlaube in seinen Einstellungen den Zugriff auf das lokale Netzwerk</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>Der Port</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>Das Programm lauscht auf Port %1.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>Ein anderes Programm belegt Port %1.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>Schließe das andere Programm oder starte dieses mit einem anderen Port (--port).</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>Das System hat dem Programm nicht erlaubt, auf Port %1 zu lauschen.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>Starte das Programm mit einem anderen Port (--port).</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld läuft nicht.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld läuft, hat aber nicht mitgeteilt, was es durchlässt.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld lässt Port %1 in der Zone %2 durch.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld lässt Port %1 in der Zone %2 durch (Dienst %3).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld sperrt Port %1: Die Zone %2 erlaubt weder diesen Port noch einen Dienst, der ihn abdeckt.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw ist nicht aktiviert.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw ist aktiviert. Seine Regeln lassen sich nur als root lesen, daher ist unbekannt, ob es Port %1 durchlässt.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Windows-Firewall</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows hat nicht mitgeteilt, wie seine Firewall eingestellt ist.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>Die Firewall ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>Eine Firewall-Regel lässt Smartphones zum Programm durch.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows hat seine Firewall-Regeln nicht aufgelistet.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>Das Netzwerk ist auf „Öffentlich“ gestellt; dort lässt Windows nur die Programme durch, die ausdrücklich zugelassen wurden.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>Das Netzwerk ist auf „Öffentlich“ gestellt, und keine Firewall-Regel lässt Smartphones zum Programm durch.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>Keine Firewall-Regel lässt Smartphones zum Programm durch.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Wenn das dein WLAN zu Hause oder im Büro ist, stelle es unter Einstellungen → Netzwerk und Internet → WLAN → Eigenschaften des Netzwerks auf „Privat“. Öffne in der Windows-Sicherheit „Firewall- &amp; Netzwerkschutz“, dann „Zugriff von App durch Firewall zulassen“, und setze bei Tandrel Free das Häkchen für „Privat“.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Öffne in der Windows-Sicherheit „Firewall- &amp; Netzwerkschutz“, dann „Zugriff von App durch Firewall zulassen“, und setze bei Tandrel Free das Häkchen für „Privat“.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>Die Antwort des PCs selbst</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>Nicht getestet: Es gibt keine Adresse zum Testen.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>Das Programm antwortet unter %1.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>Das Programm antwortet nicht unter %1.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>Eine Firewall oder ein Sicherheitsprogramm auf diesem PC sperrt den Port: Lass das Programm darin zu.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>Ein Smartphone</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>Das Programm wurde gerade erst gestartet.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>Ein Smartphone hat die Seite erreicht.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>Seit dem Start des Programms hat kein Smartphone die Seite erreicht.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>Wenn das Smartphone in einem Gastnetzwerk ist oder das WLAN seine Geräte voneinander abschottet (Client-Isolation), verbinde den PC stattdessen mit dem Hotspot des Smartphones</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Smartphone verbindet sich nicht?</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>Nichts gefunden, was Smartphones fernhält. Wenn das Smartphone die Seite trotzdem nicht öffnen kann, prüfe, ob es im selben WLAN ist wie dieser PC.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>Einer der Punkte unten könnte Smartphones fernhalten.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Die Prüfungen</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>Sie konnten nicht ausgeführt werden: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>Kein Netzwerk: Verbinde diesen PC mit dem WLAN oder dem Hotspot des Smartphones</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>Port %1 wird von einem anderen Programm belegt, daher können sich Smartphones nicht verbinden. Schließe dieses Programm; dieses Fenster versucht es weiter.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>Smartphones können sich nicht verbinden: Dieser PC erlaubt dem Programm nicht, auf Port %1 zu lauschen. Dieses Fenster versucht es weiter.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>Jeder in diesem Netzwerk</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>Nur Geräte, die ich zulasse</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>Smartphone verbinden</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>Scanne diesen QR-Code mit deinem Smartphone.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>Dasselbe WLAN oder Tethering ist nötig.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>Smartphones und Browser, die die Seite kürzlich benutzt haben</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>Das Netzwerk, in dem das Smartphone ist</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Adresse für das Smartphone</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>Noch keine Adresse für Smartphones</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>QR erneuern</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>Wer sich verbinden darf</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>Wer sich verbinden darf. In einem geteilten WLAN lass nur die Smartphones zu, die diesen QR-Code gescannt oder den Code unter der Adresse eingegeben haben.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Smartphone verbindet sich nicht?</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>Prüft, was Smartphones am Öffnen der Seite hindern kann, und sagt, was zu tun ist</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Geräte…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>Die zugelassenen Geräte, jeweils mit „Entfernen“</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>Jemand im Netzwerk versucht, den Code zu erraten</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>Code bei eingetippter Adresse: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>%n Gerät in den letzten 10 Min.</numerusform>
            <numerusform>%n Geräte in den letzten 10 Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows behandelt dieses Netzwerk als „Öffentlich“, daher können Smartphones keine Verbindung herstellen. Stelle es unter Einstellungen → Netzwerk und Internet auf „Privat“ um.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>Zugelassene Geräte</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>Diese Smartphones und Browser haben den QR-Code gescannt oder den Code eingegeben. Ein Gerät, das du entfernst, muss das erneut tun.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>Noch kein Gerät zugelassen.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1: %n Ordner lag mehr als %2 Ebenen tief und wurde ausgelassen</numerusform>
            <numerusform>%1: %n Ordner lagen mehr als %2 Ebenen tief und wurden ausgelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>Vom Gerät empfangen</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>received</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>%1 neu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>QR-Dateiübertragung zwischen Smartphones und Windows.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Updates suchen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>Die Sprache des Fensters, ab dem nächsten Start</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>Das Fenster wechselt die Sprache beim nächsten Start.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%n Datei von %1: %2</numerusform>
            <numerusform>%n Dateien von %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Dateien empfangen</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>Text empfangen</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>%n Text empfangen</numerusform>
            <numerusform>%n Texte empfangen</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2

Bis du neu wählst, löscht „Automatisch löschen“ nichts, und nur Geräte, die du zulässt, können sich verbinden. Der Inhalt der Datei ist in %3 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Keine Anwendung konnte %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>Dateien, die du von deinem Smartphone sendest, erscheinen hier automatisch.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>Bei neuen Dateien benachrichtigen</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>Eine Desktop-Benachrichtigung, wenn das Smartphone Dateien oder Texte sendet, während dieses Fenster im Hintergrund ist</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>Die ausgewählte Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>%n ausgewählte Datei löschen?</numerusform>
            <numerusform>%n ausgewählte Dateien löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>Alle empfangenen Dateien löschen?</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>Ordner öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>Automatisch löschen: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Auswahl öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>Ordner %1 und die %n Datei darin löschen?</numerusform>
            <numerusform>Ordner %1 und die %n Dateien darin löschen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>PC → Gerät senden</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>Ablegen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>Klicken, um Dateien auszuwählen

Zum Hineinziehen von Dateien wird Drag-and-Drop benötigt, was dieses System nicht unterstützt.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>Die ausgewählte Datei erscheint automatisch auf dem Bildschirm des Smartphones.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>Datei zum Senden an dein Gerät auswählen</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>An das Gerät gesendet: %n Datei</numerusform>
            <numerusform>An das Gerät gesendet: %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>Dateien oder Ordner hier ablegen

oder klicken, um Dateien auszuwählen</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>von diesem PC gesendet</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>vom Gerät</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>Links und Notizen von deinem Smartphone und an dein Smartphone.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>Texte vom Smartphone automatisch kopieren</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>Jeder ankommende Text kommt sofort in die Zwischenablage; Links werden nie von selbst geöffnet</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>Text oder Link für das Gerät eingeben oder einfügen</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>An Gerät senden</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>Text %1 in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>Ein Text ist %1 angekommen.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>%n Text angekommen.</numerusform>
            <numerusform>%n Texte angekommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>Wähle zuerst einen Text zum Kopieren aus.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>Text kopiert.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>Der ausgewählte Text enthält keinen Weblink.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>Gib zuerst einen Text zum Senden ein.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>Ein Text darf höchstens 64 KiB groß sein.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>Der Text konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>Text an das Gerät gesendet.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n Datei</numerusform>
            <numerusform>%1 · %n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>noch %n Sek.</numerusform>
            <numerusform>noch %n Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>noch %n Min.</numerusform>
            <numerusform>noch %n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>noch %1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>die Verbindung zum Smartphone ist abgebrochen, bevor die Datei vollständig war</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>die Verbindung zum Smartphone ist abgebrochen</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>der Datenträger des PCs ist voll</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>das Smartphone hat etwas gesendet, das der PC nicht lesen konnte</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>die Datei konnte auf dem PC nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>die Datei konnte auf dem PC nicht gelesen werden</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>das Smartphone hat nur einen Teil davon gesendet</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1 von %2</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1 an %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>✓ %1 received from %2 at %3</source>
        <translation>✓ %1 von %2 um %3 empfangen</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>Teil von %1 um %3 an %2 gesendet</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%2 hat %1 um %3 heruntergeladen</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>Pausiert: %1 von %2 bei %3 %; es geht weiter, sobald das Smartphone den Rest sendet</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ %1 von %2 fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ %1 an %2 fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>Auf dem Smartphone abgebrochen: %1 von %2</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>Auf dem Smartphone abgebrochen: %1 an %2</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>die Datei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>%1 wird für das Smartphone vorbereitet</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 liegt seit %2 für das Smartphone bereit</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ Kopieren von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>Kopieren von %1 abgebrochen</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Der Update-Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>Bei der Verbindung zum Update-Server wurde das Zeitlimit überschritten.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Der Server hat mit %1 %2 geantwortet.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>Die Update-Informationen sind kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>Ungültige Update-Informationen.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Keine Verbindung zum Update-Server möglich.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Es konnte nicht nach Updates gesucht werden.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>Update-Informationen wurden gefunden, aber latest_version fehlte.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>Installierte Version: v%1
Neueste Version: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>%1 v%2 ist verfügbar.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>Neue Version verfügbar: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>Die Update-Seite öffnen?</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Du verwendest die neueste Version.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Update-Prüfung</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>Update-Prüfung fehlgeschlagen.</translation>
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
