# What check_extra_env.sh must refuse: the caller's words are lost.
E2E_EXTRA_ENV="COMSPEC=/bin/sh"
# and what it lets pass
E2E_EXTRA_ENV="${E2E_EXTRA_ENV:-} ZAK_PRINTER=x"
