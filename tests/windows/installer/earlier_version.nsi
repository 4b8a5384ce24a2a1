; A stand-in for an earlier release's installer, as the test of installing
; over one needs it: version 0.9.0, installed where and as the real one
; installs, with one file more (help.txt) that the current release no longer
; has, and its own uninstaller that removes its files. Installing the current
; release over it must leave nothing of it behind.
;   makensis -DTARGET=amd64-unicode -DEXE=... -DOUTFILE=... earlier_version.nsi

Unicode true
Target ${TARGET}
SetDateSave off
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pyrolune"

Name "Pyrolune 0.9.0"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Pyrolune"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=pyrolune.exe" "${EXE}"
  FileOpen $0 "$INSTDIR\help.txt" w
  FileWrite $0 "Pyrolune 0.9.0 help"
  FileClose $0
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Pyrolune.lnk" "$INSTDIR\pyrolune.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Pyrolune"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "0.9.0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Pyrolune.lnk"
  Delete "$INSTDIR\pyrolune.exe"
  Delete "$INSTDIR\help.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
