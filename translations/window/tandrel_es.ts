<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>Transferencias</translation>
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
        <translation>Windows trata esta red como pública, así que los teléfonos no pueden conectarse. Cámbiela a privada en Configuración → Red e Internet.</translation>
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
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>Enviar al teléfono</translation>
    </message>
    <message>
        <source>Drop files here

or click to choose files</source>
        <translation>Suelta archivos aquí

o haz clic para elegir archivos</translation>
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
</context>
</TS>
