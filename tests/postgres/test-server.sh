#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests: made with initdb in a new
# temporary folder and started on a free local port; stopped and removed at the
# end. Usage: test-server.sh start|stop|crash|restart STATE_FILE
# STATE_FILE (read by the tests) holds the port and the cluster's folder.
# The server runs as an unprivileged user: initdb refuses root, and CI runs as root.
set -euo pipefail

action=$1
state=$2
password=${3:-}
bin=/usr/lib/postgresql/15/bin

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  as_owner=(runuser -u nobody --)
fi

folder_of() { sed -n 's/^folder=//p' "$state"; }
port_of() { sed -n 's/^port=//p' "$state"; }

pg_ctl_run() {
  local folder=$1; shift
  "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 30 "$@"
}

start_on_free_port() {
  local folder=$1
  for _ in 1 2 3 4 5 6 7 8; do
    local port=$(( 20000 + RANDOM % 30000 ))
    if pg_ctl_run "$folder" -o "-p $port -k $folder -c listen_addresses=127.0.0.1 -c fsync=off \
-c synchronous_commit=off -c full_page_writes=off -c max_connections=60" start >/dev/null; then
      printf 'port=%s\nfolder=%s\n' "$port" "$folder" > "$state"
      return 0
    fi
  done
  echo "PostgreSQL test server did not start; see $folder/server.log" >&2
  return 1
}

case $action in
  start)
    if [ -f "$state" ] && [ -d "$(folder_of)" ]; then
      pg_ctl_run "$(folder_of)" stop -m immediate >/dev/null 2>&1 || true
      rm -rf "$(folder_of)"
    fi
    [ -x "$bin/initdb" ] || { echo "PostgreSQL is not installed ($bin/initdb); run scripts/install-deps.sh" >&2; exit 1; }
    folder=$(mktemp -d -t korvel-postgres.XXXXXX)
    chmod 0755 "$folder"
    [ ${#as_owner[@]} -eq 0 ] || chown nobody "$folder"
    auth=(--auth=trust)
    if [ -n "$password" ]; then
      printf '%s\n' "$password" > "$folder/password"
      [ ${#as_owner[@]} -eq 0 ] || chown nobody "$folder/password"
      auth=(--auth-local=trust --auth-host=scram-sha-256 --pwfile="$folder/password")
    fi
    "${as_owner[@]}" "$bin/initdb" -D "$folder/data" -U korvel "${auth[@]}" -E UTF8 --locale=C.UTF-8 \
      --lc-collate=C >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
    rm -f "$folder/password"
    start_on_free_port "$folder"
    ;;
  crash)
    # As a server whose power is cut: no clean shut-down.
    pg_ctl_run "$(folder_of)" stop -m immediate >/dev/null
    ;;
  restart)
    pg_ctl_run "$(folder_of)" -o "-p $(port_of) -k $(folder_of) -c listen_addresses=127.0.0.1 -c fsync=off" \
      start >/dev/null
    ;;
  cycle)
    # As an overnight restart: the server ends every connection and starts again.
    pg_ctl_run "$(folder_of)" -m fast -o "-p $(port_of) -k $(folder_of) -c listen_addresses=127.0.0.1 -c fsync=off" \
      restart >/dev/null
    ;;
  stop)
    [ -f "$state" ] || exit 0
    folder=$(folder_of)
    pg_ctl_run "$folder" stop -m fast >/dev/null 2>&1 || true
    rm -rf "$folder" "$state"
    ;;
  *)
    echo "usage: $0 start|stop|crash|restart|cycle STATE_FILE [PASSWORD]" >&2
    exit 2
    ;;
esac
