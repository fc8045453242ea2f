#!/usr/bin/env bash
# play.sh DRIVER SCRIPT FOLDER [FLAG...]: plays a script as its set-up comments ask (see README.md), in and on that
# folder. The flags go to the driver after those of the script.
set -euo pipefail
driver=$(realpath "$1")
script=$(realpath "$2")
mkdir -p "$3"
cd "$3"
rm -f config.json preferences.json analytics.jsonl

setting() { sed -n "s/^#$1 //p" "$script"; }
for file in config preferences; do
    if [ -n "$(setting $file)" ]; then setting $file >$file.json; fi
done
read -ra flags <<<"$(setting flags)"
flags+=("${@:4}")

for ((run = 0; run <= $(grep -c '^#restart$' "$script"); run++)); do
    # The lines of the other runs stay as blanks, so that an error names the right line.
    awk -v run=$run '/^#restart$/ { seen++ } { print (seen + 0 == run ? $0 : "") }' "$script" >current.play
    "$driver" --data-dir . "${flags[@]}" current.play
done
