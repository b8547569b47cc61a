; The Windows installer: installs the folder that `cmake --install` lays out for all users
; into Program Files, adds the Start menu entry (and, if chosen, a desktop shortcut), registers
; the uninstaller in "Apps & features", and lets the program accept connections on private and
; domain networks through a Windows Firewall rule, so that Windows asks nothing when a phone
; first connects. The uninstaller takes all of that away again and leaves the data folder
; (Documents\Tandrel Free) as it is.
;
; makensis -DVERSION=1.0.0 -DSTAGE=<installed folder> -DICON=<icon.ico> -DOUTFILE=<setup.exe> installer.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh

!define NAME "Tandrel Free"
!define PROGRAM "tandrel-free.exe"
!define HEADLESS "tandrel-free-headless.exe"
!define PUBLISHER "Tandrel Free developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TandrelFree"
!define RULE "Tandrel Free"
!define HEADLESS_RULE "Tandrel Free (no window)"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${NAME} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var Log

; Writes a line to the install log beside the program, which says what each outside command did.
!macro LogLine text
    FileWrite $Log "${text}$\r$\n"
    DetailPrint "${text}"
!macroend

; Stops a running copy of the program before its files are replaced or removed, after saying so.
!macro StopRunningProgram prefix
Function ${prefix}StopRunningProgram
    ; Both programs hold this mutex while they run (SYNCHRONIZE access is enough to find it).
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "TandrelFree.Running") p .r0'
    ${If} $0 P<> 0
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_OKCANCEL|MB_ICONINFORMATION "${NAME} is running. It will be closed to go on." /SD IDOK IDOK stop
        Abort
    stop:
        nsExec::Exec 'taskkill /F /IM "${PROGRAM}"'
        Pop $0
        nsExec::Exec 'taskkill /F /IM "${HEADLESS}"'
        Pop $0
        Sleep 1000
    ${EndIf}
FunctionEnd
!macroend
!insertmacro StopRunningProgram ""
!insertmacro StopRunningProgram "un."

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${NAME} needs 64-bit Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "${NAME}" SectionProgram
    SectionIn RO
    Call StopRunningProgram
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    FileOpen $Log "$INSTDIR\install.log" w

    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize ${SectionProgram} $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

    ; Phones connect on private and domain networks without a prompt; on a Public network
    ; Windows keeps them out, which the window says. A failure here (a system without netsh's
    ; firewall commands) is logged and leaves the rest installed.
    nsExec::ExecToStack 'netsh advfirewall firewall delete rule name="${RULE}"'
    Pop $0
    Pop $1
    nsExec::ExecToStack 'netsh advfirewall firewall delete rule name="${HEADLESS_RULE}"'
    Pop $0
    Pop $1
    nsExec::ExecToStack 'netsh advfirewall firewall add rule name="${RULE}" dir=in action=allow program="$INSTDIR\${PROGRAM}" protocol=TCP profile=private,domain enable=yes'
    Pop $0
    Pop $1
    !insertmacro LogLine "firewall rule for ${PROGRAM}: exit $0: $1"
    nsExec::ExecToStack 'netsh advfirewall firewall add rule name="${HEADLESS_RULE}" dir=in action=allow program="$INSTDIR\${HEADLESS}" protocol=TCP profile=private,domain enable=yes'
    Pop $0
    Pop $1
    !insertmacro LogLine "firewall rule for ${HEADLESS}: exit $0: $1"
    FileClose $Log
SectionEnd

Section "Desktop shortcut" SectionDesktop
    CreateShortCut "$DESKTOP\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
SectionEnd

Section "Uninstall"
    Call un.StopRunningProgram
    nsExec::Exec 'netsh advfirewall firewall delete rule name="${RULE}"'
    Pop $0
    nsExec::Exec 'netsh advfirewall firewall delete rule name="${HEADLESS_RULE}"'
    Pop $0
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$DESKTOP\${NAME}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"

    ; Only what the installer put there: a folder chosen by hand may hold other things.
    Delete "$INSTDIR\${PROGRAM}"
    Delete "$INSTDIR\${HEADLESS}"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\install.log"
    ; The folders cmake/WindowsDeployment.cmake installs.
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\tls"
    RMDir /r "$INSTDIR\imageformats"
    RMDir /r "$INSTDIR\templates"
    RMDir /r "$INSTDIR\img"
    RMDir /r "$INSTDIR\translations"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd

LangString DESC_Program ${LANG_ENGLISH} "The program, its Start menu entry and its firewall rule."
LangString DESC_Desktop ${LANG_ENGLISH} "A shortcut on the desktop."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} $(DESC_Program)
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} $(DESC_Desktop)
!insertmacro MUI_FUNCTION_DESCRIPTION_END
