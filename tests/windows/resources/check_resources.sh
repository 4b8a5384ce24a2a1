#!/bin/sh
# Checks, from Linux, what a built pyrolune.exe (PE32 or PE32+) carries for
# Windows: its resources (the two window layouts, the icon, the manifest and
# its content, no version information) and that it imports nothing but DLLs
# that Windows itself ships, so the exe runs as one file, and none of the
# screen-reader libraries, which it loads only when a screen reader asks.
#
# Usage: check_resources.sh EXE
# Prints one line per failed check and exits 1; prints one OK line otherwise.
# Needs wrestool and icotool (icoutils), xmllint (libxml2-utils) and a
# mingw-w64 objdump (binutils-mingw-w64; OBJDUMP overrides it).
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 EXE" >&2
  exit 2
fi
exe=$1
if [ ! -f "$exe" ]; then
  echo "$exe: no such file" >&2
  exit 2
fi

objdump=${OBJDUMP:-}
if [ -z "$objdump" ]; then
  # Either mingw-w64 objdump reads both PE32 and PE32+.
  for candidate in x86_64-w64-mingw32-objdump i686-w64-mingw32-objdump; do
    if command -v "$candidate" >/dev/null 2>&1; then
      objdump=$candidate
      break
    fi
  done
fi
for tool in wrestool icotool xmllint "${objdump:-x86_64-w64-mingw32-objdump}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "check_resources.sh: $tool not found" >&2
    exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "$exe: $*" >&2
  failures=$((failures + 1))
}

# --- The PE headers -----------------------------------------------------------

if ! "$objdump" -p "$exe" >"$work/headers" 2>"$work/objdump.err"; then
  fail "not a PE executable: $(head -n 1 "$work/objdump.err")"
  exit 1
fi
if ! grep -Eq '^Magic[[:space:]]+(010b|020b)[[:space:]]' "$work/headers"; then
  fail "not a PE32 or PE32+ image"
fi
# A console-subsystem exe would open a console window beside the calculator.
if ! grep -Eq '^Subsystem[[:space:]]+00000002[[:space:]]' "$work/headers"; then
  fail "subsystem is not Windows GUI"
fi

# --- Resources ----------------------------------------------------------------

if ! wrestool -l "$exe" >"$work/resources" 2>"$work/wrestool.err"; then
  fail "wrestool cannot read the resources: $(head -n 1 "$work/wrestool.err")"
  exit 1
fi

# Number of resources of a type (and name, if given), any language. The name is
# matched whole: wrestool quotes string names and prints ids bare.
count_resources() {
  if [ $# -eq 2 ]; then
    grep -Fc -e "--type=$1 --name=$2 " "$work/resources" || true
  else
    grep -Fc -e "--type=$1 " "$work/resources" || true
  fi
}

for layout in TFORM1 TFORM2; do
  if [ "$(count_resources 10 "'$layout'")" -ne 1 ]; then
    fail "no single RCDATA resource named \"$layout\""
  fi
done

if [ "$(count_resources 14 "'MAINICON'")" -ne 1 ]; then
  fail "no single icon group named \"MAINICON\""
elif ! wrestool -x --type=14 --name=MAINICON -o "$work/mainicon.ico" "$exe" 2>/dev/null ||
     ! icotool -l "$work/mainicon.ico" >"$work/mainicon" 2>/dev/null; then
  fail "icon group \"MAINICON\" cannot be extracted as an icon"
else
  images=$(wc -l <"$work/mainicon")
  if [ "$images" -ne 1 ]; then
    fail "icon group \"MAINICON\" holds $images images, not one"
  elif ! grep -q -e '--width=120 --height=120 --bit-depth=32 ' "$work/mainicon"; then
    fail "icon \"MAINICON\" is not 120 x 120 at 32 bits per pixel: $(cat "$work/mainicon")"
  fi
fi

if [ "$(count_resources 16)" -ne 0 ]; then
  fail "carries a version-information resource (type 16)"
fi

# --- The manifest -------------------------------------------------------------

manifest=$work/manifest.xml
if [ "$(count_resources 24)" -ne 1 ] || [ "$(count_resources 24 1)" -ne 1 ]; then
  fail "no single application manifest (type 24, id 1)"
elif ! wrestool -x --raw --type=24 --name=1 "$exe" >"$manifest" 2>/dev/null ||
     ! xmllint --noout "$manifest" 2>/dev/null; then
  fail "the manifest is not well-formed XML"
else
  # Counts the manifest's nodes matching an XPath expression. Windows ignores
  # an element outside its namespace, so names are matched with namespaces.
  count_nodes() {
    xmllint --xpath "count($1)" "$manifest" 2>/dev/null || echo -1
  }
  # An element by local name in one of the manifest's namespaces.
  asm_v1="namespace-uri()='urn:schemas-microsoft-com:asm.v1'"
  asm_v2_v3="(namespace-uri()='urn:schemas-microsoft-com:asm.v2' or namespace-uri()='urn:schemas-microsoft-com:asm.v3')"
  compat="namespace-uri()='urn:schemas-microsoft-com:compatibility.v1'"

  if [ "$(count_nodes "/*[local-name()='assembly' and $asm_v1 and @manifestVersion='1.0']")" -ne 1 ]; then
    fail "manifest: the root is not an asm.v1 assembly of manifestVersion 1.0"
  fi

  common_controls="/*[local-name()='assembly']/*[local-name()='dependency' and $asm_v1]
    /*[local-name()='dependentAssembly' and $asm_v1]
    /*[local-name()='assemblyIdentity' and $asm_v1 and @type='win32'
       and @name='Microsoft.Windows.Common-Controls' and @version='6.0.0.0'
       and @processorArchitecture='*' and @publicKeyToken='6595b64144ccf1df' and @language='*']"
  if [ "$(count_nodes "$common_controls")" -ne 1 ]; then
    fail "manifest: no dependency on Microsoft.Windows.Common-Controls 6.0.0.0 (any architecture, token 6595b64144ccf1df, any language)"
  fi

  execution_level="/*[local-name()='assembly']/*[local-name()='trustInfo' and $asm_v2_v3]
    /*[local-name()='security' and $asm_v2_v3]/*[local-name()='requestedPrivileges' and $asm_v2_v3]
    /*[local-name()='requestedExecutionLevel' and $asm_v2_v3]"
  if [ "$(count_nodes "$execution_level")" -ne 1 ] ||
     [ "$(count_nodes "${execution_level}[@level='asInvoker' and @uiAccess='false']")" -ne 1 ]; then
    fail "manifest: the requested execution level is not asInvoker with uiAccess false"
  fi

  supported_os="/*[local-name()='assembly']/*[local-name()='compatibility' and $compat]
    /*[local-name()='application' and $compat]/*[local-name()='supportedOS' and $compat]"
  for os in "Vista e2011457-1546-43c5-a5fe-008deee3d3f0" \
            "7 35138b9a-5d96-4fbd-8e2d-a2440225f93a" \
            "8 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38" \
            "8.1 1f676c76-80e1-4239-95bb-83d0f6d0da78" \
            "10 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"; do
    name=${os% *}
    id=${os#* }
    # Windows compares the GUIDs without regard to case.
    lower_id="translate(@Id, 'ABCDEF', 'abcdef')"
    if [ "$(count_nodes "${supported_os}[$lower_id='{$id}']")" -ne 1 ]; then
      fail "manifest: no supportedOS entry for Windows $name {$id}"
    fi
  done
  if [ "$(count_nodes "$supported_os")" -ne 5 ]; then
    fail "manifest: supportedOS entries other than Windows Vista, 7, 8, 8.1 and 10"
  fi

  # Declaring DPI awareness would let Windows hand the program real pixels,
  # and its windows are laid out for 96 DPI.
  if [ "$(count_nodes "//*[local-name()='dpiAware' or local-name()='dpiAwareness']")" -ne 0 ]; then
    fail "manifest: declares DPI awareness"
  fi
fi

# --- Imports ------------------------------------------------------------------

# DLLs that every supported Windows (Vista onwards) ships; anything else, the
# compiler's own runtime DLLs above all, would have to travel beside the exe.
is_system_dll() {
  case $(printf '%s' "$1" | tr '[:upper:]' '[:lower:]') in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | \
    shell32.dll | shlwapi.dll | advapi32.dll | ole32.dll | oleaut32.dll | \
    oleacc.dll | uxtheme.dll | dwmapi.dll | imm32.dll | msvcrt.dll | ucrtbase.dll | \
    api-ms-win-crt-*.dll)
      return 0 ;;
  esac
  return 1
}

sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p' "$work/headers" | tr -d '\r' >"$work/imports"
if [ ! -s "$work/imports" ]; then
  fail "imports no DLL at all, which no working Windows program does"
fi
# Loading these at start costs every user time and memory; the program loads
# them from the system folder on a screen reader's first request.
is_loaded_on_request() {
  case $(printf '%s' "$1" | tr '[:upper:]' '[:lower:]') in
    ole32.dll | oleaut32.dll | oleacc.dll) return 0 ;;
  esac
  return 1
}

while IFS= read -r dll; do
  if ! is_system_dll "$dll"; then
    fail "imports $dll, which is not a Windows system DLL"
  elif is_loaded_on_request "$dll"; then
    fail "imports $dll, which the program loads only when a screen reader asks"
  fi
done <"$work/imports"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "$exe: resources, manifest and imports OK"
