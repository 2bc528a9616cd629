; The Windows installer: for the player alone (no administrator), with a Start-menu entry that
; starts KAVELORN in Documents\KAVELORN, where its row file lives, and an uninstaller that
; leaves the player's row files where they are.
;   makensis -DVERSION=... -DFILES=folder -DOUTFILE=setup.exe kavelorn.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KAVELORN"

Name "KAVELORN ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\KAVELORN"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "KAVELORN"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${FILES}/kavelorn.exe"
  File "${FILES}/kavelorn-headless.exe"
  File "${FILES}/KAVELORN.QSL"
  File "${FILES}/README.txt"
  File "${FILES}/LICENSE.txt"
  File "${FILES}/NOTICES.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; The shortcut starts the program in the folder that is current when it is made.
  CreateDirectory "$DOCUMENTS\KAVELORN"
  SetOutPath "$DOCUMENTS\KAVELORN"
  CreateShortcut "$SMPROGRAMS\KAVELORN.lnk" "$INSTDIR\kavelorn.exe" "" "$INSTDIR\kavelorn.exe" 0 \
    SW_SHOWNORMAL "" "Rätta Lotto- och Jokerkuponger"
  WriteRegStr HKCU "${KEY}" "DisplayName" "KAVELORN"
  WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${KEY}" "Publisher" "The KAVELORN authors"
  WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\KAVELORN.lnk"
  Delete "$INSTDIR\kavelorn.exe"
  Delete "$INSTDIR\kavelorn-headless.exe"
  Delete "$INSTDIR\KAVELORN.QSL"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\NOTICES.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${KEY}"
  ; Documents\KAVELORN and the row files in it are the player's: they stay.
SectionEnd
