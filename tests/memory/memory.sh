#!/bin/bash
# What catalogues cost in memory: the window (memory_probe, offscreen) runs
# under an address-space limit of 4 GiB and loads, one after another, a
# small catalogue and catalogues far beyond any real one, coming back to the
# small one after each. Checked on the figures the probe prints (VmRSS and
# VmHWM of its own process, in KiB), not on time:
# - nothing aborts: every step ends, with a report where one is due;
# - a step's peak stays near what the list may keep (a 3 GiB file of zero
#   bytes, a 1 GB file of short lines, a 500 MB line each cost at most the
#   64 MiB bound, not their size), and a catalogue that loads costs about
#   its text, once (20 MB of lines, a 50 MB entry);
# - after each, the small catalogue brings the resident memory back to
#   within a few MiB of what it cost at first;
# - dragging out a 50 MB entry costs no more than the entry, and nothing
#   stays after it.
# A second run limits the address space as the user's `ulimit -v` would,
# to 100 MiB above what the window takes with a small catalogue shown:
# the 1 GB file of short lines and a 60 MiB entry load as they do without
# the limit. Then to 40 MiB above it: a 60 MiB entry after three short ones
# is more than the program can have, and the load ends with the
# not-enough-memory report, the three entries kept, and the program goes on.
# The big files are holes (truncate), so nothing large is written.
#
#   memory.sh <memory_probe>
set -u
probe=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kv-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
data=$work/Data
mkdir -p "$data"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

mib=1024 # KiB
printf 'Alfa\r\nBeta\r\n' >"$data/Story.dat"
truncate -s 3G "$data/Dema.dat"
# 40,000 short lines, then a hole up to 1 GB that no load may reach.
awk 'BEGIN { for (i = 0; i < 40000; i++) printf "Polozka cislo %06d\r\n", i }' >"$data/Plne.dat"
truncate -s 1000000000 "$data/Plne.dat"
printf 'x' >"$data/Update.dat"
truncate -s 500000000 "$data/Update.dat"
# A large catalogue that loads: 20,000 lines of 1,000 bytes.
awk 'BEGIN { s = sprintf("%994s", ""); gsub(/ /, "z", s); for (i = 0; i < 20000; i++) printf "%05d %s\r\n", i, s }' \
    >"$data/Recenze.dat"
# One entry of 50 MB, one of 60 MiB, and one of 60 MiB after three short ones.
printf 'y' >"$data/Navody.dat"
truncate -s 50000000 "$data/Navody.dat"
printf 'y' >"$data/Programy.dat"
truncate -s $((60 * 1048576)) "$data/Programy.dat"
printf 'Alfa\r\nBeta\r\nGama\r\n' >"$data/Trainery.dat"
truncate -s $((60 * 1048576 + 18)) "$data/Trainery.dat"

field() { echo "$2" | sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }

# run_probe <step>...: runs the probe under an address-space limit of 4 GiB and
# checks what each step printed.
run_probe() {
    local out status
    out=$( (ulimit -v 4194304 && exec "$probe" "$work" "$@") 2>"$work/stderr")
    status=$?
    echo "$out"
    [ "$status" -eq 0 ] || { fail "the probe ended with status $status"; cat "$work/stderr"; }
    [ "$(echo "$out" | wc -l)" -eq $# ] || fail "not every step ended"
    check "$out"
}

# check <output>: the figures of one run, step by step, against the first.
check() {
    local step=0 base=0 before=0 line name entries rss peak report
    while IFS= read -r line; do
        step=$((step + 1))
        name=${line%% *}
        entries=$(field entries "$line")
        rss=$(field rss "$line")
        peak=$(field peak "$line")
        report=${line#* report=}
        [ "$step" -eq 1 ] && base=$rss
        case $name in
        Story)
            { [ "$entries" -eq 2 ] && [ "$report" = - ]; } || fail "step $step: Story does not load after the step before"
            [ "$rss" -le $((base + 4 * mib)) ] ||
                fail "step $step: Story holds $(((rss - base) / mib)) MiB more than at first"
            ;;
        Dema | Update)
            { [ "$entries" -eq 0 ] && [[ $report == *"64 MiB"* ]]; } || fail "step $step: $name is not reported at the bound"
            [ "$peak" -le $((base + 80 * mib)) ] || fail "step $step: $name peaks $(((peak - base) / mib)) MiB above the start"
            ;;
        Plne)
            { [ "$entries" -eq 32767 ] && [[ $report == *"32767 řádků"* ]]; } || fail "step $step: Plne is not stopped at the line limit"
            [ "$peak" -le $((base + 16 * mib)) ] || fail "step $step: Plne peaks $(((peak - base) / mib)) MiB above the start"
            ;;
        Recenze)
            { [ "$entries" -eq 20000 ] && [ "$report" = - ]; } || fail "step $step: Recenze does not load"
            [ "$peak" -le $((base + 28 * mib)) ] || fail "step $step: Recenze peaks $(((peak - base) / mib)) MiB above the start"
            ;;
        Navody)
            { [ "$entries" -eq 1 ] && [ "$report" = - ]; } || fail "step $step: the 50 MB entry does not load"
            [ "$peak" -le $((base + 64 * mib)) ] || fail "step $step: Navody peaks $(((peak - base) / mib)) MiB above the start"
            ;;
        Programy)
            { [ "$entries" -eq 1 ] && [ "$report" = - ]; } || fail "step $step: the 60 MiB entry does not load"
            ;;
        Trainery)
            { [ "$entries" -eq 3 ] && [[ $report == *"nedostatek paměti. Položek načtených před chybou: 3."* ]]; } ||
                fail "step $step: Trainery is not reported as more than the memory allows"
            ;;
        drag)
            [ "$peak" -le $((before + 50000000 / 1024 + 8 * mib)) ] ||
                fail "step $step: the drag costs $(((peak - before) / mib)) MiB at its peak"
            [ "$rss" -le $((before + 2 * mib)) ] || fail "step $step: the drag leaves $(((rss - before) / mib)) MiB behind"
            ;;
        esac
        before=$rss
    done <<<"$1"
}

run_probe Story Dema Story Plne Story Update Story Recenze Story Navody drag Story
run_probe Story limit+100 Plne Story Programy Story limit+40 Trainery Story

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
