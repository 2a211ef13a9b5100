#!/usr/bin/env python3
"""Peak heap of a heaptrack recording, split into what the GL driver allocated and the rest.

Usage: heap_without_gl.py RECORDING.zst
Reads heaptrack_print's peak consumers (each an allocating place with the bytes it held at
the peak) and counts a place as the GL driver's when its code, or for code heaptrack could
not place the nearest caller it could, lies in Mesa's driver or the GL/EGL libraries.
"""
import re
import subprocess
import sys

DRIVER = re.compile(r"/(dri/|libgallium|libLLVM|libGLX|libEGL|libGL\.|libGLdispatch|libglapi)")
PEAK = re.compile(r"^([0-9.]+)([BKMG]) peak memory consumed over")
UNIT = {"B": 1, "K": 1e3, "M": 1e6, "G": 1e9}


def places(report):
    """Yields (bytes, [module, ...]) for each peak consumer, its own module first."""
    current = None
    for line in report.splitlines():
        match = PEAK.match(line)
        if match:
            if current:
                yield current
            current = (float(match.group(1)) * UNIT[match.group(2)], [])
        elif current and line.strip().startswith("in "):
            current[1].append(line.strip()[3:])
    if current:
        yield current


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    report = subprocess.run(
        ["heaptrack_print", "-f", sys.argv[1], "-p", "1", "-n", "1000000", "-s", "1",
         "-a", "0", "-T", "0", "-l", "0"],
        check=True, capture_output=True, text=True).stdout
    total = driver = 0.0
    for size, modules in places(report):
        total += size
        known = [m for m in modules if m != "??"]
        if known and DRIVER.search(known[0]):
            driver += size
    print(f"peak heap {total / 1e6:.1f} MB, of it GL driver {driver / 1e6:.1f} MB, "
          f"without the GL driver {(total - driver) / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
