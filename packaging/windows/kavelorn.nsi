; The Windows installer, in Swedish: for the player alone (no administrator), with a Start-menu
; entry that starts KAVELORN's window in Documents\KAVELORN, where its row file lives, and an
; uninstaller that leaves the player's row files where they are.
;   makensis -DVERSION=... -DFILES=folder -DICON=kavelorn.ico -DOUTFILE=setup.exe kavelorn.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KAVELORN"

Name "KAVELORN ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\KAVELORN"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEPAGE_TEXT "KAVELORN rättar Lotto- och Jokerkuponger.$\r$\n$\r$\nProgrammet installeras för dig ensam och behöver ingen administratör. I Start-menyn startar KAVELORN i ett eget fönster och sparar radfilen i mappen Dokument\KAVELORN. I en kommandotolk kör kavelorn-console.exe programmet i konsolfönstret."
!define MUI_FINISHPAGE_RUN "$INSTDIR\kavelorn.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Starta KAVELORN"
!define MUI_FINISHPAGE_RUN_FUNCTION StartInDocuments
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Swedish"

Function StartInDocuments
  SetOutPath "$DOCUMENTS\KAVELORN"
  Exec '"$INSTDIR\kavelorn.exe"'
FunctionEnd

Section "KAVELORN"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${FILES}/kavelorn.exe"
  File "${FILES}/kavelorn-console.exe"
  File "${FILES}/kavelorn-headless.exe"
  File "${FILES}/KAVELORN.QSL"
  File "${FILES}/README.txt"
  File "${FILES}/LICENSE.txt"
  File "${FILES}/NOTICES.txt"
  File "${FILES}/FONT-LICENSE.txt"
  WriteUninstaller "$INSTDIR\Avinstallera.exe"
  ; The shortcut starts the program in the folder that is current when it is made.
  CreateDirectory "$DOCUMENTS\KAVELORN"
  SetOutPath "$DOCUMENTS\KAVELORN"
  CreateShortcut "$SMPROGRAMS\KAVELORN.lnk" "$INSTDIR\kavelorn.exe" "" "$INSTDIR\kavelorn.exe" 0 \
    SW_SHOWNORMAL "" "Rätta Lotto- och Jokerkuponger"
  WriteRegStr HKCU "${KEY}" "DisplayName" "KAVELORN"
  WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\kavelorn.exe,0"
  WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${KEY}" "Publisher" "The KAVELORN authors"
  WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\Avinstallera.exe"'
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\Avinstallera.exe" /S'
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\KAVELORN.lnk"
  Delete "$INSTDIR\kavelorn.exe"
  Delete "$INSTDIR\kavelorn-console.exe"
  Delete "$INSTDIR\kavelorn-headless.exe"
  Delete "$INSTDIR\KAVELORN.QSL"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\NOTICES.txt"
  Delete "$INSTDIR\FONT-LICENSE.txt"
  Delete "$INSTDIR\Avinstallera.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${KEY}"
  ; Documents\KAVELORN and the row files in it are the player's: they stay.
SectionEnd
