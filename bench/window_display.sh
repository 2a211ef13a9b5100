# Sourced by the window benchmarks: gives the game a display of its own. Starts a private
# Xvfb when one is installed (DISPLAY set, stopped on exit), else picks SDL's offscreen
# video driver. Needs $work, a scratch folder the caller removes.
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(cat "$work/display")"
  unset SDL_VIDEODRIVER
  echo "(a window on Xvfb $DISPLAY)"
else
  export SDL_VIDEODRIVER=offscreen
  echo "(no Xvfb: a window on SDL's offscreen video driver)"
fi
