# Sourced by scripts that run Windows programs on a private display (after
# support/private-display.sh), with the Wine prefix in $prefix and
# scripts/wine-run.sh in $wine_run. One Wine server serves the whole script:
# it stays up for $wineserver_linger seconds (default 5; empty for as long as
# the script kills it) after its last program ends, and refuses to start when
# another test has one up already, which serves us too. There is no window
# manager: Wine frames and places the windows itself, as Windows does (a
# managed window would also make each program's end wait two seconds for a
# window manager to answer).
mkdir -p "$prefix"
# A new prefix is made before that server starts: making it waits for its own
# server to end, which a server kept up for good never does.
if [ ! -f "$prefix/.pyrolune-ready" ]; then
  "$wine_run" "$prefix" 'C:\windows\system32\reg.exe' query 'HKCU\Software\Wine\WineDbg' >/dev/null
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -w
fi
WINEPREFIX=$prefix /usr/lib/wine/wineserver -p"${wineserver_linger-5}" || true
"$wine_run" "$prefix" 'C:\windows\system32\reg.exe' add 'HKCU\Software\Wine\X11 Driver' \
  /v Managed /d N /f >/dev/null

# A Unix path as the Windows programs see it: Wine maps the root to drive Z:.
windows_path() {
  printf 'Z:%s' "$1" | tr / '\\'
}
