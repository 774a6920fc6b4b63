#!/usr/bin/env bash
# Sets up a real CUPS print queue for the printing test: installs CUPS and the
# PDF printer driver, starts the scheduler, and adds a cups-pdf queue as the
# default printer. Whatever is printed to it lands as a PDF in $NL_CUPS_OUT.
# More queues of the same kind let the test see the server's answers: one
# that refuses jobs ($NL_CUPS_REJECT), one that is paused and holds them
# ($NL_CUPS_PAUSED), one that the test removes during a run ($NL_CUPS_GONE),
# one whose device reads every job whole and a few seconds later throws it
# away ($NL_CUPS_CANCEL), and one that takes jobs only from a user who gives
# a password ($NL_CUPS_AUTH).
# Runs as root on a machine without a display (CI containers have no systemd,
# so the scheduler is started by hand).
set -euo pipefail

out="${NL_CUPS_OUT:-/var/spool/cups-pdf/numberloom}"
queue="${NL_CUPS_QUEUE:-NumberloomPDF}"
reject="${NL_CUPS_REJECT:-NumberloomReject}"
paused="${NL_CUPS_PAUSED:-NumberloomPaused}"
gone="${NL_CUPS_GONE:-NumberloomGone}"
cancel="${NL_CUPS_CANCEL:-NumberloomCancel}"
auth="${NL_CUPS_AUTH:-NumberloomAuth}"

if [ "$(id -u)" -ne 0 ]; then
  echo "ci-cups.sh: needs root (it installs packages and runs cupsd)" >&2
  exit 1
fi

pkgs=(cups printer-driver-cups-pdf)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# cups-pdf writes into the job owner's home by default; a fixed folder lets
# the test find the file whoever runs it.
mkdir -p "$out"
chmod 1777 "$out"
conf=/etc/cups/cups-pdf.conf
sed -i -E '/^[#[:space:]]*(Out|AnonDirName)[[:space:]]/d' "$conf"
printf 'Out %s\nAnonDirName %s\n' "$out" "$out" >>"$conf"

# The backend must run as root to write files for any user.
chmod 0700 /usr/lib/cups/backend/cups-pdf

# lpstat -r succeeds either way; only its text tells whether cupsd runs.
running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
if ! running; then
  mkdir -p /run/cups
  cupsd
fi
for _ in $(seq 1 50); do
  running && break
  sleep 0.2
done
if ! running; then
  echo "ci-cups.sh: cupsd did not start" >&2
  exit 1
fi

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || ppd=$(ls /usr/share/ppd/cups-pdf/*.ppd | head -n1)
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd"
lpadmin -d "$queue"
cupsenable "$queue"
cupsaccept "$queue"

lpadmin -p "$reject" -E -v cups-pdf:/ -P "$ppd"
cupsreject "$reject"
lpadmin -p "$paused" -E -v cups-pdf:/ -P "$ppd"
cupsaccept "$paused"
cupsdisable "$paused"
# Jobs held by an earlier run would only pile up.
cancel -a "$paused" 2>/dev/null || true
lpadmin -p "$gone" -E -v cups-pdf:/ -P "$ppd"

# A device that reads the whole document, takes a few seconds as a printer
# would, and then cancels the job, as the server then logs "Backend
# returned status 5 (cancel job)".
backend=/usr/lib/cups/backend/numberloom-cancel
cat >"$backend" <<'SH'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct numberloom-cancel "Unknown" "Numberloom test device that cancels every job"'
  exit 0
fi
cat "${6:--}" >/dev/null
sleep 3
exit 5
SH
chmod 0755 "$backend"
lpadmin -p "$cancel" -E -v numberloom-cancel:/ -P "$ppd"
cupsenable "$cancel"
cupsaccept "$cancel"

# Jobs for this queue need a password (over the network; a local root may
# pass by its certificate instead).
lpadmin -p "$auth" -E -v cups-pdf:/ -P "$ppd" -o printer-op-policy=authenticated

echo "ci-cups.sh: queue $queue is the default printer; its PDFs go to $out"
echo "ci-cups.sh: $reject refuses jobs, $paused holds them, $gone is there to be removed, $cancel cancels them"
echo "ci-cups.sh: $auth asks for a password"
lpstat -d -p "$queue,$reject,$paused" -a "$queue,$reject,$paused"
