<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>Trasferimenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>Pulizia automatica</translation>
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
        <translation>1 ora</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>L&apos;indirizzo mostrato</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>Il PC non ha un indirizzo di rete utilizzabile da un telefono.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>Connetti il PC alla rete Wi-Fi usata dal telefono.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 è su una scheda di rete virtuale o VPN, che i telefoni non possono raggiungere.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>Scegli dall&apos;elenco l&apos;indirizzo Wi-Fi</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 è su una scheda di rete che i telefoni possono raggiungere.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>Una VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>Il percorso verso Internet non passa per nessuna VPN.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>Il percorso verso Internet passa per una VPN (%1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>Alcune VPN bloccano la rete locale: metti in pausa la VPN o consenti l&apos;accesso alla rete locale nelle sue impostazioni</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>La porta</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>Il programma è in ascolto sulla porta %1.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>Un altro programma usa la porta %1.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>Chiudi l&apos;altro programma o avvia questo con un&apos;altra porta (--port).</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>Il sistema non ha consentito al programma di restare in ascolto sulla porta %1.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>Avvia il programma con un&apos;altra porta (--port).</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld non è in esecuzione.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld è in esecuzione, ma non ha indicato cosa lascia passare.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld lascia passare la porta %1 nella zona %2.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld lascia passare la porta %1 nella zona %2 (servizio %3).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld blocca la porta %1: la zona %2 non consente né questa porta né un servizio che la comprenda.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw non è attivo.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw è attivo. Le sue regole si possono leggere solo come root, quindi non si sa se lascia passare la porta %1.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Firewall di Windows</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows non ha indicato lo stato del suo firewall.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>Il firewall è disattivato.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>Una regola del firewall consente ai telefoni di raggiungere il programma.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows non ha elencato le regole del suo firewall.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>La rete è impostata come pubblica: qui Windows lascia entrare solo i programmi autorizzati.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>La rete è impostata come pubblica e nessuna regola del firewall consente ai telefoni di raggiungere il programma.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>Nessuna regola del firewall consente ai telefoni di raggiungere il programma.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Se è la rete Wi-Fi di casa o dell&apos;ufficio, impostala come privata in Impostazioni → Rete e Internet → Wi-Fi → Proprietà della rete. In Sicurezza di Windows, apri “Firewall e protezione della rete”, poi “Consenti app attraverso il firewall”, e seleziona Tandrel Free per le reti private.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>In Sicurezza di Windows, apri “Firewall e protezione della rete”, poi “Consenti app attraverso il firewall”, e seleziona Tandrel Free per le reti private.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>La risposta del PC stesso</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>Non provato: non c&apos;è nessun indirizzo da provare.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>Il programma risponde su %1.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>Il programma non risponde su %1.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>Un firewall o un programma di sicurezza su questo PC blocca la porta: consenti il programma nelle sue impostazioni.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>Un telefono</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>Il programma è appena stato avviato.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>Un telefono ha raggiunto la pagina.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>Nessun telefono ha raggiunto la pagina da quando il programma è stato avviato.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>Se il telefono è su una rete ospiti, o se la rete Wi-Fi tiene separati i suoi dispositivi (isolamento dei client), connetti invece il PC all&apos;hotspot del telefono</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Il telefono non si connette?</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Ricontrolla</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controllo…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>Non è stato trovato nulla che blocchi i telefoni. Se il telefono non riesce ancora ad aprire la pagina, controlla che sia sulla stessa rete Wi-Fi di questo PC.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>Qualcosa qui sotto potrebbe bloccare i telefoni.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>I controlli</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>Non è stato possibile eseguirli: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>Nessuna rete: connetti questo PC al Wi-Fi o all&apos;hotspot del telefono</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>La porta %1 è usata da un altro programma, quindi i telefoni non possono connettersi. Chiudi quel programma; questa finestra continua a riprovare.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>I telefoni non possono connettersi: questo PC non consente al programma di restare in ascolto sulla porta %1. Questa finestra continua a riprovare.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>Chiunque su questa rete</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>Solo i dispositivi autorizzati</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>Connessione telefono</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>Scansiona questo codice QR con il tuo telefono.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>Serve la stessa rete Wi-Fi o il tethering.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>Telefoni e browser che hanno usato la pagina di recente</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>La rete a cui è connesso il telefono</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Indirizzo per il telefono</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>Ancora nessun indirizzo per i telefoni</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>Aggiorna QR</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>Chi può connettersi</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>Chi può connettersi. Su una rete Wi-Fi condivisa, autorizza solo i telefoni che hanno scansionato questo codice QR o digitato il codice mostrato sotto l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Il telefono non si connette?</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>Controlla cosa può impedire ai telefoni di aprire la pagina e dice cosa fare</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Dispositivi…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>I dispositivi autorizzati, ciascuno con “Rimuovi”</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>Qualcuno sulla rete sta tentando di indovinare il codice</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>Codice per indirizzo digitato: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>%n dispositivo negli ultimi 10 min</numerusform>
            <numerusform>%n dispositivi negli ultimi 10 min</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows considera questa rete pubblica, quindi i telefoni non possono connettersi. Impostala come privata in Impostazioni → Rete e Internet.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>Dispositivi autorizzati</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>Questi telefoni e browser hanno scansionato il codice QR o digitato il codice. Un dispositivo che rimuovi dovrà farlo di nuovo.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>Ancora nessun dispositivo autorizzato.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1: %n cartella si trovava a più di %2 livelli di profondità ed è stata esclusa</numerusform>
            <numerusform>%1: %n cartelle si trovavano a più di %2 livelli di profondità e sono state escluse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>Dal dispositivo</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>received</source>
        <translation>ricevuti</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>Nuovi: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>Trasferimento file via QR tra telefoni e Windows.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>La lingua della finestra, dal prossimo avvio</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>La finestra cambierà lingua al prossimo avvio.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 da %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%n file da %1: %2</numerusform>
            <numerusform>%n file da %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>File ricevuti</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>Testo ricevuto</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>%n testo ricevuto</numerusform>
            <numerusform>%n testi ricevuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>Impossibile leggere le impostazioni</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>Impossibile leggere il file delle impostazioni %1: %2

Finché non scegli di nuovo, la pulizia automatica non elimina nulla e possono connettersi solo i dispositivi autorizzati. Il contenuto del file è conservato in %3.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Nessuna applicazione è riuscita ad aprire %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>I file inviati dal tuo telefono compariranno qui automaticamente.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>Notifica all&apos;arrivo di file</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>Una notifica sul desktop quando il telefono invia file o testi mentre questa finestra è in background</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>Il file selezionato non è stato trovato.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Apertura non riuscita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>Eliminare %n file selezionato?</numerusform>
            <numerusform>Eliminare %n file selezionati?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>Eliminare tutti i file ricevuti?</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>Apertura cartella non riuscita</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>Pulizia automatica: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Apri</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>Eliminare la cartella %1 e il %n file che contiene?</numerusform>
            <numerusform>Eliminare la cartella %1 e i %n file che contiene?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>Invio PC → dispositivo</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>Trascinamento non riuscito</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>Fai clic per scegliere i file

Per trascinare qui i file serve il supporto al drag and drop, che questo sistema non offre.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>Il file selezionato comparirà automaticamente sullo schermo del telefono.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>Scegli un file da inviare al tuo dispositivo</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>Inviato al dispositivo: %n file</numerusform>
            <numerusform>Inviati al dispositivo: %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>Trascina qui file o cartelle

o fai clic per scegliere i file</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>inviato da questo PC</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>dal dispositivo</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>da %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>Link e note dal tuo telefono, e ciò che gli invii.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Apri link</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>Copia automaticamente i testi dal telefono</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>Ogni testo in arrivo va subito negli appunti; i link non si aprono mai da soli</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>Scrivi o incolla un testo o un link per il dispositivo</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>Testo %1 copiato negli appunti.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>È arrivato un testo %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>%n testo arrivato.</numerusform>
            <numerusform>%n testi arrivati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>Seleziona prima un testo da copiare.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>Testo copiato.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>Il testo selezionato non contiene link web.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>Scrivi prima un testo da inviare.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>Un testo può essere al massimo di 64 KiB.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>Impossibile salvare il testo: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>Testo inviato al dispositivo.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n file</numerusform>
            <numerusform>%1 · %n file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e %n altri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>manca %n s</numerusform>
            <numerusform>mancano %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>manca %n min</numerusform>
            <numerusform>mancano %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>mancano %1 h %2 min</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>il telefono si è disconnesso prima che il file fosse completo</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>il telefono si è disconnesso</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>il disco del PC è pieno</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>il telefono ha inviato qualcosa che il PC non è riuscito a leggere</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>non è stato possibile scrivere il file sul PC</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>non è stato possibile leggere il file sul PC</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>il telefono ne ha inviato solo una parte</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1 da %2</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1 a %2</translation>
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
        <translation>✓ Ricezione di %1 da %2 completata alle %3</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>Parte di %1 inviata a %2 alle %3</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%2 ha scaricato %1 alle %3</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>In pausa: %1 da %2 al %3 %; riprenderà quando il telefono invierà il resto</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ Trasferimento di %1 da %2 non riuscito: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ Trasferimento di %1 a %2 non riuscito: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>Trasferimento di %1 da %2 annullato sul telefono</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>Trasferimento di %1 a %2 annullato sul telefono</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>non è stato possibile copiare il file</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>Preparazione di %1 per il telefono</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 è pronto per il telefono dalle %2</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ Copia di %1 non riuscita: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>Copia di %1 annullata</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Il server degli aggiornamenti non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>Tempo scaduto per la connessione al server degli aggiornamenti.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Il server ha risposto %1 %2.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>Le informazioni sull&apos;aggiornamento non sono testo UTF-8.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>Informazioni sull&apos;aggiornamento non valide.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Impossibile connettersi al server degli aggiornamenti.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Impossibile cercare aggiornamenti.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>Sono state trovate informazioni sull&apos;aggiornamento, ma mancava latest_version.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>Versione attuale: v%1
Ultima versione: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>È disponibile %1 v%2.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>Nuova versione disponibile: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>Aprire la pagina dell&apos;aggiornamento?</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Stai usando l&apos;ultima versione.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>Ricerca aggiornamenti non riuscita.</translation>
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
        <translation>%d/%m/%Y %H:%M</translation>
    </message>
    <message>
        <source>.</source>
        <translation>,</translation>
    </message>
</context>
</TS>
