<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>Автоочистка</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никогда</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>Показанный адрес</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>У компьютера нет сетевого адреса, который мог бы использовать телефон.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>Подключите компьютер к той же сети Wi-Fi, что и телефон.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 относится к виртуальному или VPN-адаптеру, недоступному для телефонов.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>Выберите в списке адрес Wi-Fi</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 относится к сетевому адаптеру, доступному для телефонов.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>Маршрут в интернет не проходит через VPN.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>Маршрут в интернет проходит через VPN (%1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>Некоторые VPN блокируют локальную сеть: приостановите VPN или разрешите доступ к локальной сети в его настройках</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>Программа принимает подключения на порту %1.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>Порт %1 занят другой программой.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>Закройте другую программу или запустите эту с другим портом (--port).</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>Система не дала программе принимать подключения на порту %1.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>Запустите программу с другим портом (--port).</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld не запущен.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld запущен, но не сообщил, что он пропускает.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld пропускает порт %1 в зоне %2.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld пропускает порт %1 в зоне %2 (служба %3).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld блокирует порт %1: зона %2 не разрешает ни этот порт, ни службу, которая его включает.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw не включён.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw включён. Его правила может прочитать только root, поэтому неизвестно, пропускает ли он порт %1.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Брандмауэр Windows</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows не сообщила, в каком состоянии её брандмауэр.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>Брандмауэр выключен.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>Правило брандмауэра пропускает телефоны к программе.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows не выдала список правил брандмауэра.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>Сеть помечена как общедоступная: в ней Windows пропускает только программы, которым это разрешено.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>Сеть помечена как общедоступная, и ни одно правило брандмауэра не пропускает телефоны к программе.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>Ни одно правило брандмауэра не пропускает телефоны к программе.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Если это ваша домашняя или рабочая сеть Wi-Fi, сделайте её частной в разделе Параметры → Сеть и Интернет → Wi-Fi → свойства сети. В приложении «Безопасность Windows» откройте «Брандмауэр и безопасность сети», затем «Разрешить работу с приложением через брандмауэр» и отметьте Tandrel Free для частных сетей.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>В приложении «Безопасность Windows» откройте «Брандмауэр и безопасность сети», затем «Разрешить работу с приложением через брандмауэр» и отметьте Tandrel Free для частных сетей.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>Ответ самого компьютера</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>Не проверялось: нет адреса для проверки.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>Программа отвечает по адресу %1.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>Программа не отвечает по адресу %1.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>Брандмауэр или программа защиты на этом компьютере блокирует порт: разрешите в ней эту программу.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>Программа только что запущена.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>Страница уже открывалась с телефона.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>С момента запуска программы ни один телефон не открывал страницу.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>Если телефон в гостевой сети или Wi-Fi изолирует устройства друг от друга (изоляция клиентов), подключите вместо этого компьютер к точке доступа телефона</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Телефон не подключается?</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>Ничего, что мешало бы телефонам подключиться, не найдено. Если телефон всё равно не открывает страницу, проверьте, что он в той же сети Wi-Fi, что и этот компьютер.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>Подключению телефонов может мешать что-то из перечисленного ниже.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Проверки</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>Не удалось выполнить проверки: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>Нет сети: подключите этот компьютер к Wi-Fi или к точке доступа телефона</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>Порт %1 занят другой программой, поэтому телефоны не могут подключиться. Закройте эту программу; окно продолжает попытки.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>Телефоны не могут подключиться: этот компьютер не даёт программе принимать подключения на порту %1. Окно продолжает попытки.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>Все в этой сети</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>Только разрешённые устройства</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>Подключение устройства</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>Отсканируйте этот QR-код телефоном или планшетом.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>Нужна та же сеть Wi-Fi или точка доступа телефона.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>Телефоны и браузеры, недавно открывавшие страницу</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>Сеть, в которой находится телефон</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Адрес для телефона</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>Адреса для телефонов пока нет</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>Обновить QR</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>Кто может подключиться</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>Кто может подключиться. В общей сети Wi-Fi пускайте только телефоны, которые отсканировали этот QR-код или ввели код, показанный под адресом.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>Телефон не подключается?</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>Проверяет, что может мешать телефонам открыть страницу, и подсказывает, что делать</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>Устройства…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>Разрешённые устройства, у каждого кнопка «Удалить»</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>Кто-то в сети пытается подобрать код</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>Код при вводе адреса вручную: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>%n устройство за последние 10 мин</numerusform>
            <numerusform>%n устройства за последние 10 мин</numerusform>
            <numerusform>%n устройств за последние 10 мин</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows считает эту сеть общедоступной, поэтому телефоны не могут подключиться. Сделайте её частной в разделе Параметры → Сеть и Интернет.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>Разрешённые устройства</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>Эти телефоны и браузеры отсканировали QR-код или ввели код. Удалённому устройству придётся сделать это снова.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>Пока нет ни одного разрешённого устройства.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1: %n папка находилась на глубине более %2 уровней и была пропущена</numerusform>
            <numerusform>%1: %n папки находились на глубине более %2 уровней и были пропущены</numerusform>
            <numerusform>%1: %n папок находились на глубине более %2 уровней и были пропущены</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>Получено с устройства</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>received</source>
        <translation>полученные</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>новых: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>Передача файлов по QR-коду между телефоном или планшетом и Windows.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Искать обновления</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>Язык окна, со следующего запуска</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>Язык окна сменится при следующем запуске.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 от %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%n файл от %1: %2</numerusform>
            <numerusform>%n файла от %1: %2</numerusform>
            <numerusform>%n файлов от %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Файлы получены</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>Текст получен</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>Получен %n текст</numerusform>
            <numerusform>Получено %n текста</numerusform>
            <numerusform>Получено %n текстов</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>Не удалось прочитать настройки</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>Не удалось прочитать файл настроек %1: %2

Пока вы не выберете заново, автоочистка ничего не удаляет и подключаться могут только разрешённые устройства. Содержимое файла сохранено в %3.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Ни одно приложение не смогло открыть %1.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>Файлы, отправленные с вашего устройства, появятся здесь автоматически.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>Уведомлять о новых файлах</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>Уведомление на рабочем столе, когда телефон присылает файлы или тексты, а это окно в фоне</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>Выбранный файл не найден.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>Удалить %n выбранный файл?</numerusform>
            <numerusform>Удалить %n выбранных файла?</numerusform>
            <numerusform>Удалить %n выбранных файлов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>Удалить все полученные файлы?</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>Не удалось открыть папку</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>Автоочистка: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Открыть</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>Удалить папку %1 и %n файл в ней?</numerusform>
            <numerusform>Удалить папку %1 и %n файла в ней?</numerusform>
            <numerusform>Удалить папку %1 и %n файлов в ней?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>Компьютер → устройство</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>Не удалось добавить файлы</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>Щёлкните, чтобы выбрать файлы

Чтобы перетаскивать сюда файлы, нужна поддержка перетаскивания, а в этой системе её нет.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>Выбранный файл автоматически появится на экране устройства.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>Выберите файл для отправки на устройство</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>Отправлено на экран устройства: %n файл</numerusform>
            <numerusform>Отправлено на экран устройства: %n файла</numerusform>
            <numerusform>Отправлено на экран устройства: %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Не удалось скопировать</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>Перетащите файлы или папки сюда

или щёлкните, чтобы выбрать файлы</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>отправлено с этого компьютера</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>с устройства</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>от %1</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>Ссылки и заметки с вашего устройства и то, что вы отправляете на него.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>Автоматически копировать тексты с телефона</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>Каждый пришедший текст сразу попадает в буфер обмена; ссылки никогда не открываются сами</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>Введите или вставьте текст или ссылку для устройства</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>Текст %1 скопирован в буфер обмена.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>Пришёл текст %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>Пришёл %n текст.</numerusform>
            <numerusform>Пришло %n текста.</numerusform>
            <numerusform>Пришло %n текстов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>Сначала выберите текст для копирования.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>Текст скопирован.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>В выбранном тексте нет веб-ссылки.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>Сначала введите текст для отправки.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>Текст может быть не больше 64 КиБ.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>Не удалось сохранить текст: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>Текст отправлен на устройство.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · %n файл</numerusform>
            <numerusform>%1 · %n файла</numerusform>
            <numerusform>%1 · %n файлов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>файлы</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>осталось %n с</numerusform>
            <numerusform>осталось %n с</numerusform>
            <numerusform>осталось %n с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>осталось %n мин</numerusform>
            <numerusform>осталось %n мин</numerusform>
            <numerusform>осталось %n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>осталось %1 ч %2 мин</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>телефон отключился, не отправив файл до конца</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>телефон отключился</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>диск компьютера заполнен</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>телефон прислал данные, которые компьютер не смог прочитать</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>не удалось записать файл на компьютер</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>не удалось прочитать файл на компьютере</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>телефон прислал только часть файла</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1 с телефона %2</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1 на телефон %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>✓ %1 received from %2 at %3</source>
        <translation>✓ %1 с телефона %2: получено в %3</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>%1 на телефон %2: часть отправлена в %3</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%1 на телефон %2: скачано в %3</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>Приостановлено: %1 с телефона %2 на %3 %; загрузка продолжится, когда телефон пришлёт остальное</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ Не удалось загрузить %1 с телефона %2: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ Не удалось передать %1 на телефон %2: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>%1 с телефона %2: загрузка отменена на телефоне</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>%1 на телефон %2: скачивание отменено на телефоне</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>не удалось скопировать файл</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>Подготовка %1 для телефона</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1 готов для телефона с %2</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ Не удалось скопировать %1: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>Копирование %1 отменено</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Сервер обновлений не ответил за %1 с.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>Истекло время ожидания подключения к серверу обновлений.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Сервер ответил: %1 %2.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>Сведения об обновлении — не текст в кодировке UTF-8.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>Неверные сведения об обновлении.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Не удалось подключиться к серверу обновлений.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Не удалось проверить обновления.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>Сведения об обновлении найдены, но в них нет latest_version.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>Текущая версия: v%1
Последняя версия: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>Доступна %1 v%2.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>Доступна новая версия: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>Открыть страницу обновления?</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>Проверка обновлений не удалась.</translation>
    </message>
</context>
<context>
    <name>WindowNumbers</name>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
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
