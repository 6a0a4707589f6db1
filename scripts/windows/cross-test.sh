#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside the test network namespace, with run-tests.sh's Wine set up: sends files both ways
# between the Linux kestrova-cli and kestrova-cli.exe over loopback, checks that they arrive
# byte-identical and that both sides report success, and that the Windows receiver refuses
# names Windows can't hold and numbers a name that differs from a stored one only by case.
# Prints each direction's speed beside Linux to Linux.
#   cross-test.sh LINUX_CLI WINDOWS_CLI_EXE
set -euo pipefail
linux_cli=$(realpath "$1")
windows_cli=$(realpath "$2")
wine=$(realpath "$(dirname "$0")/wine.sh")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# The Linux side keeps its settings and history here, not in the user's home.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME" "$work/files"

fail() {
  echo "cross-test: FAIL: $*" >&2
  exit 1
}

head -c $((200 * 1024 * 1024)) /dev/urandom >"$work/files/large 200 MiB.bin"
printf 'Grüße aus dem Süden\n' >"$work/files/Résumé d'été.txt"
printf 'notes\n' >"$work/files/notes with spaces.md"
files=("$work/files/large 200 MiB.bin" "$work/files/Résumé d'été.txt" "$work/files/notes with spaces.md")

# Starts a receiver (the rest of the arguments: a command) that writes its JSON events to
# $1, and waits until it listens.
start_receiver() {
  local events=$1
  shift
  "$@" receive --accept --json >"$events" 2>"$events.err" &
  receiver=$!
  for _ in $(seq 200); do
    grep -q '"event":"listening"' "$events" 2>/dev/null && return 0
    kill -0 $receiver 2>/dev/null || fail "the receiver stopped: $(cat "$events.err")"
    sleep 0.1
  done
  fail "the receiver does not listen"
}

stop_receiver() {
  kill -INT $receiver 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 $receiver 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL $receiver 2>/dev/null || true
  wait $receiver 2>/dev/null || true
}

# Sends FILE... with send_command, prints the MB/s of the 200 MiB among them.
send() {
  local started ended
  started=$(date +%s.%N)
  "${send_command[@]}" send --no-limit --to 127.0.0.1 "$@" >"$work/send.out" 2>&1 ||
    fail "sending failed: $(cat "$work/send.out")"
  ended=$(date +%s.%N)
  awk -v s="$started" -v e="$ended" 'BEGIN { printf "%.1f", 200 * 1.048576 / (e - s) }'
}

# One direction: SENDER and RECEIVER are "linux" or "windows".
direction() {
  local sender=$1 receiver_side=$2 folder=$work/in-$1-$2 speed
  mkdir -p "$folder"
  local folder_argument=$folder
  if [[ $receiver_side == windows ]]; then
    folder_argument="Z:${folder//\//\\}"
    start_receiver "$work/events-$1-$2" "$wine" "$windows_cli" --folder "$folder_argument"
  else
    start_receiver "$work/events-$1-$2" "$linux_cli" --folder "$folder_argument"
  fi
  if [[ $sender == windows ]]; then
    send_command=("$wine" "$windows_cli")
    local paths=()
    for f in "${files[@]}"; do paths+=("Z:${f//\//\\}"); done
    speed=$(send "${paths[@]}")
  else
    send_command=("$linux_cli")
    speed=$(send "${files[@]}")
  fi
  for _ in $(seq 100); do
    grep -q '"event":"complete"' "$work/events-$1-$2" && break
    sleep 0.1
  done
  grep -q '"event":"complete","result":"success"' "$work/events-$1-$2" ||
    fail "$1 to $2: the receiver reports no success: $(grep complete "$work/events-$1-$2")"
  stop_receiver
  for f in "${files[@]}"; do
    cmp -s "$f" "$folder/$(basename "$f")" || fail "$1 to $2: $(basename "$f") differs or is missing"
  done
  echo "cross-test: $1 to $2: 3 files byte-identical, $speed MB/s"
}

# Run without a console window, as here, Qt's own --help and --version would wait on a message box.
for option in --help --version; do
  timeout 30 "$wine" "$windows_cli" $option >"$work/option.out" 2>&1 ||
    fail "kestrova-cli.exe $option: $(cat "$work/option.out")"
done
grep -q '^kestrova-cli ' "$work/option.out" || fail "kestrova-cli.exe --version: $(cat "$work/option.out")"
echo "cross-test: kestrova-cli.exe prints its help and version"

direction linux linux
direction linux windows
direction windows linux

# Names the Windows receiver must refuse, each in a request of its own, and a name that
# differs from a stored file only by case.
folder=$work/names
mkdir -p "$folder" "$work/names-out"
printf 'the stored one\n' >"$folder/report.pdf"
start_receiver "$work/events-names" "$wine" "$windows_cli" --folder "Z:${folder//\//\\}"
refused=0
for name in 'CON.txt' 'a:b.txt' 'trailing. '; do
  printf 'x\n' >"$work/names-out/$name"
  if "$linux_cli" send --no-limit --to 127.0.0.1 "$work/names-out/$name" >"$work/send.out" 2>&1; then
    fail "the Windows receiver took \"$name\""
  fi
  refused=$((refused + 1))
  for _ in $(seq 50); do
    (($(grep -c 'Cannot store a file named' "$work/events-names") == refused)) && break
    sleep 0.1
  done
  (($(grep -c 'Cannot store a file named' "$work/events-names") == refused)) ||
    fail "refusing \"$name\" is reported as: $(tail -1 "$work/events-names")"
  echo "cross-test: the Windows receiver refuses \"$name\""
done
printf 'the new one\n' >"$work/names-out/Report.pdf"
"$linux_cli" send --no-limit --to 127.0.0.1 "$work/names-out/Report.pdf" >"$work/send.out" 2>&1 ||
  fail "sending Report.pdf failed: $(cat "$work/send.out")"
stop_receiver
[[ $(cat "$folder/report.pdf") == 'the stored one' ]] || fail "report.pdf was replaced"
stored=$(grep -l 'the new one' "$folder"/* || true)
[[ $stored == "$folder/Report (1).pdf" ]] || fail "Report.pdf stored as: ${stored:-nothing}; $(ls "$folder")"
echo "cross-test: Report.pdf is stored as \"Report (1).pdf\" beside report.pdf"
