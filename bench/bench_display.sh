# Sourced by the window benchmarks: a scratch folder in $work, removed on
# exit, and start_display, which starts a private Xvfb server (Mesa's
# software OpenGL) when Xvfb is installed, or keeps $DISPLAY. It sets
# window_note to say which, and returns 1 when there is no display at all.
# Set work_prefix before sourcing to name the scratch folder.
work=$(mktemp -d "${TMPDIR:-/tmp}/${work_prefix:-peta-bench}.XXXXXX")
xvfb_pid=

cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_display() {
    if command -v Xvfb >/dev/null 2>&1; then
        local n
        for n in $(seq 90 119); do
            [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
        done
        Xvfb ":$n" -screen 0 1280x1200x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
        export DISPLAY=":$n"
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
