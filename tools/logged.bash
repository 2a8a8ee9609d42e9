# Sourced by the scripts that build, install and test. `logged LOG "What it does" COMMAND...` runs
# the command with its output in the log and says in one line what it does; where the command
# fails, it shows the end of the log and names the log.
logged() {
    local log=$1 what=$2 status=0
    shift 2
    mkdir -p "$(dirname "$log")"
    echo "$what (log: $log)" >&2
    "$@" >"$log" 2>&1 || status=$?
    ((status)) || return 0
    # From the build's first failure on, or else the last lines.
    if grep -q '^FAILED: ' "$log"; then
        sed -n '/^FAILED: /,$p' "$log" >&2
    else
        tail -n 30 "$log" >&2
    fi
    echo "That failed: the whole output is in $log" >&2
    return "$status"
}
