# Sourced by the window benchmarks: a scratch folder in $work, removed on
# exit, and start_display, which starts a private Xvfb server (Mesa's
# software OpenGL) when Xvfb is installed, or keeps $DISPLAY. It sets
# window_note to say which, and returns 1 when there is no display at all.
# start_xvfb starts one more server with a screen of another size.
# Set work_prefix before sourcing to name the scratch folder.
work=$(mktemp -d "${TMPDIR:-/tmp}/${work_prefix:-peta-bench}.XXXXXX")
xvfb_pids=()

cleanup() {
    local pid
    for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb with one screen of SIZE (WIDTHxHEIGHTxDEPTH) and sets
# xvfb_display to it (":N"). The server picks a free display number itself
# and writes it once it accepts clients (-displayfd), so two benchmarks at
# once never measure on one server. Returns 1 when it does not start.
start_xvfb() {
    local size=$1 file
    file=$(mktemp "$work/display.XXXXXX")
    Xvfb -displayfd 5 -screen 0 "$size" -nolisten tcp 5>"$file" >/dev/null 2>&1 &
    xvfb_pids+=("$!")
    for _ in $(seq 100); do
        [ -s "$file" ] && break
        sleep 0.1
    done
    [ -s "$file" ] || return 1
    xvfb_display=":$(head -n1 "$file")"
}

start_display() {
    if command -v Xvfb >/dev/null 2>&1; then
        if ! start_xvfb 1280x1200x24; then
            window_note="Xvfb did not start: window figures left out"
            return 1
        fi
        export DISPLAY=$xvfb_display
        window_note="window figures under Xvfb (Mesa software OpenGL)"
        return 0
    fi
    if [ -n "${DISPLAY:-}" ]; then
        window_note="Xvfb is not installed: window figures on the current display $DISPLAY"
        return 0
    fi
    window_note="Xvfb is not installed and no display is set: window figures left out"
    return 1
}
