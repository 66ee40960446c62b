#!/usr/bin/env bash
# A script that sets E2E_EXTRA_ENV keeps what its caller put there (the sanitizer build's
# options, for one): each assignment names the old value too. Prints every one that does not.
dir=${1:-$(dirname "$0")}
self=$(basename "$0")
bad=$(grep -HnE '(^|[^A-Za-z0-9_])E2E_EXTRA_ENV=' "$dir"/*.sh | grep -v "/$self:" |
    grep -vE 'E2E_EXTRA_ENV=[^#]*\$\{?E2E_EXTRA_ENV')
if [ -n "$bad" ]; then
    echo "E2E_EXTRA_ENV replaced instead of added to:"
    echo "$bad"
    exit 1
fi
exit 0
