#!/bin/bash
# One whole session of the built program, as a user has it. The program is
# copied into a folder of its own with a "Data" folder beside it, started on
# an X server of its own and driven with real X input (xdotool). Checks:
# - the window shows centred, 641 x 480, titled "KV - Databáze";
# - a category click shows the category's red selection bar and the list's
#   white background where the start picture was (screenshots);
# - text typed into the search box shows there and highlights the first
#   entry that begins with it, accents and case included;
# - a missing catalogue brings the error report, a window of its own, which
#   Return or Escape closes, and the program lives on;
# - "Konec" ends the program with status 0 within a second;
# - a trace of every file the session opens: nothing opened for writing in
#   the program's folder or the user's home, and nothing read in the
#   program's folder but the catalogues in Data and the program itself.
# A second, untraced session then ends on "Konec" too, so that builds with
# sanitizers also check what is left at exit (their leak check does not
# work under a tracer). A third one reads the window over the desktop's
# accessibility bus as a screen reader does, and counts what single, double
# and triple clicks start (its block at the end tells more).
#
#   session.sh <kvdatabaze>
#
# The X server (Xvfb) picks its display number itself, so that the test can
# run beside other tests with X servers of their own.

# Many functions below run only through check and await, out of shellcheck's sight.
# shellcheck disable=SC2317
set -u

exe=$1
work=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/kv-e2e.XXXXXX")")
app=$work/app
failures=0
pid=
xvfb=

export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
mkdir -p "$app/Data" "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

pass() { echo "PASS: $*"; }
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
finish() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null
    fi
    if [ -n "${a11y_bus:-}" ]; then
        kill "$a11y_bus"
        wait "$a11y_bus" 2>/dev/null
    fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb"
        wait "$xvfb" 2>/dev/null
    fi
    if [ "$failures" -eq 0 ]; then
        rm -rf "$work"
        echo "all checks passed"
        exit 0
    fi
    echo "$failures check(s) failed; screenshots, trace and program output kept in $work"
    exit 1
}
abort() {
    fail "$*"
    finish
}

# Runs the command until it succeeds, for at most $1 seconds.
await() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.2
    done
}

# --- The X server ------------------------------------------------------------

# -noreset: by default the server resets when its last client leaves, and a
# reset brings back the default (US) keyboard map. setxkbmap below is such a
# last client, as is every xdotool between two sessions of the program.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
await 20 [ -s "$work/display" ] || abort "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset XAUTHORITY
# A Czech keyboard: its letters with accents have keys of their own, which
# xdotool presses by their key names. (For a letter without a key, xdotool
# would remap a spare key on the fly and restore it right after; a client
# that reads the changed map late gets a wrong letter or none.)
keyboard_has() { xkbcomp "$DISPLAY" - 2>/dev/null | grep -qw "$1"; }
setxkbmap -layout cz || abort "cannot set a Czech keyboard layout"
{ keyboard_has scaron && keyboard_has iacute; } || abort "the Czech keyboard layout did not take"

# --- The program's folder -------------------------------------------------

cp "$exe" "$app/kvdatabaze" || abort "cannot copy the program"
# Every catalogue but Dema.dat, which stays missing.
printf 'Alfa Centauri\r\nBeta\r\nQuake\r\n\212\355len\341 j\355zda\r\nZ\r\n' >"$app/Data/Recenze.dat"
for name in Plne Update Trainery Programy Preview Navody Hardware Story; do
    printf 'Polo\236ka %s\r\n' "$name" >"$app/Data/$name.dat"
done

# --- Looking at the screen -----------------------------------------------

wid=
wx=0
wy=0

# The program's window, the only visible top-level window with its title.
windows() { xdotool search --onlyvisible --name '^KV - Datab' 2>/dev/null; }
find_window() {
    wid=$(windows | head -n 1)
    [ -n "$wid" ]
}
# "x y width height" of a window on the screen.
geometry() {
    xwininfo "$@" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

shots=0
shot() {
    shots=$((shots + 1))
    current=$work/$(printf '%02d' "$shots")-$1.png
    import -window root -silent "$current"
}
# RGB bytes of a rectangle of the last screenshot, window coordinates, as
# one number a line.
pixels() {
    stream -map rgb -storage-type char -extract "$3x$4+$((wx + $1))+$((wy + $2))" "$current" - 2>/dev/null |
        od -An -v -tu1 | tr -s ' ' '\n' | sed '/^$/d'
}
# Whether the pixel at x y is within tol of r g b in every channel (the
# pictures are JPEG).
colour_near() {
    pixels "$1" "$2" 1 1 | tr '\n' ' ' |
        awk -v r="$3" -v g="$4" -v b="$5" -v t="$6" \
            '{ exit !($1 - r <= t && r - $1 <= t && $2 - g <= t && g - $2 <= t && $3 - b <= t && b - $3 <= t) }'
}
# Percentage of white pixels, and the number of dark ones, in a rectangle.
white_share() {
    pixels "$@" | awk '{ c[n++ % 3] = $1 } n % 3 == 0 { all++; if (c[0] >= 240 && c[1] >= 240 && c[2] >= 240) w++ }
                       END { print int(100 * w / all) }'
}
dark_count() {
    pixels "$@" | awk '{ c[n++ % 3] = $1 } n % 3 == 0 && c[0] < 110 && c[1] < 110 && c[2] < 110 { d++ }
                       END { print d + 0 }'
}
# Runs of non-white pixels down one column: "top height" per run.
runs_down() {
    pixels "$1" "$2" 1 "$3" | awk -v y0="$2" '{ c[n++ % 3] = $1 }
        n % 3 == 0 { y = y0 + n / 3 - 1; on = !(c[0] >= 240 && c[1] >= 240 && c[2] >= 240)
                     if (on && !run) { top = y; run = 1 } if (!on && run) { print top, y - top; run = 0 } }'
}

# Places in the window, in pixels (twips / 15).
recenze_label=(172 274)
demoverze_label=(172 118)
konec_label=(544 26)
search_box=(472 71)
list_x=296
list_y=125
list_h=262
recenze_bar_top=(230 262) # two points of the selection bar, clear of the caption
recenze_bar_bottom=(230 279)
recenze_marker=(261 277)
row_column=$((list_x + 262)) # a list column that short entries leave white

click_at() {
    xdotool mousemove --sync $((wx + $1)) $((wy + $2)) click 1
}
recenze_marked() {
    shot recenze
    colour_near "${recenze_bar_top[@]}" 208 7 0 48 && colour_near "${recenze_bar_bottom[@]}" 208 7 0 48 &&
        colour_near "${recenze_marker[@]}" 208 7 0 64
}
list_filled() {
    # The bottom of the list is white, and the first row holds text.
    [ "$(white_share $((list_x + 4)) $((list_y + 180)) 280 70)" -ge 99 ] &&
        [ "$(dark_count $((list_x + 3)) $((list_y + 2)) 100 12)" -ge 10 ]
}
# The index of the highlighted row, from the one run of colour down the
# row column; the list's first row starts at its first white pixel.
highlighted_row() {
    local first runs
    first=$(runs_down "$row_column" "$list_y" 6 | awk 'NR == 1 { print $1 + $2 }')
    [ -n "$first" ] || return 1
    runs=$(runs_down "$row_column" "$first" $((list_y + list_h - 3 - first)))
    [ "$(printf '%s\n' "$runs" | sed '/^$/d' | wc -l)" -eq 1 ] || return 1
    local top height
    read -r top height <<<"$runs"
    echo $(((top - first) / height))
}
row_highlighted() {
    shot "$2"
    [ "$(highlighted_row)" = "$1" ]
}
report_shown() { [ "$(windows | wc -l)" -eq 2 ]; }
report_gone() { [ "$(windows | wc -l)" -eq 1 ]; }
program_ended() { ! kill -0 "$pid" 2>/dev/null; }
# Waits for the program's window and then for its first painted frame, the
# menu's tabs shown; sets wid and the window's place and size. $1 names the
# session, in what fails and in the screenshot.
window_shown() {
    await 60 find_window || abort "the window did not appear ($1 session)"
    read -r wx wy ww wh <<<"$(geometry -id "$wid")"
    await 20 eval "shot $1-start; colour_near 230 262 64 77 132 48" >/dev/null
}
# A click on "Konec", and the program's status; $1 begins the check's text.
# A program that does not end is ended: under strace, the traced program,
# since strace waits for it.
konec_ends_program() {
    click_at "${konec_label[@]}"
    await 30 program_ended || { pkill -P "$pid"; await 10 program_ended || kill -KILL "$pid"; }
    wait "$pid"
    local status=$?
    pid=
    check "$1: Konec ends the program with status 0 (status $status)" [ "$status" -eq 0 ]
}

# --- The traced session ----------------------------------------------------

(
    cd "$work" || exit 1
    # LeakSanitizer can't run under a tracer; the untraced session checks leaks.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    exec strace -f -y -qq -e trace=open,openat,creat -o "$work/files.log" "$app/kvdatabaze"
) >"$work/program.log" 2>&1 &
pid=$!

window_shown traced
read -r _ _ sw sh <<<"$(geometry -root)"
check "window is 641 x 480 (is ${ww} x ${wh})" [ "$ww" -eq 641 -a "$wh" -eq 480 ]
dx=$((2 * wx + ww - sw))
dy=$((2 * wy + wh - sh))
check "window is centred on the ${sw} x ${sh} screen (at $wx, $wy)" [ "${dx#-}" -le 2 -a "${dy#-}" -le 2 ]
check "window title" [ "$(xprop -id "$wid" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "KV - Databáze"' ]
shot start
check "start view: no list, the start picture fills its place" \
    [ "$(white_share $((list_x + 4)) $((list_y + 180)) 280 70)" -lt 50 ]
check "start view: no category is marked" eval '! colour_near 230 262 208 7 0 48'

click_at "${recenze_label[@]}"
check "a click on Recenze shows its red selection bar and marker" await 10 recenze_marked
check "the list view shows the list on its white background, with entries" list_filled
before_typing=$(dark_count 394 64 156 14)

click_at "${search_box[@]}"
xdotool type --delay 60 "qua"
check "typing \"qua\" highlights the third entry, Quake" await 10 row_highlighted 2 typed
check "the search box shows the typed text" \
    [ "$(dark_count 394 64 156 14)" -gt $((before_typing + 25)) ]
xdotool key --delay 60 BackSpace BackSpace BackSpace scaron iacute l
check "typing \"šíl\" highlights the fourth entry, Šílená jízda" await 10 row_highlighted 3 typed-accents

click_at "${demoverze_label[@]}"
if await 10 report_shown; then
    pass "a missing catalogue (Dema.dat) brings the error report"
    shot report
    report=$(windows | grep -vx "$wid" | head -n 1)
    check "the report belongs to the window" eval "xprop -id $report WM_TRANSIENT_FOR | grep -qi '$(printf '0x%x' "$wid")'"
    xdotool key Return
    check "Return closes the report" await 10 report_gone
else
    fail "a missing catalogue (Dema.dat) brings the error report"
fi
check "the program lives on after the report" kill -0 "$pid"
click_at "${demoverze_label[@]}"
if await 10 report_shown; then
    xdotool key Escape
    check "Escape closes the report" await 10 report_gone
else
    fail "the report comes again on a second click"
fi
click_at "${recenze_label[@]}"
check "after the reports, a click on Recenze loads it again" await 10 eval 'recenze_marked && list_filled'

started=$(date +%s%N)
click_at "${konec_label[@]}"
for _ in $(seq 250); do
    program_ended && break
    sleep 0.02
done
ended=$(date +%s%N)
wait "$pid"
status=$?
pid=
took=$(((ended - started) / 1000000))
check "Konec ends the program with status 0 (status $status)" [ "$status" -eq 0 ]
check "Konec ends the program within a second (${took} ms)" [ "$took" -le 1000 ]
check "the window is gone" eval '! find_window'

# --- What the traced session opened ---------------------------------------
# strace -f -y lines: "PID call(args) = result", where a successful open's
# result carries the opened file's real path ("= 7</path>"), and a call a
# thread left for a while shows as "<unfinished ...>" then "<... resumed>".

awk -v app="$app" -v home="$HOME" -v cwd="$work" '
function problem(what) { print "  " what ": " $0; bad++ }
{
    pid = $1
    if ($0 ~ /<unfinished \.\.\.>$/) { pending[pid] = $0; sub(/ <unfinished \.\.\.>$/, "", pending[pid]); next }
    if ($0 ~ /<\.\.\. [a-z]+ resumed>/) { line = $0; sub(/^.*resumed>/, "", line); $0 = pending[pid] line }
    if (!match($0, /^[0-9]+ +(open|openat|creat)\(/)) next
    call = $2; sub(/\(.*/, "", call)
    match($0, /"([^"\\]|\\.)*"/)
    path = substr($0, RSTART + 1, RLENGTH - 2)
    args = substr($0, RSTART + RLENGTH)
    if (path !~ /^\//) {
        base = cwd
        if (call == "openat" && match($0, /openat\([^,<]*<[^>]*>/)) { base = substr($0, RSTART, RLENGTH); sub(/^[^<]*</, "", base); sub(/>$/, "", base) }
        path = base "/" path
    }
    ok = args ~ /\) = [0-9]+/
    if (ok && match(args, /\) = [0-9]+<[^>]*>/)) { real = substr(args, RSTART, RLENGTH); sub(/^[^<]*</, "", real); sub(/>$/, "", real); path = real }
    gsub(/\/\/+/, "/", path)
    writing = call == "creat" || args ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|O_TMPFILE/
    mine = index(path "/", app "/") == 1
    if (writing && (mine || index(path "/", home "/") == 1)) problem("opened for writing")
    if (mine && ok && !writing) {
        rel = substr(path, length(app) + 2)
        if (rel ~ /^Data\/(Dema|Plne|Update|Trainery|Programy|Recenze|Preview|Navody|Hardware|Story)\.dat$/) catalogues[rel]++
        else if (rel != "kvdatabaze") problem("read in the program folder")
    }
    opens++
}
END {
    # A trace that saw nothing proves nothing.
    if (opens < 50 || !catalogues["Data/Recenze.dat"]) { print "  the trace holds " opens + 0 " opens and misses Recenze.dat"; bad++ }
    exit bad > 0
}' "$work/files.log" >"$work/files-problems.txt"
check "the session wrote nothing in its folder or home, and read there only its catalogues" [ $? -eq 0 ]
cat "$work/files-problems.txt"

# --- An untraced session ----------------------------------------------------

("$app/kvdatabaze" >"$work/program-untraced.log" 2>&1) &
pid=$!
window_shown second
click_at "${recenze_label[@]}"
check "second session: Recenze loads" await 10 eval 'recenze_marked && list_filled'
click_at "${search_box[@]}"
xdotool type --delay 60 "z"
check "second session: typing \"z\" highlights the last entry" await 10 row_highlighted 4 second-typed
konec_ends_program "second session"
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/program.log" "$work/program-untraced.log"; then
    fail "a sanitizer reported"
    grep -hE -A20 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/program.log" "$work/program-untraced.log"
fi

# --- Screen reader and double clicks ----------------------------------------
# A third session, traced, on the desktop's accessibility bus (AT-SPI) as a
# screen reader has it: a D-Bus session of its own where accessibility is
# switched on. screenreader.py reads the window over that bus as a screen
# reader does and presses its buttons there. The session also counts what
# single, double and triple clicks start: a recording xdg-open first on PATH
# counts the openers, the trace counts the reads of a catalogue.

e2e_dir=$(dirname "$(realpath "$0")")
a11y_bus=
mail_label=(520 405)
plne_label=(172 144)

reader() { /usr/bin/python3 "$e2e_dir/screenreader.py" "$@"; }
start_a11y_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/a11y-bus" >"$work/a11y-bus.log" 2>&1 &
    a11y_bus=$!
    await 10 [ -s "$work/a11y-bus" ] || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/a11y-bus")
    export DBUS_SESSION_BUS_ADDRESS
    # What a screen reader does when it starts; asking starts the bus too.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}
stop_a11y_bus() {
    kill "$a11y_bus"
    wait "$a11y_bus" 2>/dev/null
    a11y_bus=
    unset DBUS_SESSION_BUS_ADDRESS
    # The bus's address, which its launcher left on the X server.
    xprop -root -remove AT_SPI_BUS 2>/dev/null
}
# n clicks in a row, 80 ms apart: a double click is two of them. The pointer
# comes from the background, since a move onto the place where it already
# is would keep xdotool waiting for it.
clicks_at() {
    xdotool mousemove --sync $((wx + 20)) $((wy + 460)) mousemove --sync $((wx + $1)) $((wy + $2)) \
        click --repeat "$3" --delay 80 1
}
openers() { if [ -f "$work/openers.log" ]; then wc -l <"$work/openers.log"; else echo 0; fi; }
reads_of() { grep -c "openat(.*/Data/$1\.dat\"" "$work/a11y-files.log"; }
# Clicks n times in a row on a place and prints what that started: openers
# or reads of a catalogue. The count settles for a second first, beyond the
# double-click time, so that the next clicks stand apart.
started_by() {
    local n=$1 x=$2 y=$3 what=$4 before after
    before=$($what)
    clicks_at "$x" "$y" "$n"
    sleep 1
    after=$($what)
    echo $((after - before))
}
plne_reads() { reads_of Plne; }
# Single, double and triple clicks on a place: a double click starts what
# a single one does, once; the third click of a triple stands apart.
check_clicks() {
    local what=$1 x=$2 y=$3 counter=$4 single double triple
    single=$(started_by 1 "$x" "$y" "$counter")
    double=$(started_by 2 "$x" "$y" "$counter")
    triple=$(started_by 3 "$x" "$y" "$counter")
    echo "$what: $single by a single click, $double by a double click, $triple by a triple click"
    check "$what: one by a single click ($single)" [ "$single" -eq 1 ]
    check "$what: one by a double click ($double)" [ "$double" -eq 1 ]
    check "$what: two by a triple click, its third click apart ($triple)" [ "$triple" -eq 2 ]
}
# The shown top-level nodes of a tree dump that a screen reader could not
# name: an unnamed filler is what the window's captions used to be.
unnamed_nodes() { grep -E '^  [a-z ]+ ""' "$1" | grep -v 'not showing'; }

if start_a11y_bus; then
    mkdir -p "$work/bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/openers.log"\n' "$work" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    (
        cd "$work" || exit 1
        # No leak check under the tracer, as in the first session.
        asan=$(printenv ASAN_OPTIONS)
        exec env ASAN_OPTIONS="${asan:+$asan:}detect_leaks=0" PATH="$work/bin:$PATH" \
            strace -f -qq -e trace=openat -o "$work/a11y-files.log" "$app/kvdatabaze"
    ) >"$work/program-a11y.log" 2>&1 &
    pid=$!
    window_shown a11y

    reader tree >"$work/a11y-tree-start.txt"
    check "screen reader: the start view reads its menu, search box and mail link" \
        grep -qxF -e '  push button "       Recenze" [action Press]' "$work/a11y-tree-start.txt"
    check "screen reader: the search box is named, the mail link is a link" eval \
        "grep -qx '  text \"Hledaný text:\".*' '$work/a11y-tree-start.txt' &&
         grep -qx '  link \"[^\"]*@[^\"]*\" \[action Press\]' '$work/a11y-tree-start.txt'"
    check "screen reader: nothing shown goes unnamed" eval "! unnamed_nodes '$work/a11y-tree-start.txt'"

    # The mail link in the start view, then a category.
    check_clicks "openers started by the mail link" "${mail_label[@]}" openers
    check_clicks "reads of Plne.dat by the category Plné hry" "${plne_label[@]}" plne_reads

    check "screen reader: after a click on Plné hry, the count and the entry" \
        [ "$(reader read)" = "$(printf '%s\n' 'count: 1' 'list: Název:' 'entry: Položka Plne')" ]

    # Pressing over the bus does what a click does.
    reader press Recenze >"$work/a11y-press.txt"
    check "screen reader: Recenze is a push button with a press action" \
        grep -qxF 'pressed push button "       Recenze" (actions: Press)' "$work/a11y-press.txt"
    check "screen reader: pressing Recenze marks it" await 10 recenze_marked
    check "screen reader: pressing Recenze loads it: the count and the entries" \
        [ "$(reader read)" = "$(printf '%s\n' 'count: 5' 'list: Název:' 'entry: Alfa Centauri' 'entry: Beta' \
            'entry: Quake' 'entry: Šílená jízda' 'entry: Z')" ]
    click_at "${search_box[@]}"
    xdotool type --delay 60 "qua"
    check "screen reader: the entry the search makes current reads as selected" \
        await 10 eval "reader read | grep -x 'selected: Quake' >/dev/null"
    reader tree >"$work/a11y-tree-list.txt"

    web=$(sed -n 's/^  link "\([^"@]*\)".*/\1/p' "$work/a11y-tree-start.txt" | head -n 1)
    reader press Info >/dev/null
    before=$(openers)
    reader press "$web" >/dev/null
    sleep 1
    check "screen reader: pressing the web link ($web) starts one opener, for the web site" \
        [ "$(openers)" -eq $((before + 1)) -a "$(tail -n 1 "$work/openers.log")" = "http://$web" ]

    konec_ends_program "screen reader session"
    stop_a11y_bus
    echo "The accessible tree, shown nodes (start view; list view after a category):"
    grep -v 'not showing' "$work/a11y-tree-start.txt" | sed 's/^/  start: /'
    grep -v 'not showing' "$work/a11y-tree-list.txt" | sed 's/^/  list:  /'
else
    fail "the accessibility bus did not start"
fi

# --- A program folder whose name is not UTF-8 ----------------------------
# Old archives and legacy mounts give such names. The program, started
# through a link from another folder, must read the catalogues in Data
# beside the executable itself, under its name byte for byte, and nothing
# at /Data or anywhere else.

odd=$work/$(printf 'star\351 hry')
mkdir -p "$odd/Data" "$work/links"
cp "$exe" "$odd/kvdatabaze" || abort "cannot copy the program into the odd folder"
cp "$app/Data/Recenze.dat" "$odd/Data/"
ln -s "$odd/kvdatabaze" "$work/links/kvdatabaze"
# LeakSanitizer can't run under a tracer.
asan=$(printenv ASAN_OPTIONS)
ASAN_OPTIONS="${asan:+$asan:}detect_leaks=0" \
    strace -f -qq -e trace=open,openat -o "$work/odd-files.log" "$work/links/kvdatabaze" >"$work/program-odd.log" 2>&1 &
pid=$!
window_shown odd
click_at "${recenze_label[@]}"
check "odd folder: Recenze loads from Data beside the program" await 10 eval 'recenze_marked && list_filled'
check "odd folder: no error report" report_gone
konec_ends_program "odd folder"
# strace writes the byte 0351 as "\351".
check "odd folder: the catalogue was opened under the folder's own name" \
    grep -qF "\"$work/star\\351 hry/Data/Recenze.dat\"" "$work/odd-files.log"
# (A trace that is missing proves nothing.)
nothing_at_root() { [ -s "$work/odd-files.log" ] && ! grep -q '"/Data/' "$work/odd-files.log"; }
check "odd folder: nothing was looked for at /Data" nothing_at_root
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/program-odd.log"; then
    fail "a sanitizer reported (odd folder)"
    grep -hE -A20 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/program-odd.log"
fi

finish
