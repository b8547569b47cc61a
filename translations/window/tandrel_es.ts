<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>Transferencias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>Limpieza automática</translation>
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
        <translation>nunca</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>La dirección mostrada</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>El PC no tiene ninguna dirección de red que pueda usar un teléfono.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>Conecta el PC a la Wi-Fi que usa el teléfono.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 está en un adaptador virtual o de VPN, al que los teléfonos no pueden llegar.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>Elige en la lista la dirección de la Wi-Fi</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 está en un adaptador de red al que los teléfonos pueden llegar.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>Una VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>La ruta a Internet no pasa por ninguna VPN.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>La ruta a Internet pasa por una VPN (%1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>Algunas VPN bloquean la red local: ponla en pausa o permite el acceso a la red local en su configuración</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>El puerto</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>El programa escucha en el puerto %1.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>Otro programa está usando el puerto %1.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>Cierra el otro programa o inicia este con otro puerto (--port).</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>El sistema no permitió que el programa escuchara en el puerto %1.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>Inicia el programa con otro puerto (--port).</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld no se está ejecutando.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld se está ejecutando, pero no indicó qué deja pasar.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld deja pasar el puerto %1 en la zona %2.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld deja pasar el puerto %1 en la zona %2 (servicio %3).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld bloquea el puerto %1: la zona %2 no permite ni ese puerto ni ningún servicio que lo incluya.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw no está activado.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw está activado. Sus reglas solo se pueden leer como root, así que no se sabe si deja pasar el puerto %1.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Firewall de Windows</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows no indicó el estado de su firewall.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>El firewall está desactivado.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>Una regla del firewall permite que los teléfonos lleguen al programa.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows no mostró la lista de sus reglas del firewall.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>La red está configurada como pública, y en ella Windows solo deja entrar a los programas autorizados.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>La red está configurada como pública y ninguna regla del firewall permite que los teléfonos lleguen al programa.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>Ninguna regla del firewall permite que los teléfonos lleguen al programa.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Si es la Wi-Fi de tu casa o de tu oficina, cámbiala a privada en Configuración → Red e Internet → Wi-Fi → Propiedades de la red. En Seguridad de Windows, abre Firewall y protección de red, luego Permitir una aplicación a través del firewall, y marca Tandrel Free para las redes privadas.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>En Seguridad de Windows, abre Firewall y protección de red, luego Permitir una aplicación a través del firewall, y marca Tandrel Free para las redes privadas.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>La respuesta del propio PC</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>No se probó: no hay ninguna dirección que probar.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>El programa responde en %1.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>El programa no responde en %1.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>Un firewall o un programa de seguridad de este PC bloquea el puerto: permite el programa en él.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>Un teléfono</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>El programa se acaba de iniciar.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>Un teléfono ha llegado a la página.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>Ningún teléfono ha llegado a la página desde que se inició el programa.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>Si el teléfono está en una red de invitados, o la Wi-Fi mantiene aislados sus dispositivos (aislamiento de clientes), conecta el PC al punto de acceso del teléfono en su lugar</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>¿El teléfono no se conecta?</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>No se encontró nada que impida conectarse a los teléfonos. Si el teléfono sigue sin poder abrir la página, comprueba que esté en la misma Wi-Fi que este PC.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>Algo de lo que aparece abajo puede impedir que los teléfonos se conecten.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Las comprobaciones</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>No se pudieron ejecutar: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>Sin red: conecta este PC a una Wi-Fi o al punto de acceso del teléfono</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>Otro programa está usando el puerto %1, así que los teléfonos no pueden conectarse. Cierra ese programa; esta ventana sigue intentándolo.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>Los teléfonos no pueden conectarse: este PC no permite que el programa escuche en el puerto %1. Esta ventana sigue intentándolo.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>Cualquiera en esta red</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>Solo los dispositivos que yo admita</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>Conexión con el teléfono</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>Escanea este código QR con tu teléfono.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>Hace falta la misma Wi-Fi o compartir la conexión del teléfono.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>Teléfonos y navegadores que han usado la página hace poco</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>La red en la que está el teléfono</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Dirección para el teléfono</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>Aún no hay dirección para los teléfonos</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>Renovar QR</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>Quién puede conectarse</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>Quién puede conectarse. En una Wi-Fi compartida, deja entrar solo a los teléfonos que hayan escaneado este código QR o escrito el código que aparece debajo de la dirección.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>¿El teléfono no se conecta?</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>Comprueba qué puede impedir que los teléfonos abran la página y te dice qué hacer</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Dispositivos…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>Los dispositivos admitidos, cada uno con Quitar</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>Alguien en la red está intentando adivinar el código</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>Código si escribes la dirección: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>%n dispositivo en los últimos 10 min</numerusform>
            <numerusform>%n dispositivos en los últimos 10 min</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows trata esta red como pública, así que los teléfonos no pueden conectarse. Cámbiala a privada en Configuración → Red e Internet.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>Dispositivos admitidos</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>Estos teléfonos y navegadores escanearon el código QR o escribieron el código. Un dispositivo que quites tendrá que volver a hacerlo.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>Aún no se ha admitido ningún dispositivo.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1: %n carpeta estaba a más de %2 niveles de profundidad y se omitió</numerusform>
            <numerusform>%1: %n carpetas estaban a más de %2 niveles de profundidad y se omitieron</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>Recibidos del teléfono</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>received</source>
        <translation>recibidos</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>%1 sin leer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>Transferencia de archivos por QR entre teléfonos y Windows.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>El idioma de la ventana, a partir del próximo inicio</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>La ventana cambiará de idioma en el próximo inicio.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%n archivo de %1: %2</numerusform>
            <numerusform>%n archivos de %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Archivos recibidos</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>Texto recibido</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>%n texto recibido</numerusform>
            <numerusform>%n textos recibidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>No se pudieron leer los ajustes</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>No se pudo leer el archivo de ajustes %1: %2

Hasta que vuelvas a elegir, la limpieza automática no borra nada y solo pueden conectarse los dispositivos que admitas. El contenido del archivo se guarda en %3.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Ninguna aplicación pudo abrir %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>Los archivos enviados desde tu teléfono aparecerán aquí automáticamente.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>Avisar cuando lleguen archivos</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>Un aviso en el escritorio cuando el teléfono envía archivos o textos mientras esta ventana está en segundo plano</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>No se encontró el archivo seleccionado.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>¿Eliminar %n archivo seleccionado?</numerusform>
            <numerusform>¿Eliminar los %n archivos seleccionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>¿Eliminar todos los archivos recibidos?</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>No se pudo abrir la carpeta</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>Limpieza automática: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Abrir</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>¿Eliminar la carpeta %1 y el %n archivo que contiene?</numerusform>
            <numerusform>¿Eliminar la carpeta %1 y los %n archivos que contiene?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>Enviar al teléfono</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>No se pudieron soltar los archivos</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>Haz clic para elegir archivos

Para arrastrar archivos aquí hace falta la función de arrastrar y soltar, que este sistema no ofrece.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>El archivo elegido aparecerá automáticamente en la pantalla del teléfono.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>Elige un archivo para enviar a tu teléfono</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>Enviado a la pantalla del teléfono: %n archivo</numerusform>
            <numerusform>Enviados a la pantalla del teléfono: %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>No se pudo copiar</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>Suelta archivos o carpetas aquí

o haz clic para elegir archivos</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>enviado desde este PC</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>del teléfono</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>Enlaces y notas de tu teléfono, y lo que tú le envías.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>Copiar automáticamente los textos del teléfono</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>Cada texto que llega pasa al portapapeles al instante; los enlaces nunca se abren solos</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>Escribe o pega un texto o enlace para el teléfono</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>Enviar al teléfono</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>Texto %1 copiado al portapapeles.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>Llegó un texto %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>Llegó %n texto.</numerusform>
            <numerusform>Llegaron %n textos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>Primero selecciona un texto para copiar.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>Texto copiado.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>El texto seleccionado no contiene ningún enlace web.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>Primero escribe un texto para enviar.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>Un texto puede ocupar como máximo 64 KiB.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>No se pudo guardar el texto: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>Texto enviado al teléfono.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n archivo</numerusform>
            <numerusform>%1 · %n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>queda %n s</numerusform>
            <numerusform>quedan %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>queda %n min</numerusform>
            <numerusform>quedan %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>quedan %1 h %2 min</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>el teléfono se desconectó antes de que el archivo estuviera completo</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>el teléfono se desconectó</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>el disco del PC está lleno</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>el teléfono envió algo que el PC no pudo leer</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>no se pudo escribir el archivo en el PC</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>no se pudo leer el archivo en el PC</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>el teléfono solo envió una parte</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1 de %2</translation>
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
        <translation>✓ %1 de %2: recibido a las %3</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>Parte de %1 enviada a %2 a las %3</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%2 descargó %1 a las %3</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>En pausa: %1 de %2 al %3 %; continuará cuando el teléfono envíe el resto</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ Error al recibir %1 de %2: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ Error al enviar %1 a %2: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>%1 de %2: cancelado en el teléfono</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>%1 a %2: cancelado en el teléfono</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>no se pudo copiar el archivo</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>Preparando %1 para el teléfono</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 está listo para el teléfono desde las %2</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ Error al copiar %1: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>Copia de %1 cancelada</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>El servidor de actualizaciones no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>Se agotó el tiempo de conexión con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>El servidor respondió %1 %2.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>La información de actualización no es texto UTF-8.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>La información de actualización no es válida.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>No se pudo conectar con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>No se pudieron buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>Se encontró información de actualización, pero faltaba latest_version.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>Versión actual: v%1
Última versión: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>%1 v%2 ya está disponible.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>Nueva versión disponible: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>¿Abrir la página de actualización?</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Estás usando la última versión.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>La búsqueda de actualizaciones falló.</translation>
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
