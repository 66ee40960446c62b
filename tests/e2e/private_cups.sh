# A CUPS server of the test's own, sourced by the tests that print through a real queue:
# its configuration, spool, logs and socket in a private folder, one cups-pdf queue that files
# each job as a PDF there. Nothing of the system's CUPS is used or changed.
#
#   cups_start QUEUE    starts it (or skips the test, code 77, saying why) and exports
#                       CUPS_SERVER, so that lp and lpstat talk to it
#   cups_wait_pdf N     waits for the queue's Nth PDF and prints its path
#   cups_stop           ends it (cups_start arranges that for the end of the test as well)
#
# cups-pdf reads its settings from /etc/cups only; cupsd runs in a mount namespace of its
# own where a private folder stands at /etc/cups, so its jobs go where the test says.

CUPS_DIR=""
CUPS_PID=""
CUPS_PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

cups_skip() {
    echo "SKIP: no private CUPS server: $*"
    exit 77
}

cups_stop() {
    if [ -n "$CUPS_PID" ]; then
        kill "$CUPS_PID" 2>/dev/null
        wait "$CUPS_PID" 2>/dev/null
        CUPS_PID=""
    fi
    if [ -n "$CUPS_DIR" ] && [ -d "$CUPS_DIR" ]; then
        rm -rf "$CUPS_DIR"
        CUPS_DIR=""
    fi
}

# What the server logged, for a failure message.
cups_log_tail() {
    [ -n "$CUPS_DIR" ] && tail -n "${1:-20}" "$CUPS_DIR/log/error_log" 2>/dev/null
}

cups_start() {
    local queue=${1:?usage: cups_start QUEUE} tool
    for tool in cupsd lpadmin lp lpstat unshare mount; do
        command -v "$tool" >/dev/null 2>&1 || PATH=$PATH:/usr/sbin:/sbin
        command -v "$tool" >/dev/null 2>&1 || cups_skip "$tool is not installed (Debian cups)"
    done
    [ -e /usr/lib/cups/backend/cups-pdf ] && [ -r "$CUPS_PPD" ] ||
        cups_skip "the cups-pdf backend is not installed (Debian printer-driver-cups-pdf)"
    [ -d /etc/cups ] || cups_skip "there is no /etc/cups to stand in for"

    CUPS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/cups.XXXXXX")
    trap cups_stop EXIT
    unshare --mount --propagation private mount --bind "$CUPS_DIR" /etc/cups 2>/dev/null ||
        cups_skip "no mount namespace with a folder of its own at /etc/cups may be made here (needs root)"
    # cupsd runs its filters as the user lp: the way down to the spool must be open to it
    chmod 755 "$CUPS_DIR"
    mkdir -p "$CUPS_DIR"/{etc/ppd,spool/tmp,cache,state,log,pdf,pdf-spool}
    cat >"$CUPS_DIR/etc/cups-files.conf" <<EOF
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/spool/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
ErrorLog $CUPS_DIR/log/error_log
AccessLog $CUPS_DIR/log/access_log
PageLog $CUPS_DIR/log/page_log
EOF
    cat >"$CUPS_DIR/etc/cupsd.conf" <<EOF
Listen $CUPS_DIR/cups.sock
LogLevel info
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
ErrorPolicy abort-job
EOF
    cat >"$CUPS_DIR/etc/cups-pdf.conf" <<EOF
Out $CUPS_DIR/pdf
AnonDirName $CUPS_DIR/pdf
Spool $CUPS_DIR/pdf-spool
Log $CUPS_DIR/log
Grp root
EOF
    # The namespace is private (no mount leaves it) and ends with cupsd.
    unshare --mount --propagation private sh -c \
        "mount --bind '$CUPS_DIR/etc' /etc/cups && exec cupsd -f -c /etc/cups/cupsd.conf -s /etc/cups/cups-files.conf" \
        >"$CUPS_DIR/log/cupsd.out" 2>&1 &
    CUPS_PID=$!
    export CUPS_SERVER=$CUPS_DIR/cups.sock
    local tries=0
    until lpstat -r 2>/dev/null | grep -q "is running"; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$CUPS_PID" 2>/dev/null; then
            cat "$CUPS_DIR/log/cupsd.out" >&2
            cups_log_tail >&2
            echo "FAIL: the private CUPS server did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
    # (lpadmin warns that drivers are deprecated; cups-pdf has only this one)
    lpadmin -p "$queue" -E -v cups-pdf:/ -P "$CUPS_PPD" 2>/dev/null || {
        cups_log_tail >&2
        echo "FAIL: the queue $queue could not be made" >&2
        exit 1
    }
    CUPS_OUT=$CUPS_DIR/pdf
}

# cups_wait_pdf N: the path of the Nth job's PDF, once cups-pdf has written it whole.
cups_wait_pdf() {
    local n=$1 deadline=$((SECONDS + ${E2E_TIMEOUT:-30})) file
    while :; do
        file=$(ls "$CUPS_OUT"/*job_"$n".pdf 2>/dev/null | head -1)
        # cups-pdf writes the file, then the job is done: wait for the queue to be idle
        if [ -n "$file" ] && ! lpstat -o 2>/dev/null | grep -q .; then
            echo "$file"
            return 0
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            cups_log_tail 30 >&2
            echo "FAIL: no PDF of job $n from the queue" >&2
            return 1
        fi
        sleep 0.1
    done
}
