#!/usr/bin/env bash
# Starts the CUPS spooler if it is not running and makes sure it has a
# cups-pdf queue that the printing tests print through, and that it types
# the PostScript Wine sends by its content. Safe to run again: an existing
# queue and its settings are left as they are.
#
# NOLVANE_TEST_PRINTER: the queue's name (default Nolvane_Test_PDF).
# NOLVANE_TEST_PRINT_OUT: where cups-pdf writes the printed PDFs, one folder
# per user below it (default /var/spool/nolvane-print).
set -euo pipefail
queue="${NOLVANE_TEST_PRINTER:-Nolvane_Test_PDF}"
out="${NOLVANE_TEST_PRINT_OUT:-/var/spool/nolvane-print}"
instance=nolvane

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

spooler_answers() {
  lpstat -r 2>/dev/null | grep -q "is running"
}

start_spooler() {
  if spooler_answers; then return; fi
  as_root cupsd
  for _ in $(seq 50); do
    spooler_answers && return
    sleep 0.1
  done
  echo "start-print-spooler: cupsd did not start" >&2
  exit 1
}

# cups-pdf reads /etc/cups/cups-pdf-<instance>.conf for a device URI
# cups-pdf:/<instance>. The title given with the job names the output file.
write_instance_settings() {
  local conf="/etc/cups/cups-pdf-$instance.conf"
  as_root mkdir -p "$out"
  as_root chmod 0755 "$out"
  as_root tee "$conf" >/dev/null <<EOF
Out $out/\${USER}
TitlePref 1
Cut -1
Label 0
Grp lpadmin
EOF
}

add_queue() {
  if lpstat -p "$queue" >/dev/null 2>&1; then return; fi
  local ppd
  ppd=$(find /usr/share/ppd/cups-pdf -name 'CUPS-PDF_noopt.ppd' -print -quit)
  if [[ -z "$ppd" ]]; then
    echo "start-print-spooler: printer-driver-cups-pdf is not installed" >&2
    exit 1
  fi
  as_root lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd"
  as_root cupsenable "$queue"
  as_root cupsaccept "$queue"
}

# Wine sends what it prints untyped, as PostScript, named after the
# document, and CUPS types an untyped job by its name before its content:
# a job named "x.pdf" was taken for a PDF and failed. Content that begins
# as PostScript is PostScript here, whatever its name.
types=/etc/cups/nolvane-postscript.types
postscript_first='application/postscript priority(150)'
write_types() {
  if [[ -f "$types" && "$(cat "$types")" == "$postscript_first" ]]; then return; fi
  echo "$postscript_first" | as_root tee "$types" >/dev/null
  # A running spooler reads its types again when it hangs up.
  if spooler_answers; then
    as_root pkill -HUP -x cupsd
    sleep 1
  fi
}

write_types
start_spooler
write_instance_settings
add_queue
echo "start-print-spooler: queue $queue writes to $out/<user>"
