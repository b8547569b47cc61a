<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>Transferências</translation>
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
        <translation>Limpeza automática</translation>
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
        <translation>O endereço exibido</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>O computador não tem nenhum endereço de rede que um celular possa usar.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>Conecte o computador ao Wi-Fi que o celular usa.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 está em um adaptador virtual ou de VPN, que os celulares não conseguem alcançar.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>Escolha na lista o endereço do Wi-Fi</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 está em um adaptador de rede que os celulares conseguem alcançar.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>Uma VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>A rota para a internet não passa por nenhuma VPN.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>A rota para a internet passa por uma VPN (%1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>Algumas VPNs bloqueiam a rede local: pause a VPN ou permita o acesso à rede local nas configurações dela</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>A porta</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>O programa escuta na porta %1.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>Outro programa está usando a porta %1.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>Feche o outro programa ou inicie este com outra porta (--port).</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>O sistema não deixou o programa escutar na porta %1.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>Inicie o programa com outra porta (--port).</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>O firewalld não está em execução.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>O firewalld está em execução, mas não informou o que deixa passar.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>O firewalld deixa passar a porta %1 na zona %2.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>O firewalld deixa passar a porta %1 na zona %2 (serviço %3).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>O firewalld bloqueia a porta %1: a zona %2 não permite nem essa porta nem um serviço que a inclua.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>O ufw não está ativado.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>O ufw está ativado. As regras dele só podem ser lidas como root, então não se sabe se ele deixa passar a porta %1.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Firewall do Windows</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>O Windows não informou o estado do firewall.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>O firewall está desativado.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>Uma regra do firewall permite que os celulares alcancem o programa.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>O Windows não listou as regras do firewall.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>A rede está definida como pública, e nela o Windows só deixa entrar os programas autorizados.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>A rede está definida como pública, e nenhuma regra do firewall permite que os celulares alcancem o programa.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>Nenhuma regra do firewall permite que os celulares alcancem o programa.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Se esta for a rede Wi-Fi da sua casa ou do seu escritório, mude-a para privada em Configurações → Rede e Internet → Wi-Fi → Propriedades da rede. Na Segurança do Windows, abra Firewall e proteção de rede, depois Permitir um aplicativo pelo firewall, e marque Tandrel Free para redes privadas.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Na Segurança do Windows, abra Firewall e proteção de rede, depois Permitir um aplicativo pelo firewall, e marque Tandrel Free para redes privadas.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>A resposta do próprio computador</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>Não testado: não há nenhum endereço para testar.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>O programa responde em %1.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>O programa não responde em %1.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>Um firewall ou programa de segurança neste computador bloqueia a porta: permita o programa nele.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>Um celular</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>O programa acabou de ser iniciado.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>Um celular acessou a página.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>Nenhum celular acessou a página desde que o programa foi iniciado.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>Se o celular estiver em uma rede de convidados, ou se o Wi-Fi mantiver os dispositivos isolados uns dos outros (isolamento de clientes), conecte o computador ao ponto de acesso do celular em vez disso</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>O celular não conecta?</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>Nada foi encontrado que impeça os celulares de se conectarem. Se o celular ainda não conseguir abrir a página, confira se ele está no mesmo Wi-Fi que este computador.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>Algo abaixo pode estar impedindo os celulares de se conectarem.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>As verificações</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>Não foi possível executá-las: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>Sem rede: conecte este computador ao Wi-Fi ou ao ponto de acesso do celular</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>A porta %1 está sendo usada por outro programa, então os celulares não conseguem se conectar. Feche esse programa; esta janela continua tentando.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>Os celulares não conseguem se conectar: este computador não permite que o programa escute na porta %1. Esta janela continua tentando.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>Qualquer pessoa nesta rede</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>Só dispositivos que eu aceitar</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>Conexão com o celular</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>Escaneie este código QR com o seu celular.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>É preciso estar no mesmo Wi-Fi ou usar o ponto de acesso do celular.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>Celulares e navegadores que usaram a página recentemente</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>A rede em que o celular está</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Endereço para o celular</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>Ainda não há endereço para os celulares</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>Renovar QR</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>Quem pode se conectar</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>Quem pode se conectar. Em um Wi-Fi compartilhado, aceite só os celulares que escanearam este código QR ou digitaram o código mostrado abaixo do endereço.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>O celular não conecta?</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>Verifica o que pode impedir os celulares de abrirem a página e diz o que fazer</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Dispositivos…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>Os dispositivos aceitos, cada um com Remover</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>Alguém na rede está tentando adivinhar o código</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>Código ao digitar o endereço: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>%n dispositivo nos últimos 10 min</numerusform>
            <numerusform>%n dispositivos nos últimos 10 min</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>O Windows trata esta rede como pública, por isso os celulares não conseguem se conectar. Mude-a para privada em Configurações → Rede e Internet.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>Dispositivos aceitos</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>Estes celulares e navegadores escanearam o código QR ou digitaram o código. Um dispositivo que você remover terá de fazer isso de novo.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>Nenhum dispositivo foi aceito ainda.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Remover todos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1: %n pasta estava a mais de %2 níveis de profundidade e foi deixada de fora</numerusform>
            <numerusform>%1: %n pastas estavam a mais de %2 níveis de profundidade e foram deixadas de fora</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>Recebidos do celular</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>received</source>
        <translation>recebidos</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>Novos: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>Transferência de arquivos por QR entre celulares e Windows.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar atualizações</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>O idioma da janela, a partir da próxima inicialização</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>A janela muda de idioma na próxima inicialização.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%n arquivo de %1: %2</numerusform>
            <numerusform>%n arquivos de %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Arquivos recebidos</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>Texto recebido</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>%n texto recebido</numerusform>
            <numerusform>%n textos recebidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando atualizações...</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>Não foi possível ler as configurações</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>Não foi possível ler o arquivo de configurações %1: %2

Até você escolher de novo, a limpeza automática não apaga nada e só os dispositivos que você aceitar podem se conectar. O conteúdo do arquivo foi guardado em %3.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Nenhum aplicativo conseguiu abrir %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>Os arquivos enviados do seu celular aparecerão aqui automaticamente.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Excluir seleção</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>Avisar quando chegarem arquivos</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>Um aviso na área de trabalho quando o celular envia arquivos ou textos enquanto esta janela está em segundo plano</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>O arquivo selecionado não foi encontrado.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>Excluir %n arquivo selecionado?</numerusform>
            <numerusform>Excluir os %n arquivos selecionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>Excluir todos os arquivos recebidos?</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>Falha ao abrir a pasta</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>Limpeza automática: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Abrir</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>Excluir a pasta %1 e o %n arquivo que ela contém?</numerusform>
            <numerusform>Excluir a pasta %1 e os %n arquivos que ela contém?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>Enviar ao celular</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>Falha ao soltar os arquivos</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>Clique para escolher arquivos

Arrastar arquivos para cá requer suporte a arrastar e soltar, que este sistema não oferece.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>O arquivo escolhido aparecerá automaticamente na tela do celular.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>Escolha um arquivo para enviar ao seu celular</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>Enviado para a tela do celular: %n arquivo</numerusform>
            <numerusform>Enviados para a tela do celular: %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>Solte arquivos ou pastas aqui

ou clique para escolher arquivos</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>enviado deste computador</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>do celular</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>Links e notas do seu celular, e o que você envia para ele.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>Copiar textos do celular automaticamente</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>Cada texto que chega vai na hora para a área de transferência; os links nunca abrem sozinhos</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>Digite ou cole um texto ou link para o celular</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>Enviar ao celular</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>Texto %1 copiado para a área de transferência.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>Chegou um texto %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>Chegou %n texto.</numerusform>
            <numerusform>Chegaram %n textos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>Selecione primeiro um texto para copiar.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>Texto copiado.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>O texto selecionado não contém nenhum link da web.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>Digite primeiro um texto para enviar.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>Um texto pode ter no máximo 64 KiB.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>Não foi possível salvar o texto: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>Texto enviado ao celular.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n arquivo</numerusform>
            <numerusform>%1 · %n arquivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>falta %n s</numerusform>
            <numerusform>faltam %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>falta %n min</numerusform>
            <numerusform>faltam %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>faltam %1 h %2 min</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>o celular se desconectou antes de o arquivo ficar completo</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>o celular se desconectou</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>o disco do computador está cheio</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>o celular enviou algo que o computador não conseguiu ler</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>não foi possível gravar o arquivo no computador</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>não foi possível ler o arquivo no computador</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>o celular enviou só uma parte</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1 de %2</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1 para %2</translation>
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
        <translation>✓ %1 de %2: recebido às %3</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>Parte de %1 enviada para %2 às %3</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%2 baixou %1 às %3</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>Pausado: %1 de %2 em %3%; continua quando o celular enviar o resto</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ Falha ao receber %1 de %2: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ Falha ao enviar %1 para %2: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>%1 de %2: cancelado no celular</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>%1 para %2: cancelado no celular</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>não foi possível copiar o arquivo</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>Preparando %1 para o celular</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 está pronto para o celular desde %2</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ Falha ao copiar %1: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>Cópia de %1 cancelada</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>O servidor de atualizações não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>A conexão com o servidor de atualizações expirou.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>O servidor respondeu %1 %2.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>As informações de atualização não são texto UTF-8.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>Informações de atualização inválidas.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Não foi possível conectar ao servidor de atualizações.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Não foi possível buscar atualizações.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>Foram encontradas informações de atualização, mas faltava latest_version.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>Versão atual: v%1
Versão mais recente: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>%1 v%2 está disponível.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>Nova versão disponível: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>Abrir a página de atualização?</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Você está usando a versão mais recente.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Busca de atualizações</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>A busca de atualizações falhou.</translation>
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
