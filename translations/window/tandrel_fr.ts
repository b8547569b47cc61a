<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>Transferts</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>Nettoyage automatique</translation>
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
        <translation>jamais</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>L&apos;adresse affichée</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>Le PC n&apos;a aucune adresse réseau qu&apos;un téléphone pourrait utiliser.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>Connectez le PC au Wi-Fi qu&apos;utilise le téléphone.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 se trouve sur une carte réseau virtuelle ou VPN, que les téléphones ne peuvent pas joindre.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>Choisissez l&apos;adresse Wi-Fi dans la liste</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 se trouve sur une carte réseau que les téléphones peuvent joindre.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>Un VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>La route vers Internet ne passe par aucun VPN.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>La route vers Internet passe par un VPN (%1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>Certains VPN bloquent le réseau local&#xa0;: mettez le VPN en pause, ou autorisez l&apos;accès au réseau local dans ses paramètres</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>Le port</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>Le programme écoute sur le port %1.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>Un autre programme utilise le port %1.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>Fermez l&apos;autre programme, ou lancez celui-ci avec un autre port (--port).</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>Le système n&apos;a pas permis au programme d&apos;écouter sur le port %1.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>Lancez le programme avec un autre port (--port).</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld n&apos;est pas en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld est en cours d&apos;exécution, mais n&apos;a pas indiqué ce qu&apos;il laisse passer.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld laisse passer le port %1 dans la zone %2.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld laisse passer le port %1 dans la zone %2 (service %3).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld bloque le port %1&#xa0;: la zone %2 n&apos;autorise ni ce port ni un service qui le couvre.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw n&apos;est pas activé.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw est activé. Ses règles ne sont lisibles qu&apos;en root&#xa0;: on ne sait donc pas s&apos;il laisse passer le port %1.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Pare-feu Windows</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows n&apos;a pas indiqué l&apos;état de son pare-feu.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>Le pare-feu est désactivé.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>Une règle du pare-feu permet aux téléphones de joindre le programme.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows n&apos;a pas listé ses règles de pare-feu.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>Le réseau est défini comme public&#xa0;: Windows n&apos;y laisse entrer que les programmes autorisés.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>Le réseau est défini comme public, et aucune règle du pare-feu ne permet aux téléphones de joindre le programme.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>Aucune règle du pare-feu ne permet aux téléphones de joindre le programme.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>S&apos;il s&apos;agit du Wi-Fi de votre domicile ou de votre bureau, passez-le en privé dans Paramètres → Réseau et Internet → Wi-Fi → Propriétés du réseau. Dans Sécurité Windows, ouvrez «&#xa0;Pare-feu et protection du réseau&#xa0;», puis «&#xa0;Autoriser une application via le pare-feu&#xa0;», et cochez Tandrel Free pour les réseaux privés.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Dans Sécurité Windows, ouvrez «&#xa0;Pare-feu et protection du réseau&#xa0;», puis «&#xa0;Autoriser une application via le pare-feu&#xa0;», et cochez Tandrel Free pour les réseaux privés.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>La réponse du PC lui-même</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>Non testé&#xa0;: il n&apos;y a aucune adresse à tester.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>Le programme répond à %1.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>Le programme ne répond pas à %1.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>Un pare-feu ou un logiciel de sécurité de ce PC bloque le port&#xa0;: autorisez-y le programme.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>Un téléphone</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>Le programme vient tout juste de démarrer.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>Un téléphone a atteint la page.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>Aucun téléphone n&apos;a atteint la page depuis le démarrage du programme.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>Si le téléphone est sur un réseau invité, ou si le Wi-Fi isole ses appareils les uns des autres (isolation des clients), connectez plutôt le PC au partage de connexion du téléphone</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Le téléphone ne se connecte pas&#xa0;?</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Revérifier</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>Aucun obstacle trouvé pour les téléphones. Si le téléphone ne peut toujours pas ouvrir la page, vérifiez qu&apos;il est connecté au même Wi-Fi que ce PC.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>Un point ci-dessous peut empêcher les téléphones de se connecter.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Les vérifications</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>Elles n&apos;ont pas pu s&apos;exécuter&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>Pas de réseau&#xa0;: connectez ce PC au Wi-Fi ou au partage de connexion du téléphone</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>Le port %1 est utilisé par un autre programme, les téléphones ne peuvent donc pas se connecter. Fermez ce programme. Cette fenêtre continue d&apos;essayer.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>Les téléphones ne peuvent pas se connecter&#xa0;: ce PC ne permet pas au programme d&apos;écouter sur le port %1. Cette fenêtre continue d&apos;essayer.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>Tout le monde sur ce réseau</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>Uniquement les appareils autorisés</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>Connexion du téléphone</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>Scannez ce code QR avec votre téléphone.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>Le même Wi-Fi ou un partage de connexion est nécessaire.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>Téléphones et navigateurs ayant utilisé la page récemment</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>Le réseau sur lequel se trouve le téléphone</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Adresse pour le téléphone</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>Pas encore d&apos;adresse pour les téléphones</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>Actualiser le QR</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>Qui peut se connecter</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>Qui peut se connecter. Sur un Wi-Fi partagé, n&apos;autorisez que les téléphones qui ont scanné ce code QR ou saisi le code affiché sous l&apos;adresse.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Le téléphone ne se connecte pas&#xa0;?</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>Vérifie ce qui peut empêcher les téléphones d&apos;ouvrir la page, et indique quoi faire</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Appareils…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>Les appareils autorisés, chacun avec «&#xa0;Retirer&#xa0;»</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>Quelqu&apos;un sur le réseau essaie de deviner le code</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>Code si l&apos;adresse est saisie&#xa0;: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>%n appareil ces 10 dernières minutes</numerusform>
            <numerusform>%n appareils ces 10 dernières minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows considère ce réseau comme public : les téléphones ne peuvent donc pas se connecter. Passez-le en privé dans Paramètres → Réseau et Internet.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>Appareils autorisés</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>Ces téléphones et navigateurs ont scanné le code QR ou saisi le code. Un appareil que vous retirez devra le refaire.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>Aucun appareil autorisé pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1&#xa0;: %n dossier se trouvait à plus de %2 niveaux de profondeur et a été omis</numerusform>
            <numerusform>%1&#xa0;: %n dossiers se trouvaient à plus de %2 niveaux de profondeur et ont été omis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>Reçus de l&apos;appareil</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>received</source>
        <translation>reçus</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>Nouveaux&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>Transfert de fichiers par QR entre téléphones et Windows.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>Langue de la fenêtre, au prochain démarrage</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>La fenêtre changera de langue au prochain démarrage.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%n fichier de %1&#xa0;: %2</numerusform>
            <numerusform>%n fichiers de %1&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Fichiers reçus</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>Texte reçu</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>%n texte reçu</numerusform>
            <numerusform>%n textes reçus</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>Impossible de lire les réglages</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>Impossible de lire le fichier de réglages %1 : %2

Jusqu’à un nouveau choix de votre part, le nettoyage automatique ne supprime rien et seuls les appareils autorisés peuvent se connecter. Le contenu du fichier est conservé dans %3.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Aucune application n&apos;a pu ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>Les fichiers envoyés depuis votre téléphone apparaissent ici automatiquement.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>Notifier à l&apos;arrivée de fichiers</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>Une notification sur le bureau quand le téléphone envoie des fichiers ou des textes pendant que cette fenêtre est en arrière-plan</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>Le fichier sélectionné est introuvable.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Échec de l&apos;ouverture</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>Supprimer %n fichier sélectionné&#xa0;?</numerusform>
            <numerusform>Supprimer les %n fichiers sélectionnés&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>Supprimer tous les fichiers reçus&#xa0;?</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>Échec de l&apos;ouverture du dossier</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>Nettoyage automatique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Ouvrir</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>Supprimer le dossier %1 et %n fichier qu&apos;il contient&#xa0;?</numerusform>
            <numerusform>Supprimer le dossier %1 et les %n fichiers qu&apos;il contient&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>Envoi PC → appareil</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>Échec du dépôt</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>Cliquez pour choisir des fichiers

Pour glisser des fichiers ici, il faut le glisser-déposer, que ce système ne prend pas en charge.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>Le fichier sélectionné apparaîtra automatiquement sur l&apos;écran du téléphone.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>Choisissez un fichier à envoyer à votre appareil</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>Envoyé à l&apos;appareil&#xa0;: %n fichier</numerusform>
            <numerusform>Envoyés à l&apos;appareil&#xa0;: %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>Déposez des fichiers ou des dossiers ici

ou cliquez pour choisir des fichiers</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>envoyé depuis ce PC</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>de l&apos;appareil</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>Liens et notes de votre téléphone, et ce que vous lui envoyez.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>Copier automatiquement les textes du téléphone</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>Chaque texte reçu va aussitôt dans le presse-papiers&#xa0;; les liens ne s&apos;ouvrent jamais d&apos;eux-mêmes</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>Saisissez ou collez un texte ou un lien pour l&apos;appareil</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>Texte %1 copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>Un texte est arrivé %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>%n texte arrivé.</numerusform>
            <numerusform>%n textes arrivés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>Sélectionnez d&apos;abord un texte à copier.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>Texte copié.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>Le texte sélectionné ne contient aucun lien web.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>Saisissez d&apos;abord un texte à envoyer.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>Un texte ne peut pas dépasser 64 Kio.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer le texte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>Texte envoyé à l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n fichier</numerusform>
            <numerusform>%1 · %n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>%n s restante</numerusform>
            <numerusform>%n s restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>%n min restante</numerusform>
            <numerusform>%n min restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>%1 h %2 min restantes</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>le téléphone s&apos;est déconnecté avant la fin du fichier</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>le téléphone s&apos;est déconnecté</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>le disque du PC est plein</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>le téléphone a envoyé quelque chose que le PC n&apos;a pas pu lire</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>le fichier n&apos;a pas pu être écrit sur le PC</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>le fichier n&apos;a pas pu être lu sur le PC</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>le téléphone n&apos;en a envoyé qu&apos;une partie</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1 de %2</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1 vers %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>✓ %1 received from %2 at %3</source>
        <translation>✓ Réception de %1 depuis %2 terminée à %3</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>Une partie de %1 envoyée vers %2 à %3</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%2 a téléchargé %1 à %3</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>En pause&#xa0;: %1 de %2 à %3&#xa0;%&#xa0;; le transfert reprendra quand le téléphone enverra le reste</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ Échec du transfert de %1 depuis %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ Échec du transfert de %1 vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>Transfert de %1 depuis %2 annulé sur le téléphone</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>Transfert de %1 vers %2 annulé sur le téléphone</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>le fichier n&apos;a pas pu être copié</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>Préparation de %1 pour le téléphone</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 est prêt pour le téléphone depuis %2</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ Échec de la copie de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>Copie de %1 annulée</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Le serveur de mises à jour n&apos;a pas répondu en %1&#xa0;secondes.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>La connexion au serveur de mises à jour a expiré.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Le serveur a répondu %1 %2.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>Les informations de mise à jour ne sont pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>Informations de mise à jour non valides.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Impossible de se connecter au serveur de mises à jour.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Impossible de rechercher les mises à jour.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>Des informations de mise à jour ont été trouvées, mais latest_version manquait.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>Version actuelle&#xa0;: v%1
Dernière version&#xa0;: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>%1 v%2 est disponible.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>Nouvelle version disponible&#xa0;: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>Ouvrir la page de mise à jour&#xa0;?</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Vous utilisez la dernière version.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>Échec de la recherche de mises à jour.</translation>
    </message>
</context>
<context>
    <name>WindowNumbers</name>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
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
