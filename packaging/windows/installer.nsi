; Pyrolune's Windows installer, made by makensis on the build machine:
;   makensis -DVERSION=1.0.0 -DTARGET=amd64-unicode -DEXE=... -DREADME=...
;            -DLICENSE=... -DICON=... -DOUTFILE=... installer.nsi
; It installs for the current user alone (no administrator prompt) into the
; user's own Programs folder, adds a Start-menu shortcut and an entry in the
; list of installed programs, and writes an uninstaller that removes exactly
; what was installed. /S installs or removes without asking.

Unicode true
Target ${TARGET}
; No file's time goes into the installer: two builds give the same bytes.
SetDateSave off
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pyrolune"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\Pyrolune.lnk"

Name "Pyrolune ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
; A new version goes where the last one is.
InstallDir "$LOCALAPPDATA\Programs\Pyrolune"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Pyrolune"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Installs Pyrolune ${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "The Pyrolune developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "MIT licence"

; The installer's own words.
Caption "Install Pyrolune ${VERSION}"
UninstallCaption "Remove Pyrolune"
BrandingText "Pyrolune ${VERSION}"
SubCaption 0 ": Licence"
SubCaption 2 ": Folder"
SubCaption 3 ": Installing"
SubCaption 4 ": Done"
UninstallSubCaption 0 ": Confirm"
UninstallSubCaption 1 ": Removing"
UninstallSubCaption 2 ": Done"
MiscButtonText "< Back" "Next >" "Cancel" "Close"
LicenseData "${LICENSE}"
LicenseText "Pyrolune is free software under the MIT licence below. Choose Accept to go on." "Accept"
DirText "Pyrolune goes into the folder below, for you alone: no administrator rights are needed. Browse to choose another folder." \
  "Folder" "Browse..." "Choose the folder for Pyrolune:"
SpaceTexts "Space needed: " "Space free: "
InstallButtonText "Install"
DetailsButtonText "Show the steps"
CompletedText "Pyrolune is installed: start it from the Start menu."
FileErrorText "Pyrolune cannot write $\r$\n$\r$\n$0$\r$\n$\r$\nIf Pyrolune is running, close it and choose Retry."
UninstallText "This removes Pyrolune and its Start-menu shortcut. Files you put in its folder yourself stay there." \
  "Removing from:"
UninstallButtonText "Remove"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; An older version goes first, by its own uninstaller, so that nothing it
; installed and this one no longer does stays behind. The uninstaller runs in
; place (_?=) so that it can be waited for, then is deleted here.
Function RemoveEarlierVersion
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    DetailPrint "Removing the version installed in $0"
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
FunctionEnd

Section
  SetShellVarContext current
  Call RemoveEarlierVersion
  SetOutPath "$INSTDIR"
  File "/oname=pyrolune.exe" "${EXE}"
  File "/oname=README.txt" "${README}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\pyrolune.exe" "" "$INSTDIR\pyrolune.exe" 0 \
    SW_SHOWNORMAL "" "Temperature of a glowing body from its peak wavelength"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Pyrolune"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Pyrolune developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pyrolune.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://github.com/pyrolune/pyrolune"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, the installed files' (section 0's) size.
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only the files named here go, and the folder only when nothing else is
; left in it: never a whole folder, which a user may have chosen or filled.
Section "Uninstall"
  SetShellVarContext current
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\pyrolune.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
