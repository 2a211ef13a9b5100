#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the game. When no cloud
# service answers at the game's address (assets/content.json, or --cloud URL) and that
# address is on this machine, a local leapling-cloud is started first, with its data in the
# user's data directory, and stopped when the game exits. Arguments are passed on to the
# game (try --help); with --offline no service is started.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEAPLING_TESTS=OFF \
  -DLEAPLING_BENCH=OFF >/dev/null
cmake --build build-release --parallel "$(nproc)" --target leapling leapling-cloud

address=$(sed -n 's/.*"serviceAddress": *"\([^"]*\)".*/\1/p' assets/content.json)
offline=0
previous=""
for argument in "$@"; do
  [ "$previous" = "--cloud" ] && address=$argument
  [ "$argument" = "--offline" ] && offline=1
  previous=$argument
done

# "http://host:port" into its host and port.
hostport=${address#*://}
hostport=${hostport%/}
case $hostport in
  \[*\]:*) host=${hostport%]:*}; host=${host#[}; port=${hostport##*]:} ;;
  \[*\]) host=${hostport#[}; host=${host%]}; port="" ;;
  *:*) host=${hostport%:*}; port=${hostport##*:} ;;
  *) host=$hostport; port="" ;;
esac
if [ -z "$port" ]; then
  case $address in https://*) port=443 ;; *) port=80 ;; esac
fi

# True when a leapling-cloud answers its health check at host:port within 3 seconds.
answers() {
  timeout 3 bash -c '
    { exec 3<>"/dev/tcp/$1/$2"; } 2>/dev/null || exit 1
    printf "GET /v1/health HTTP/1.0\r\nHost: %s\r\n\r\n" "$1" >&3
    reply=$(cat <&3)
    [[ $reply == *"\"service\":\"leapling-cloud\""* ]]
  ' _ "$host" "$port"
}

service=""
stop_service() {
  if [ -n "$service" ] && kill -0 "$service" 2>/dev/null; then
    kill -TERM "$service" 2>/dev/null || true
    wait "$service" 2>/dev/null || true
    echo "run: stopped the local cloud service"
  fi
}
trap stop_service EXIT
trap 'exit 130' INT TERM

if [ "$offline" = 0 ] && [[ $address == http://* ]] && ! answers; then
  case $host in
    127.*|localhost|::1)
      data="${XDG_DATA_HOME:-$HOME/.local/share}/leapling-cloud"
      mkdir -p "$data"
      listen=$host
      [[ $host == *:* ]] && listen="[$host]"
      build-release/server/leapling-cloud serve --listen "$listen:$port" --data-dir "$data" \
        >>"$data/serve.log" 2>&1 &
      service=$!
      for _ in $(seq 1 100); do
        answers && break
        kill -0 "$service" 2>/dev/null || break
        sleep 0.1
      done
      if answers; then
        echo "run: started a local cloud service at $address (data and log in $data)"
      else
        echo "run: the local cloud service did not start (see $data/serve.log); playing offline" >&2
        stop_service
        service=""
      fi
      ;;
    *)
      echo "run: no cloud service answers at $address; the game plays offline" >&2
      ;;
  esac
fi

build-release/leapling "$@"
