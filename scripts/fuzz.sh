#!/usr/bin/env bash
# Fuzzes the inputs the game and the cloud service read from outside (fuzz/).
#
#   scripts/fuzz.sh TARGET MINUTES   fuzz one target that long; new inputs are kept in
#                                    build-fuzz/corpus/TARGET, findings written to
#                                    build-fuzz/findings/TARGET-*
#   scripts/fuzz.sh --smoke SECONDS  every target for SECONDS on its seeds, JOBS at a time (CI)
#   scripts/fuzz.sh --list           the targets
#
# The programs are built with clang's libFuzzer and the address and undefined-behaviour
# sanitizers in build-fuzz, with JOBS (default: every core) compilers at once. An input that
# runs longer than TIMEOUT seconds (default 10) is a finding, as a hang is. A finding prints
# the sanitizer's report and the input's file; `build-fuzz/fuzz/fuzz_TARGET FILE` runs that
# input again.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t targets < <(sed -n 's/^leapling_fuzz(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)

usage() {
  sed -n '2,14s/^# \{0,1\}//p' "$0" >&2
  exit 2
}

build() {
  if [ ! -f build-fuzz/build.ninja ]; then
    # Optimised lightly and with line tables only, as fuzzing builds usually are: a
    # third less compiling than -O2 -g, and the reports still name every line.
    local flags="-O1 -gline-tables-only -DNDEBUG" launcher=()
    if command -v ccache >/dev/null; then
      launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DLEAPLING_FUZZ=ON \
      -DLEAPLING_TESTS=OFF -DLEAPLING_BENCH=OFF -DLEAPLING_WERROR=ON >/dev/null
  fi
  cmake --build build-fuzz --target fuzz --parallel "${JOBS:-$(nproc)}"
}

# fuzz TARGET SECONDS CORPUS: runs one target on CORPUS (written to) and its seeds.
fuzz() {
  local target=$1 seconds=$2 corpus=$3
  mkdir -p "$corpus" build-fuzz/findings
  build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout="${TIMEOUT:-10}" \
    -print_final_stats=1 \
    -dict=fuzz/dict/"$target".dict -artifact_prefix=build-fuzz/findings/"$target"- \
    "$corpus" fuzz/corpus/"$target"
}

is_target() {
  local name
  for name in "${targets[@]}"; do
    [ "$name" = "$1" ] && return 0
  done
  return 1
}

[ $# -ge 1 ] || usage
case "$1" in
  --list)
    printf '%s\n' "${targets[@]}"
    ;;
  --smoke)
    [ $# -eq 2 ] && [[ $2 =~ ^[1-9][0-9]*$ ]] || usage
    build
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for target in "${targets[@]}"; do
      while [ "$(jobs -rp | wc -l)" -ge "${JOBS:-$(nproc)}" ]; do
        wait -n || true
      done
      {
        code=0
        fuzz "$target" "$2" "$scratch/$target" >"$scratch/$target.log" 2>&1 || code=$?
        echo "$code" >"$scratch/$target.rc"
      } &
    done
    wait
    failed=0
    for target in "${targets[@]}"; do
      if [ "$(cat "$scratch/$target.rc")" = 0 ]; then
        echo "fuzz: $target: $(grep -o 'stat::number_of_executed_units: [0-9]*' \
          "$scratch/$target.log" | grep -o '[0-9]*$') inputs, no finding"
      else
        echo "fuzz: $target found a fault:" >&2
        grep -v -E '^(#[0-9]+|INFO:|MERGE|Loaded|stat::)' "$scratch/$target.log" >&2 || true
        failed=1
      fi
    done
    exit $failed
    ;;
  *)
    [ $# -eq 2 ] && [[ $2 =~ ^[1-9][0-9]*$ ]] || usage
    if ! is_target "$1"; then
      echo "fuzz: no target '$1'; the targets are: ${targets[*]}" >&2
      exit 2
    fi
    build
    fuzz "$1" $(($2 * 60)) build-fuzz/corpus/"$1"
    ;;
esac
