; The Windows installer of Brivola, made by scripts/package-windows.sh with makensis.
;
; Installs for the user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\Brivola: the program writes response.wav beside itself and the user
; puts Piper in its piper folder, so the folder must be the user's. Installing again upgrades
; in the same folder and keeps the piper folder and the settings (HKCU\Software\Brivola).
; Uninstalling removes what the installer put there; the piper folder and the settings go only
; if the user ticks them on the uninstaller's components page.
;
; Defined on makensis's command line:
;   VERSION       the program's version, x.y.z
;   INSTALL_LIST  the File commands that copy the laid-out program folder, folder by folder
;   REMOVE_LIST   the Delete and RMDir commands that remove those files and folders again
;   SIZE_KB       the size of that folder in KiB
;   ICON          the program's icon
;   OUTFILE       the setup program to write

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS Win10

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brivola"
; The program's own key: never deleted unless the user asks for it.
!define SETTINGS_KEY "Software\Brivola"

Name "Brivola"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Brivola"
; An upgrade goes where the installed version is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Brivola ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\brivola.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia Brivola"
; The finish page says who speaks and offers to open the folder where Piper and its voice go.
!define MUI_FINISHPAGE_TEXT "Brivola è installato.$\r$\n$\r$\nLegge ad alta voce i cambiamenti del tempo con la voce italiana di Windows. Per una voce più naturale, mettete Piper e la sua voce italiana nella cartella piper del programma."
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Apri la cartella della voce (piper)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION open_piper_folder
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Italian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "Brivola"
VIAddVersionKey /LANG=${LANG_ITALIAN} "CompanyName" "Brivola"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di Brivola"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "LegalCopyright" "© Brivola"

; Files of a running program cannot be replaced or removed: the user is asked to close it
; rather than left with a half-replaced folder. A running brivola.exe cannot be opened for
; writing. A silent run gives up at once.
!macro CLOSE_BRIVOLA_FIRST un
Function ${un}close_brivola_first
  IfFileExists "$INSTDIR\brivola.exe" 0 done
  try:
    ClearErrors
    FileOpen $0 "$INSTDIR\brivola.exe" a
    IfErrors 0 closed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Brivola è aperto. Chiudete la sua finestra, poi premete Riprova." /SD IDCANCEL IDRETRY try
    Abort "Brivola è aperto: chiudetelo e riprovate."
  closed:
    FileClose $0
  done:
FunctionEnd
!macroend
!insertmacro CLOSE_BRIVOLA_FIRST ""
!insertmacro CLOSE_BRIVOLA_FIRST "un."

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Function open_piper_folder
  ExecShell "open" "$INSTDIR\piper"
FunctionEnd

Section "Brivola" section_program
  SectionIn RO
  Call close_brivola_first
  !include "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Brivola.lnk" "$INSTDIR\brivola.exe" "" "$INSTDIR\brivola.exe" 0 \
    SW_SHOWNORMAL "" "Monitor meteo che parla"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Brivola"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brivola.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Brivola"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "Collegamento sul desktop" section_desktop
  CreateShortcut "$DESKTOP\Brivola.lnk" "$INSTDIR\brivola.exe" "" "$INSTDIR\brivola.exe" 0 \
    SW_SHOWNORMAL "" "Monitor meteo che parla"
SectionEnd

; The uninstaller's two choices, both off unless the user ticks them.
Section "-un.check"
  Call un.close_brivola_first
SectionEnd

Section /o "un.La voce: la cartella piper con tutto ciò che contiene" section_remove_piper
  RMDir /r "$INSTDIR\piper"
SectionEnd

Section /o "un.Le impostazioni di Brivola (città, intervallo)" section_remove_settings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

Section "-un.Brivola"
  !include "${REMOVE_LIST}"
  ; Written by the program at each announcement.
  Delete "$INSTDIR\response.wav"
  Delete "$INSTDIR\uninstall.exe"
  Delete "$SMPROGRAMS\Brivola.lnk"
  Delete "$DESKTOP\Brivola.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; Stays while it holds the user's piper folder.
  RMDir "$INSTDIR"
SectionEnd
