<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ActivityPanel</name>
    <message>
        <source>Transfers</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CleanupChooser</name>
    <message>
        <source>Auto Cleanup</source>
        <translation>자동 정리</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24시간</translation>
    </message>
    <message>
        <source>never</source>
        <translation>안 함</translation>
    </message>
</context>
<context>
    <name>ConnectionChecks</name>
    <message>
        <source>The address shown</source>
        <translation>표시된 주소</translation>
    </message>
    <message>
        <source>The PC has no network address a phone could use.</source>
        <translation>PC에 휴대폰이 사용할 수 있는 네트워크 주소가 없습니다.</translation>
    </message>
    <message>
        <source>Connect the PC to the Wi-Fi that the phone uses.</source>
        <translation>휴대폰이 사용하는 Wi-Fi에 PC를 연결하세요.</translation>
    </message>
    <message>
        <source>%1 is on a virtual or VPN adapter, which phones cannot reach.</source>
        <translation>%1 주소는 가상 어댑터나 VPN 어댑터에 있어 휴대폰에서 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Pick the Wi-Fi address in the list</source>
        <translation>목록에서 Wi-Fi 주소를 선택하세요</translation>
    </message>
    <message>
        <source>%1 is on a network adapter that phones can reach.</source>
        <translation>%1 주소는 휴대폰에서 연결할 수 있는 네트워크 어댑터에 있습니다.</translation>
    </message>
    <message>
        <source>A VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>No VPN holds the route to the internet.</source>
        <translation>인터넷으로 가는 경로가 VPN을 거치지 않습니다.</translation>
    </message>
    <message>
        <source>A VPN holds the route to the internet (%1).</source>
        <translation>인터넷으로 가는 경로가 VPN을 거칩니다(%1).</translation>
    </message>
    <message>
        <source>Some VPNs block the local network: pause it, or allow local network access in its settings</source>
        <translation>일부 VPN은 로컬 네트워크를 차단합니다: VPN을 일시 중지하거나 VPN 설정에서 로컬 네트워크 액세스를 허용하세요</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>The program listens on port %1.</source>
        <translation>프로그램이 %1번 포트로 연결을 받고 있습니다.</translation>
    </message>
    <message>
        <source>Another program uses port %1.</source>
        <translation>다른 프로그램이 %1번 포트를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Close the other program, or start this one with another port (--port).</source>
        <translation>다른 프로그램을 종료하거나 이 프로그램을 다른 포트로 시작하세요(--port).</translation>
    </message>
    <message>
        <source>The system did not let the program listen on port %1.</source>
        <translation>시스템에서 프로그램이 %1번 포트로 연결을 받도록 허용하지 않았습니다.</translation>
    </message>
    <message>
        <source>Start the program with another port (--port).</source>
        <translation>프로그램을 다른 포트로 시작하세요(--port).</translation>
    </message>
    <message>
        <source>firewalld is not running.</source>
        <translation>firewalld가 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>firewalld is running but did not say what it lets in.</source>
        <translation>firewalld가 실행 중이지만 무엇을 허용하는지 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2.</source>
        <translation>firewalld가 %2 영역에서 %1번 포트를 허용합니다.</translation>
    </message>
    <message>
        <source>firewalld lets port %1 in, in the zone %2 (service %3).</source>
        <translation>firewalld가 %2 영역에서 %1번 포트를 허용합니다(%3 서비스).</translation>
    </message>
    <message>
        <source>firewalld blocks port %1: the zone %2 allows neither it nor a service that covers it.</source>
        <translation>firewalld가 %1번 포트를 차단합니다: %2 영역에서 이 포트도, 이 포트를 포함하는 서비스도 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>ufw is not enabled.</source>
        <translation>ufw가 켜져 있지 않습니다.</translation>
    </message>
    <message>
        <source>ufw is enabled. Its rules need root to read, so whether it lets port %1 in is unknown.</source>
        <translation>ufw가 켜져 있습니다. 규칙을 읽으려면 root 권한이 필요하므로 %1번 포트를 허용하는지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Windows Firewall</source>
        <translation>Windows 방화벽</translation>
    </message>
    <message>
        <source>Windows did not say how its firewall stands.</source>
        <translation>Windows에서 방화벽 상태를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The firewall is off.</source>
        <translation>방화벽이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>A firewall rule lets phones reach the program.</source>
        <translation>방화벽 규칙에서 휴대폰이 프로그램에 연결하도록 허용합니다.</translation>
    </message>
    <message>
        <source>Windows did not list its firewall rules.</source>
        <translation>Windows에서 방화벽 규칙 목록을 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The network is set to Public, where Windows lets in only the programs it was told to.</source>
        <translation>네트워크가 공용으로 설정되어 있습니다. 공용 네트워크에서 Windows는 허용된 프로그램만 연결을 받게 합니다.</translation>
    </message>
    <message>
        <source>The network is set to Public, and no firewall rule lets phones reach the program.</source>
        <translation>네트워크가 공용으로 설정되어 있고, 휴대폰이 프로그램에 연결하도록 허용하는 방화벽 규칙도 없습니다.</translation>
    </message>
    <message>
        <source>No firewall rule lets phones reach the program.</source>
        <translation>휴대폰이 프로그램에 연결하도록 허용하는 방화벽 규칙이 없습니다.</translation>
    </message>
    <message>
        <source>If this is your home or office Wi-Fi, set it to Private in Settings, Network &amp; internet, Wi-Fi, the network&apos;s properties. In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>집이나 사무실의 Wi-Fi라면 설정 → 네트워크 및 인터넷 → Wi-Fi → 네트워크 속성에서 개인으로 변경하세요. Windows 보안에서 방화벽 및 네트워크 보호 → 방화벽을 통해 앱 허용을 열고 Tandrel Free의 개인 확인란을 선택하세요.</translation>
    </message>
    <message>
        <source>In Windows Security, open Firewall &amp; network protection, then Allow an app through firewall, and tick Tandrel Free for Private networks.</source>
        <translation>Windows 보안에서 방화벽 및 네트워크 보호 → 방화벽을 통해 앱 허용을 열고 Tandrel Free의 개인 확인란을 선택하세요.</translation>
    </message>
    <message>
        <source>The PC&apos;s own answer</source>
        <translation>PC 자체 응답</translation>
    </message>
    <message>
        <source>Not tried: there is no address to try.</source>
        <translation>시도하지 않음: 시도할 주소가 없습니다.</translation>
    </message>
    <message>
        <source>The program answers at %1.</source>
        <translation>프로그램이 %1 주소에서 응답합니다.</translation>
    </message>
    <message>
        <source>The program does not answer at %1.</source>
        <translation>프로그램이 %1 주소에서 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>A firewall or security program on this PC blocks the port: allow the program in it.</source>
        <translation>이 PC의 방화벽이나 보안 프로그램이 포트를 차단하고 있습니다: 해당 프로그램에서 이 프로그램을 허용하세요.</translation>
    </message>
    <message>
        <source>A phone</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>The program has only just started.</source>
        <translation>프로그램이 방금 시작되었습니다.</translation>
    </message>
    <message>
        <source>A phone has reached the page.</source>
        <translation>휴대폰이 페이지에 접속했습니다.</translation>
    </message>
    <message>
        <source>No phone has reached the page since the program started.</source>
        <translation>프로그램이 시작된 후 페이지에 접속한 휴대폰이 없습니다.</translation>
    </message>
    <message>
        <source>If the phone is on a guest network, or the Wi-Fi keeps its devices apart (client isolation), connect the PC to the phone&apos;s hotspot instead</source>
        <translation>휴대폰이 게스트 네트워크에 있거나 Wi-Fi가 기기를 서로 격리하는 경우(클라이언트 격리), 대신 PC를 휴대폰 핫스팟에 연결하세요</translation>
    </message>
</context>
<context>
    <name>ConnectionChecksDialog</name>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>휴대폰이 연결되지 않나요?</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Nothing found that keeps phones away. If the phone still cannot open the page, check that it is on the same Wi-Fi as this PC.</source>
        <translation>휴대폰 연결을 막는 요인을 찾지 못했습니다. 그래도 휴대폰에서 페이지가 열리지 않으면 휴대폰이 이 PC와 같은 Wi-Fi에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Something below may keep phones away.</source>
        <translation>아래 항목 때문에 휴대폰이 연결되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>확인 작업</translation>
    </message>
    <message>
        <source>They could not run: %1</source>
        <translation>확인 작업을 실행할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionPanel</name>
    <message>
        <source>No network: connect this PC to Wi-Fi or to the phone&apos;s hotspot</source>
        <translation>네트워크 없음: 이 PC를 Wi-Fi나 휴대폰 핫스팟에 연결하세요</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program, so phones cannot connect. Close that program; this window keeps trying.</source>
        <translation>다른 프로그램이 %1번 포트를 사용하고 있어 휴대폰이 연결할 수 없습니다. 해당 프로그램을 종료하세요. 이 창은 계속 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Phones cannot connect: this PC does not let the program listen on port %1. This window keeps trying.</source>
        <translation>휴대폰이 연결할 수 없습니다: 이 PC에서 프로그램이 %1번 포트로 연결을 받도록 허용하지 않습니다. 이 창은 계속 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Anyone on this network</source>
        <translation>이 네트워크의 모든 사용자</translation>
    </message>
    <message>
        <source>Only devices I let in</source>
        <translation>내가 허용한 기기만</translation>
    </message>
    <message>
        <source>Smart Device Connection</source>
        <translation>휴대폰 연결</translation>
    </message>
    <message>
        <source>Scan this QR code with your smart device.</source>
        <translation>휴대폰으로 이 QR 코드를 스캔하세요.</translation>
    </message>
    <message>
        <source>Same Wi-Fi or tethering is required.</source>
        <translation>같은 Wi-Fi 또는 테더링 연결이 필요합니다.</translation>
    </message>
    <message>
        <source>Phones and browsers that used the page lately</source>
        <translation>최근 이 페이지를 사용한 휴대폰과 브라우저</translation>
    </message>
    <message>
        <source>The network the phone is on</source>
        <translation>휴대폰이 연결된 네트워크</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>휴대폰용 주소</translation>
    </message>
    <message>
        <source>No address for phones yet</source>
        <translation>아직 휴대폰용 주소가 없습니다</translation>
    </message>
    <message>
        <source>Refresh QR</source>
        <translation>QR 새로고침</translation>
    </message>
    <message>
        <source>Who can connect</source>
        <translation>연결 허용 대상</translation>
    </message>
    <message>
        <source>Who can connect. On a shared Wi-Fi, let in only the phones that scanned this QR code or typed the code shown under the address.</source>
        <translation>연결 허용 대상입니다. 여럿이 함께 쓰는 Wi-Fi에서는 이 QR 코드를 스캔했거나 주소 아래에 표시된 코드를 입력한 휴대폰만 허용하세요.</translation>
    </message>
    <message>
        <source>Phone can&apos;t connect?</source>
        <translation>휴대폰이 연결되지 않나요?</translation>
    </message>
    <message>
        <source>Checks what may keep phones from opening the page, and says what to do</source>
        <translation>휴대폰에서 페이지가 열리지 않는 원인을 확인하고 해결 방법을 알려 줍니다</translation>
    </message>
    <message>
        <source>Devices…</source>
        <translation>기기…</translation>
    </message>
    <message>
        <source>The devices let in, each with Remove</source>
        <translation>허용한 기기 목록(기기별로 제거 가능)</translation>
    </message>
    <message>
        <source>Someone on the network is guessing the code</source>
        <translation>네트워크의 누군가가 코드를 추측하고 있습니다</translation>
    </message>
    <message>
        <source>Code for a typed address: %1 %2</source>
        <translation>주소를 직접 입력할 때의 코드: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) in the last 10 min</source>
        <translation>
            <numerusform>최근 10분 동안 기기 %n대</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows treats this network as Public, so phones cannot connect. Set it to Private in Settings → Network &amp; Internet.</source>
        <translation>Windows에서 이 네트워크를 공용으로 취급하므로 휴대폰이 연결할 수 없습니다. 설정 → 네트워크 및 인터넷에서 개인으로 변경하세요.</translation>
    </message>
</context>
<context>
    <name>DevicesDialog</name>
    <message>
        <source>Devices let in</source>
        <translation>허용한 기기</translation>
    </message>
    <message>
        <source>These phones and browsers scanned the QR code or typed the code. A device you remove must do so again.</source>
        <translation>아래 휴대폰과 브라우저는 QR 코드를 스캔했거나 코드를 입력했습니다. 제거한 기기는 다시 스캔하거나 코드를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>No device has been let in yet.</source>
        <translation>아직 허용한 기기가 없습니다.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>FolderJobs</name>
    <message numerus="yes">
        <source>%1: %n folder(s) lay more than %2 levels deep and were left out</source>
        <translation>
            <numerusform>%1: %2단계보다 깊이 있는 폴더 %n개는 제외되었습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxCard</name>
    <message>
        <source>Received from Device</source>
        <translation>기기에서 받음</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>received</source>
        <translation>받은 항목</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>새 항목 %1개</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QR file transfer between smart devices and Windows.</source>
        <translation>QR 코드로 휴대폰과 Windows 간에 파일을 전송합니다.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start</source>
        <translation>창 언어(다음 실행부터 적용)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>The window changes its language on the next start.</source>
        <translation>창 언어는 다음 실행 시 바뀝니다.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 (%2에서)</translation>
    </message>
    <message numerus="yes">
        <source>%n files from %1: %2</source>
        <translation>
            <numerusform>%1에서 보낸 파일 %n개: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>파일을 받았습니다</translation>
    </message>
    <message>
        <source>Text received</source>
        <translation>텍스트를 받았습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n texts received</source>
        <translation>
            <numerusform>텍스트 %n개를 받았습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Settings could not be read</source>
        <translation>설정을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2

Until you choose again, the auto-cleanup deletes nothing and only devices you let in can connect. What the file held is kept in %3.</source>
        <translation>설정 파일 %1을(를) 읽을 수 없습니다: %2

다시 선택할 때까지 자동 정리는 아무것도 삭제하지 않으며, 허용한 기기만 연결할 수 있습니다. 파일의 내용은 %3에 보관되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 경로가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>%1 경로를 열 수 있는 앱이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ReceivedPanel</name>
    <message>
        <source>Files sent from your smart device will appear here automatically.</source>
        <translation>휴대폰에서 보낸 파일이 여기에 자동으로 나타납니다.</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>선택 삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Notify when files arrive</source>
        <translation>파일이 도착하면 알림</translation>
    </message>
    <message>
        <source>A desktop notice when the phone sends files or texts while this window is in the background</source>
        <translation>이 창이 백그라운드에 있을 때 휴대폰에서 파일이나 텍스트를 보내면 바탕 화면 알림을 표시합니다</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>The selected file was not found.</source>
        <translation>선택한 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>열기 실패</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected file(s)?</source>
        <translation>
            <numerusform>선택한 파일 %n개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all received files?</source>
        <translation>받은 파일을 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Open folder failed</source>
        <translation>폴더 열기 실패</translation>
    </message>
    <message>
        <source>Auto cleanup: %1</source>
        <translation>자동 정리: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>선택 열기</translation>
    </message>
    <message numerus="yes">
        <source>Delete the folder %1 and the %n file(s) in it?</source>
        <translation>
            <numerusform>폴더 %1 및 그 안의 파일 %n개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendPanel</name>
    <message>
        <source>Send PC → Device</source>
        <translation>PC → 기기로 보내기</translation>
    </message>
    <message>
        <source>Drop failed</source>
        <translation>끌어다 놓기 실패</translation>
    </message>
    <message>
        <source>Click to choose files

Dragging files here needs drag-and-drop support, which this system does not offer.</source>
        <translation>클릭하여 파일을 선택하세요

파일을 여기로 끌어다 놓으려면 끌어서 놓기 기능이 필요하지만, 이 시스템에서는 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>The selected file will appear on the smart device screen automatically.</source>
        <translation>선택한 파일이 휴대폰 화면에 자동으로 나타납니다.</translation>
    </message>
    <message>
        <source>Choose a file to send to your device</source>
        <translation>기기로 보낼 파일 선택</translation>
    </message>
    <message numerus="yes">
        <source>Sent to device screen: %n file(s)</source>
        <translation>
            <numerusform>기기 화면으로 보냄: 파일 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>복사 실패</translation>
    </message>
    <message>
        <source>Drop files or folders here

or click to choose files</source>
        <translation>여기에 파일이나 폴더를 끌어다 놓으세요

또는 클릭하여 파일을 선택하세요</translation>
    </message>
</context>
<context>
    <name>TextsPanel</name>
    <message>
        <source>sent from this PC</source>
        <translation>이 PC에서 보냄</translation>
    </message>
    <message>
        <source>from the device</source>
        <translation>기기에서</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1에서</translation>
    </message>
    <message>
        <source>Links and notes from your smart device, and what you send to it.</source>
        <translation>휴대폰에서 받은 링크와 메모, 그리고 휴대폰으로 보낸 항목입니다.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Copy texts from the phone automatically</source>
        <translation>휴대폰에서 온 텍스트 자동 복사</translation>
    </message>
    <message>
        <source>Each text that arrives goes to the clipboard at once; links are never opened by themselves</source>
        <translation>도착한 텍스트는 바로 클립보드에 복사됩니다. 링크는 절대 저절로 열리지 않습니다</translation>
    </message>
    <message>
        <source>Type or paste a text or link for the device</source>
        <translation>기기로 보낼 텍스트나 링크를 입력하거나 붙여넣으세요</translation>
    </message>
    <message>
        <source>Send to Device</source>
        <translation>기기로 보내기</translation>
    </message>
    <message>
        <source>Text %1 copied to the clipboard.</source>
        <translation>%1 받은 텍스트를 클립보드에 복사했습니다.</translation>
    </message>
    <message>
        <source>A text arrived %1.</source>
        <translation>%1 텍스트가 도착했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts arrived.</source>
        <translation>
            <numerusform>텍스트 %n개가 도착했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Select a text to copy first.</source>
        <translation>먼저 복사할 텍스트를 선택하세요.</translation>
    </message>
    <message>
        <source>Text copied.</source>
        <translation>텍스트를 복사했습니다.</translation>
    </message>
    <message>
        <source>The selected text holds no web link.</source>
        <translation>선택한 텍스트에 웹 링크가 없습니다.</translation>
    </message>
    <message>
        <source>Type a text to send first.</source>
        <translation>먼저 보낼 텍스트를 입력하세요.</translation>
    </message>
    <message>
        <source>A text can be at most 64 KiB.</source>
        <translation>텍스트는 최대 64KiB까지 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>텍스트를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Text sent to the device.</source>
        <translation>텍스트를 기기로 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>TransferFolderModel</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n file(s)</source>
        <translation>
            <numerusform>%1 · 파일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransferRows</name>
    <message>
        <source>files</source>
        <translation>파일</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <translation>
            <numerusform>%n초 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <translation>
            <numerusform>%n분 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <translation>%1시간 %2분 남음</translation>
    </message>
    <message>
        <source>the phone went away before the file was complete</source>
        <translation>파일을 다 받기 전에 휴대폰 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>the phone went away</source>
        <translation>휴대폰 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>the PC&apos;s disk is full</source>
        <translation>PC의 디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the phone sent something the PC could not read</source>
        <translation>휴대폰이 PC가 읽을 수 없는 데이터를 보냈습니다</translation>
    </message>
    <message>
        <source>the file could not be written on the PC</source>
        <translation>PC에 파일을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>the file could not be read on the PC</source>
        <translation>PC에서 파일을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>the phone sent only part of it</source>
        <translation>휴대폰이 일부만 보냈습니다</translation>
    </message>
    <message>
        <source>↑ %1 from %2</source>
        <translation>↑ %1 (%2에서 받는 중)</translation>
    </message>
    <message>
        <source>↓ %1 to %2</source>
        <translation>↓ %1 (%2에 보내는 중)</translation>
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
        <translation>✓ %1: %3에 %2에서 받았습니다</translation>
    </message>
    <message>
        <source>Part of %1 sent to %2 at %3</source>
        <translation>%1: %3에 %2에 일부를 보냈습니다</translation>
    </message>
    <message>
        <source>%1 downloaded by %2 at %3</source>
        <translation>%1: %3에 %2에서 다운로드했습니다</translation>
    </message>
    <message>
        <source>Paused: %1 from %2 at %3 %; it goes on when the phone sends the rest</source>
        <translation>일시 중지됨: %1 (%2에서) %3% 받음. 휴대폰이 나머지를 보내면 이어서 받습니다</translation>
    </message>
    <message>
        <source>✗ %1 from %2 failed: %3</source>
        <translation>✗ %1 (%2에서 받기) 실패: %3</translation>
    </message>
    <message>
        <source>✗ %1 to %2 failed: %3</source>
        <translation>✗ %1 (%2에 보내기) 실패: %3</translation>
    </message>
    <message>
        <source>%1 from %2 was cancelled on the phone</source>
        <translation>%1 (%2에서 받기): 휴대폰에서 취소되었습니다</translation>
    </message>
    <message>
        <source>%1 to %2 was cancelled on the phone</source>
        <translation>%1 (%2에 보내기): 휴대폰에서 취소되었습니다</translation>
    </message>
    <message>
        <source>the file could not be copied</source>
        <translation>파일을 복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Preparing %1 for the phone</source>
        <translation>휴대폰용으로 %1 준비 중</translation>
    </message>
    <message>
        <source>%1 is ready for the phone since %2</source>
        <translation>%1을(를) %2부터 휴대폰에서 받을 수 있습니다</translation>
    </message>
    <message>
        <source>✗ Copy of %1 failed: %2</source>
        <translation>✗ %1 복사 실패: %2</translation>
    </message>
    <message>
        <source>Copy of %1 cancelled</source>
        <translation>%1 복사를 취소했습니다</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>업데이트 서버가 %1초 안에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>업데이트 서버 연결 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>서버 응답: %1 %2.</translation>
    </message>
    <message>
        <source>The update information is not UTF-8 text.</source>
        <translation>업데이트 정보가 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>Invalid update information.</source>
        <translation>업데이트 정보가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateReport</name>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Update information was found, but latest_version was missing.</source>
        <translation>업데이트 정보를 찾았지만 latest_version 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Current version: v%1
Latest version: v%2</source>
        <translation>현재 버전: v%1
최신 버전: v%2</translation>
    </message>
    <message>
        <source>%1 v%2 is available.</source>
        <translation>%1 v%2 버전을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>New version available: v%1</source>
        <translation>새 버전 사용 가능: v%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 사용 가능</translation>
    </message>
    <message>
        <source>Open the update page?</source>
        <translation>업데이트 페이지를 여시겠습니까?</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Update check failed.</source>
        <translation>업데이트 확인에 실패했습니다.</translation>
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
        <translation>%Y. %m. %d. %H:%M</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
</TS>
