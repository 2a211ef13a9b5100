#!/usr/bin/env python3
"""Writes Leapling's whole art set as SVG files, plus assets/art/manifest.json.

Usage: python3 scripts/make-art.py [OUT_DIR]

Output (all under assets/art/, or under OUT_DIR when given):
  ui/<name>.svg      one picture per interface sprite name, named as the menus look them up
                     (three offer pictures say "sale" in their file names; the manifest pairs
                     every exact name with its file)
  world/<name>.svg   the run's sprites (characters, platforms, pickups, hazards, backdrops, effects)
  manifest.json      every file with its folder, reference size and (UI) 9-slice border
  LICENSE

Standard library only. The output is deterministic: running the script twice leaves the tree
unchanged. Before writing anything it checks the interface name list; afterwards it parses every
file it wrote and checks the root element and the viewBox. It exits non-zero on any failure.
"""

import json
import math
import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "assets", "art")

OL = "#3a2e5c"  # the soft plum outline every shape shares
FONT = "DejaVu Sans"
UI_CANVAS = [1080, 1920]
PIXELS_PER_UNIT = 100

# (light, base, dark) per colour family
FAM = {
    "blue": ("#a3e6ff", "#3fb4f0", "#1e76c0"),
    "sky": ("#d2f3ff", "#7fd3fa", "#3d9fd6"),
    "green": ("#c6f47e", "#6cc934", "#3b8a1f"),
    "yellow": ("#fff3a0", "#ffcb3d", "#df8f16"),
    "coral": ("#ffb3aa", "#ff6b6b", "#c6414e"),
    "purple": ("#dcbcff", "#a46bf5", "#6a3fc2"),
    "orange": ("#ffd29b", "#ff9d3c", "#d0650f"),
    "pink": ("#ffcbe7", "#ff7ac0", "#c9488e"),
    "grey": ("#f0f2f7", "#b9bdcc", "#7b8095"),
    "cyan": ("#cbfdff", "#42e0f0", "#1592b5"),
    "gold": ("#fff2a8", "#ffc83d", "#d68c0e"),
    "silver": ("#ffffff", "#d3d9e4", "#8791a6"),
    "bronze": ("#f8c99c", "#d08a4c", "#87501f"),
    "brown": ("#dcab76", "#a96c3c", "#6a3f1f"),
    "cream": ("#fffdf7", "#fff0d4", "#e4c493"),
    "ice": ("#ffffff", "#e3f4ff", "#9cc6e6"),
    "navy": ("#6c72ba", "#434a8c", "#2a2e5e"),
    "teal": ("#a8f5df", "#2fcfa6", "#16876c"),
    "red": ("#ff9a8f", "#f24b4b", "#b12a3a"),
}


# ----------------------------------------------------------------------------- SVG basics

def n(v):
    """Number text: at most two decimals, no trailing zeros, never '-0'."""
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == 0:
        return "0"
    s = f"{r:.2f}".rstrip("0").rstrip(".")
    return s


def el(tag, _text=None, **a):
    attrs = "".join(
        f' {k.rstrip("_").replace("_", "-")}="{n(v)}"' for k, v in a.items() if v is not None
    )
    if _text is None:
        return f"<{tag}{attrs}/>"
    return f"<{tag}{attrs}>{_text}</{tag}>"


def pts(seq):
    return " ".join(f"{n(x)},{n(y)}" for x, y in seq)


def mpath(seq, close=True):
    s = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in seq)
    return s + (" Z" if close else "")


class Doc:
    """One SVG picture: a body of elements and shared gradient/clip definitions."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body, self.ids = [], [], {}

    def add(self, *parts):
        self.body.extend(p for p in parts if p)
        return self

    def _def(self, key, make):
        if key not in self.ids:
            gid = f"g{len(self.ids)}"
            self.defs.append(make(gid))
            self.ids[key] = gid
        return f"url(#{self.ids[key]})"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            o, c = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=o, stop_color=c, stop_opacity=op))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        key = ("l", tuple(tuple(s) for s in stops), x1, y1, x2, y2)
        return self._def(key, lambda gid: el(
            "linearGradient", self._stops(stops), id=gid, x1=x1, y1=y1, x2=x2, y2=y2))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        key = ("r", tuple(tuple(s) for s in stops), cx, cy, r, fx, fy)
        return self._def(key, lambda gid: el(
            "radialGradient", self._stops(stops), id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy))

    def clip(self, shape):
        key = ("c", shape)
        ref = self._def(key, lambda gid: el("clipPath", shape, id=gid))
        return ref

    def svg(self):
        d = el("defs", "".join(self.defs)) if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">{d}{"".join(self.body)}</svg>\n')


def rect(x, y, w, h, r=0, **a):
    return el("rect", x=x, y=y, width=w, height=h, rx=(r if r else None), **a)


def circ(cx, cy, r, **a):
    return el("circle", cx=cx, cy=cy, r=r, **a)


def ell(cx, cy, rx, ry, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)


def path(d, **a):
    return el("path", d=d, **a)


def poly(seq, **a):
    return el("polygon", points=pts(seq), **a)


def group(parts, **a):
    return el("g", "".join(parts), **a)


def rrpath(x, y, w, h, tl, tr, br, bl):
    """Rounded rectangle with its own radius per corner."""
    return (f"M{n(x + tl)},{n(y)} H{n(x + w - tr)} Q{n(x + w)},{n(y)} {n(x + w)},{n(y + tr)} "
            f"V{n(y + h - br)} Q{n(x + w)},{n(y + h)} {n(x + w - br)},{n(y + h)} "
            f"H{n(x + bl)} Q{n(x)},{n(y + h)} {n(x)},{n(y + h - bl)} "
            f"V{n(y + tl)} Q{n(x)},{n(y)} {n(x + tl)},{n(y)} Z")


def star_pts(cx, cy, R, r, k=5, rot=-90.0):
    out = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        rr = R if i % 2 == 0 else r
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def vgrad(d, fam, flip=False):
    L, B, _ = FAM[fam]
    return d.lin([(0, B), (1, L)] if flip else [(0, L), (1, B)])


class Rng:
    """Small fixed-seed generator so scattered details land in the same place every run."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def next(self):
        self.s = (1103515245 * self.s + 12345) & 0x7FFFFFFF
        return self.s / 0x7FFFFFFF

    def uni(self, a, b):
        return a + (b - a) * self.next()


# ----------------------------------------------------------------------------- glyphs
# A glyph is a list of simple items drawn twice: first fattened in the outline colour, then in
# its fill. The shapes thus share one clean outer outline and no inner seams.
#   ("line", d, width)          stroked path
#   ("path", d) / ("poly", pts) / ("rect", x, y, w, h, r) / ("circ", cx, cy, r) / ("ell", ...)
# An optional trailing dict sets {"fill": ...} for that item's fill pass.

def glyph(d, items, sw, fill="#ffffff", outline=OL):
    for pass_no in (0, 1):
        for it in items:
            opts = it[-1] if isinstance(it[-1], dict) else {}
            core = it[:-1] if opts else it
            kind = core[0]
            col = outline if pass_no == 0 else opts.get("fill", fill)
            extra = 2 * sw if pass_no == 0 else 0
            if kind == "line":
                d.add(path(core[1], fill="none", stroke=col, stroke_width=core[2] + extra,
                           stroke_linecap="round", stroke_linejoin="round"))
                continue
            st = dict(fill=col)
            if extra:
                st.update(stroke=col, stroke_width=extra, stroke_linejoin="round")
            if kind == "path":
                d.add(path(core[1], **st))
            elif kind == "poly":
                d.add(poly(core[1], **st))
            elif kind == "rect":
                d.add(rect(*core[1:6], **st))
            elif kind == "circ":
                d.add(circ(*core[1:4], **st))
            elif kind == "ell":
                d.add(ell(*core[1:5], **st))


def label(d, cx, cy, text, size, fill="#ffffff", outline=OL, sw=None, anchor="middle",
          max_w=None, rotate=None):
    """Bold outlined text centred vertically on cy."""
    if max_w:
        size = min(size, max_w / (0.72 * max(len(text), 1)))
    sw = size * 0.2 if sw is None else sw
    base = dict(x=cx, y=cy + size * 0.36, font_family=FONT, font_weight="bold",
                font_size=size, text_anchor=anchor)
    if rotate is not None:
        base["transform"] = f"rotate({n(rotate)} {n(cx)} {n(cy)})"
    t = escape(text)
    if sw:
        d.add(el("text", t, **base, fill=outline, stroke=outline, stroke_width=sw,
                 stroke_linejoin="round"))
    d.add(el("text", t, **base, fill=fill))


# ----------------------------------------------------------------------------- buttons & panels

def pill(d, x, y, w, h, fam, r=None, sw=6):
    """Rounded button: darker bottom lip, gradient face, light top highlight."""
    L, B, D = FAM[fam]
    r = h / 2 if r is None else r
    lip = h * 0.13
    d.add(rect(x, y, w, h, r, fill=D, stroke=OL, stroke_width=sw))
    fh = h - lip - sw / 2
    d.add(rect(x + sw / 2, y + sw / 2, w - sw, fh, min(r - sw / 2, fh / 2), fill=vgrad(d, fam)))
    hx = x + min(r, w / 4) * 0.6 + sw
    d.add(rect(hx, y + h * 0.11, w - 2 * (hx - x), fh * 0.28, fh * 0.14, fill="#ffffff",
               opacity=0.45))


def roundbtn(d, cx, cy, r, fam, sw=6):
    L, B, D = FAM[fam]
    lip = r * 0.12
    d.add(circ(cx, cy, r, fill=D, stroke=OL, stroke_width=sw))
    d.add(circ(cx, cy - lip / 2, r - sw / 2 - lip / 2, fill=vgrad(d, fam)))
    d.add(ell(cx, cy - r * 0.52, r * 0.52, r * 0.2, fill="#ffffff", opacity=0.4))


def panel(d, x, y, w, h, fam="cream", head=None, head_h=0, r=48, sw=8, inner=True):
    """Popup body with a soft drop lip, an optional coloured header band and an inner rim."""
    L, B, D = FAM[fam]
    lip = 14
    bx, by, bw, bh = x + sw / 2, y + sw / 2, w - sw, h - sw - lip
    d.add(rect(bx, by + lip, bw, bh, r, fill=OL, opacity=0.35))
    d.add(rect(bx, by, bw, bh, r, fill=d.lin([(0, L), (1, B)]), stroke=OL, stroke_width=sw))
    if head:
        HL, HB, HD = FAM[head]
        d.add(path(rrpath(bx + sw / 2, by + sw / 2, bw - sw, head_h, r - sw / 2, r - sw / 2, 0, 0),
                   fill=d.lin([(0, HL), (0.6, HB), (1, HD)])))
        d.add(rect(bx + sw / 2, by + head_h, bw - sw, sw * 0.8, fill=OL, opacity=0.5))
        d.add(rect(bx + r, by + head_h * 0.14, bw - 2 * r, head_h * 0.2, head_h * 0.1,
                   fill="#ffffff", opacity=0.35))
    if inner:
        top = by + (head_h + sw if head else 0) + 12
        d.add(rect(bx + 14, top, bw - 28, by + bh - 14 - top, max(r - 14, 8), fill="none",
                   stroke="#ffffff", stroke_width=4, opacity=0.6))


def panel_border(r=48, head_h=0, sw=8):
    side = r + sw + 8
    return {"left": side, "top": (head_h + sw + 20) if head_h else side, "right": side,
            "bottom": side + 14}


def card(d, x, y, w, h, fam, r=32, sw=6, glow=None):
    L, B, D = FAM[fam]
    if glow:
        d.add(rect(x + sw / 2 - 1, y + sw / 2 - 1, w - sw + 2, h - sw + 2, r + 2, fill="none",
                   stroke=glow, stroke_width=sw * 3, opacity=0.5))
    d.add(rect(x + sw / 2, y + sw / 2 + 8, w - sw, h - sw - 8, r, fill=D))
    d.add(rect(x + sw / 2, y + sw / 2, w - sw, h - sw - 8, r, fill=d.lin([(0, L), (1, B)]),
               stroke=OL, stroke_width=sw))
    d.add(rect(x + r * 0.7, y + sw + 8, w - 1.4 * r, max(10, h * 0.06), 8, fill="#ffffff",
               opacity=0.45))


# ----------------------------------------------------------------------------- icons
# Every icon takes a centre and a nominal box size s.

def isw(s):
    return max(2.5, s * 0.045)


def coin(d, cx, cy, r):
    L, B, D = FAM["gold"]
    sw = max(2.5, r * 0.11)
    d.add(circ(cx, cy, r, fill=D, stroke=OL, stroke_width=sw))
    d.add(circ(cx, cy - r * 0.08, r * 0.84, fill=d.lin([(0, L), (1, B)])))
    d.add(circ(cx, cy - r * 0.08, r * 0.6, fill="none", stroke=D, stroke_width=r * 0.08,
               opacity=0.6))
    d.add(poly(star_pts(cx, cy - r * 0.08, r * 0.38, r * 0.17), fill="#ffe27a", stroke=D,
               stroke_width=r * 0.06, stroke_linejoin="round"))
    d.add(ell(cx - r * 0.35, cy - r * 0.45, r * 0.18, r * 0.1, fill="#ffffff", opacity=0.7,
              transform=f"rotate(-35 {n(cx - r * 0.35)} {n(cy - r * 0.45)})"))


def coin_side(d, cx, cy, rx, ry):
    """A coin lying flat, seen from the side, for stacks."""
    L, B, D = FAM["gold"]
    sw = max(2.5, rx * 0.08)
    th = ry * 0.7
    d.add(path(f"M{n(cx - rx)},{n(cy)} V{n(cy + th)} A{n(rx)},{n(ry)} 0 0 0 {n(cx + rx)},{n(cy + th)} "
               f"V{n(cy)} Z", fill=D, stroke=OL, stroke_width=sw, stroke_linejoin="round"))
    d.add(ell(cx, cy, rx, ry, fill=d.lin([(0, L), (1, B)]), stroke=OL, stroke_width=sw))
    d.add(ell(cx, cy, rx * 0.62, ry * 0.6, fill="none", stroke=D, stroke_width=rx * 0.07,
              opacity=0.6))


def coin_stack(d, cx, cy, s, count):
    rx, ry = s * 0.3, s * 0.11
    for i in range(count):
        coin_side(d, cx, cy + s * 0.3 - i * ry * 1.25, rx, ry)


def gem(d, cx, cy, s, fam="cyan"):
    L, B, D = FAM[fam]
    sw = isw(s)
    y0, y1, y2 = cy - 0.36 * s, cy - 0.1 * s, cy + 0.44 * s
    tl, tr = (cx - 0.28 * s, y0), (cx + 0.28 * s, y0)
    lft, rgt, bot = (cx - 0.48 * s, y1), (cx + 0.48 * s, y1), (cx, y2)
    d.add(poly([tl, tr, rgt, bot, lft], fill=B, stroke=OL, stroke_width=sw * 1.4,
               stroke_linejoin="round"))
    d.add(poly([tl, tr, rgt, lft], fill=L))
    d.add(poly([(cx - 0.12 * s, y0), (cx + 0.12 * s, y0), (cx + 0.2 * s, y1), (cx - 0.2 * s, y1)],
               fill="#ffffff", opacity=0.7))
    d.add(poly([lft, (cx - 0.2 * s, y1), bot], fill=D, opacity=0.55))
    d.add(poly([(cx + 0.2 * s, y1), rgt, bot], fill=L, opacity=0.8))
    d.add(path(mpath([lft, rgt], close=False), stroke=D, stroke_width=sw * 0.5, opacity=0.6))
    d.add(circ(cx - 0.3 * s, y1 - 0.03 * s, 0.04 * s, fill="#ffffff"))


def heart_d():
    return ("M0,0.8 C-0.3,0.55 -1,0.15 -1,-0.3 C-1,-0.7 -0.62,-0.92 -0.36,-0.92 "
            "C-0.16,-0.92 0,-0.78 0,-0.56 C0,-0.78 0.16,-0.92 0.36,-0.92 "
            "C0.62,-0.92 1,-0.7 1,-0.3 C1,0.15 0.3,0.55 0,0.8 Z")


def norm(dstr, cx, cy, k, **a):
    """A path drawn in unit coordinates, moved to (cx, cy) and scaled by k."""
    if "stroke_width" in a:
        a["stroke_width"] = a["stroke_width"] / k
    return path(dstr, transform=f"translate({n(cx)} {n(cy)}) scale({k:.3f})", **a)


def heart(d, cx, cy, s, fam="red"):
    L, B, D = FAM[fam]
    k = s * 0.48
    d.add(norm(heart_d(), cx, cy + s * 0.03, k, fill=d.lin([(0, L), (0.5, B), (1, D)]),
               stroke=OL, stroke_width=isw(s) * 1.3, stroke_linejoin="round"))
    d.add(ell(cx - s * 0.22, cy - s * 0.2, s * 0.1, s * 0.06, fill="#ffffff", opacity=0.75,
              transform=f"rotate(-35 {n(cx - s * 0.22)} {n(cy - s * 0.2)})"))


def shield_d():
    return ("M0,-1 C0.4,-0.72 0.72,-0.78 0.9,-0.78 C0.96,0.1 0.62,0.72 0,1 "
            "C-0.62,0.72 -0.96,0.1 -0.9,-0.78 C-0.72,-0.78 -0.4,-0.72 0,-1 Z")


def shield(d, cx, cy, s, fam="blue"):
    L, B, D = FAM[fam]
    k = s * 0.46
    d.add(norm(shield_d(), cx, cy, k, fill=D, stroke=OL, stroke_width=isw(s) * 1.3,
               stroke_linejoin="round"))
    d.add(norm(shield_d(), cx, cy - s * 0.02, k * 0.78, fill=d.lin([(0, L), (1, B)])))
    d.add(poly(star_pts(cx, cy - s * 0.02, s * 0.2, s * 0.09), fill="#ffffff", stroke=OL,
               stroke_width=isw(s) * 0.7, stroke_linejoin="round"))


def big_star(d, cx, cy, s, fam="gold"):
    L, B, D = FAM[fam]
    sw = isw(s)
    d.add(poly(star_pts(cx, cy + s * 0.03, s * 0.48, s * 0.22), fill=d.lin([(0, L), (1, D)]),
               stroke=OL, stroke_width=sw * 1.3, stroke_linejoin="round"))
    d.add(poly(star_pts(cx, cy + s * 0.03, s * 0.3, s * 0.14), fill="#ffffff", opacity=0.35))


def sparkle(d, cx, cy, r, fill="#ffffff", opacity=1.0):
    d.add(path(f"M{n(cx)},{n(cy - r)} Q{n(cx)},{n(cy)} {n(cx + r)},{n(cy)} Q{n(cx)},{n(cy)} "
               f"{n(cx)},{n(cy + r)} Q{n(cx)},{n(cy)} {n(cx - r)},{n(cy)} Q{n(cx)},{n(cy)} "
               f"{n(cx)},{n(cy - r)} Z", fill=fill, opacity=opacity))


def parabola_icon(d, cx, cy, s, dot="#ffffff"):
    """Dotted jump arc from a ball on the left to an arrow head landing on the right."""
    sw = isw(s)
    x0, x1 = cx - 0.4 * s, cx + 0.4 * s
    base, hgt = cy + 0.24 * s, 0.5 * s

    def at(t):
        return x0 + (x1 - x0) * t, base - 4 * hgt * t * (1 - t)
    for i in range(7):
        x, y = at(0.14 + i * 0.11)
        d.add(circ(x, y, s * 0.055, fill=dot, stroke=OL, stroke_width=sw))
    tx, ty = at(1.0)
    ux, uy = (x1 - x0), 4 * hgt
    m = math.hypot(ux, uy)
    ux, uy = ux / m, uy / m
    px, py = -uy, ux
    L, Wd = 0.2 * s, 0.12 * s
    glyph(d, [("poly", [(tx, ty), (tx - ux * L + px * Wd, ty - uy * L + py * Wd),
                        (tx - ux * L - px * Wd, ty - uy * L - py * Wd)])], sw, fill="#ffe14d")
    d.add(circ(x0, base, 0.1 * s, fill="#ff6b6b", stroke=OL, stroke_width=sw * 1.2))
    d.add(circ(x0 - 0.03 * s, base - 0.03 * s, 0.03 * s, fill="#ffffff", opacity=0.8))


def gear(d, cx, cy, s, fill="#ffffff", hole=None):
    R, r, ptsl = 0.47 * s, 0.35 * s, []
    for i in range(8):
        a = i * 45
        for da, rr in ((-17, r), (-10, R), (10, R), (17, r)):
            t = math.radians(a + da)
            ptsl.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    sw = isw(s)
    d.add(poly(ptsl, fill=fill, stroke=OL, stroke_width=sw * 1.6, stroke_linejoin="round"))
    d.add(circ(cx, cy, 0.15 * s, fill=hole or FAM["blue"][2], stroke=OL, stroke_width=sw * 1.2))


def bag(d, cx, cy, s, fill="#ffffff", mark="#ff9d3c"):
    sw = isw(s)
    glyph(d, [("line", f"M{n(cx - 0.18 * s)},{n(cy - 0.12 * s)} C{n(cx - 0.18 * s)},{n(cy - 0.5 * s)} "
                       f"{n(cx + 0.18 * s)},{n(cy - 0.5 * s)} {n(cx + 0.18 * s)},{n(cy - 0.12 * s)}",
               0.07 * s),
              ("path", rrpath(cx - 0.4 * s, cy - 0.2 * s, 0.8 * s, 0.64 * s, 0.08 * s, 0.08 * s,
                              0.16 * s, 0.16 * s))], sw, fill=fill)
    d.add(poly(star_pts(cx, cy + 0.13 * s, 0.16 * s, 0.075 * s), fill=mark, stroke=OL,
               stroke_width=sw * 0.8, stroke_linejoin="round"))


def home_icon(d, cx, cy, s, fill="#ffffff", door=None):
    sw = isw(s)
    glyph(d, [("poly", [(cx, cy - 0.44 * s), (cx + 0.46 * s, cy - 0.02 * s),
                        (cx - 0.46 * s, cy - 0.02 * s)]),
              ("rect", cx - 0.3 * s, cy - 0.1 * s, 0.6 * s, 0.5 * s, 0.05 * s),
              ("rect", cx + 0.14 * s, cy - 0.4 * s, 0.12 * s, 0.22 * s, 0.02 * s)], sw, fill=fill)
    d.add(rect(cx - 0.09 * s, cy + 0.12 * s, 0.18 * s, 0.28 * s, 0.06 * s, fill=door or OL))


def pause_icon(d, cx, cy, s):
    glyph(d, [("rect", cx - 0.28 * s, cy - 0.34 * s, 0.2 * s, 0.68 * s, 0.07 * s),
              ("rect", cx + 0.08 * s, cy - 0.34 * s, 0.2 * s, 0.68 * s, 0.07 * s)], isw(s))


def play_icon(d, cx, cy, s, fill="#ffffff"):
    glyph(d, [("poly", [(cx - 0.24 * s, cy - 0.36 * s), (cx + 0.36 * s, cy),
                        (cx - 0.24 * s, cy + 0.36 * s)])], isw(s) * 1.3, fill=fill)


def cross_icon(d, cx, cy, s, fill="#ffffff"):
    a = 0.27 * s
    glyph(d, [("line", f"M{n(cx - a)},{n(cy - a)} L{n(cx + a)},{n(cy + a)} "
                       f"M{n(cx + a)},{n(cy - a)} L{n(cx - a)},{n(cy + a)}", 0.17 * s)],
          isw(s), fill=fill)


def tick_icon(d, cx, cy, s, fill="#ffffff"):
    glyph(d, [("line", f"M{n(cx - 0.3 * s)},{n(cy + 0.02 * s)} L{n(cx - 0.08 * s)},{n(cy + 0.24 * s)} "
                       f"L{n(cx + 0.32 * s)},{n(cy - 0.24 * s)}", 0.16 * s)], isw(s), fill=fill)


def plus_icon(d, cx, cy, s, fill="#ffffff"):
    a = 0.3 * s
    glyph(d, [("line", f"M{n(cx - a)},{n(cy)} L{n(cx + a)},{n(cy)} M{n(cx)},{n(cy - a)} "
                       f"L{n(cx)},{n(cy + a)}", 0.17 * s)], isw(s), fill=fill)


def arrow_icon(d, cx, cy, s, direction=1, fill="#ffffff"):
    k = direction
    glyph(d, [("line", f"M{n(cx - 0.3 * s * k)},{n(cy)} L{n(cx + 0.26 * s * k)},{n(cy)} "
                       f"M{n(cx + 0.04 * s * k)},{n(cy - 0.26 * s)} L{n(cx + 0.3 * s * k)},{n(cy)} "
                       f"L{n(cx + 0.04 * s * k)},{n(cy + 0.26 * s)}", 0.15 * s)], isw(s), fill=fill)


def restart_icon(d, cx, cy, s, fill="#ffffff"):
    r = 0.3 * s
    a0, a1 = math.radians(-50), math.radians(230)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    hx, hy = p0
    glyph(d, [("line", f"M{n(p1[0])},{n(p1[1])} A{n(r)},{n(r)} 0 1 0 {n(hx)},{n(hy)}", 0.13 * s),
              ("poly", [(hx - 0.2 * s, hy - 0.06 * s), (hx + 0.12 * s, hy - 0.16 * s),
                        (hx + 0.08 * s, hy + 0.16 * s)])], isw(s), fill=fill)


def lock_icon(d, cx, cy, s):
    sw = isw(s)
    L, B, D = FAM["gold"]
    glyph(d, [("line", f"M{n(cx - 0.22 * s)},{n(cy)} V{n(cy - 0.15 * s)} "
                       f"A{n(0.22 * s)},{n(0.22 * s)} 0 0 1 {n(cx + 0.22 * s)},{n(cy - 0.15 * s)} "
                       f"V{n(cy)}", 0.1 * s)], sw, fill="#c9cfdc")
    d.add(rect(cx - 0.36 * s, cy - 0.06 * s, 0.72 * s, 0.52 * s, 0.1 * s,
               fill=d.lin([(0, L), (1, B)]), stroke=OL, stroke_width=sw * 1.4))
    d.add(rect(cx - 0.3 * s, cy - 0.01 * s, 0.6 * s, 0.08 * s, 0.04 * s, fill="#ffffff",
               opacity=0.5))
    d.add(circ(cx, cy + 0.15 * s, 0.07 * s, fill=OL))
    d.add(rect(cx - 0.03 * s, cy + 0.15 * s, 0.06 * s, 0.16 * s, 0.03 * s, fill=OL))


def info_icon(d, cx, cy, s):
    glyph(d, [("circ", cx, cy - 0.26 * s, 0.09 * s),
              ("rect", cx - 0.08 * s, cy - 0.1 * s, 0.16 * s, 0.44 * s, 0.06 * s)], isw(s))


def timer_icon(d, cx, cy, s, fam="blue"):
    sw = isw(s)
    L, B, D = FAM[fam]
    d.add(rect(cx - 0.08 * s, cy - 0.48 * s, 0.16 * s, 0.14 * s, 0.04 * s, fill=B, stroke=OL,
               stroke_width=sw))
    d.add(rect(cx + 0.26 * s, cy - 0.36 * s, 0.1 * s, 0.14 * s, 0.03 * s, fill=B, stroke=OL,
               stroke_width=sw, transform=f"rotate(40 {n(cx + 0.31 * s)} {n(cy - 0.29 * s)})"))
    d.add(circ(cx, cy + 0.04 * s, 0.4 * s, fill=d.lin([(0, L), (1, B)]), stroke=OL,
               stroke_width=sw * 1.3))
    d.add(circ(cx, cy + 0.04 * s, 0.3 * s, fill="#ffffff", stroke=OL, stroke_width=sw * 0.7))
    d.add(path(f"M{n(cx)},{n(cy + 0.04 * s)} V{n(cy - 0.18 * s)} M{n(cx)},{n(cy + 0.04 * s)} "
               f"L{n(cx + 0.14 * s)},{n(cy + 0.12 * s)}", stroke=OL, stroke_width=sw * 1.2,
               stroke_linecap="round", fill="none"))
    d.add(circ(cx, cy + 0.04 * s, 0.04 * s, fill="#ff6b6b"))


def podium_icon(d, cx, cy, s):
    sw = isw(s)
    blocks = [(-0.33, 0.05, "silver", "2"), (0.0, -0.12, "gold", "1"), (0.33, 0.14, "bronze", "3")]
    for dx, top, fam, num in blocks:
        L, B, D = FAM[fam]
        x = cx + dx * s - 0.165 * s
        d.add(rect(x, cy + top * s, 0.33 * s, (0.42 - top) * s, 0.04 * s,
                   fill=d.lin([(0, L), (1, B)]), stroke=OL, stroke_width=sw))
        label(d, x + 0.165 * s, cy + (top + 0.13) * s, num, 0.18 * s, fill=D, outline=OL, sw=0)
    d.add(poly(star_pts(cx, cy - 0.3 * s, 0.15 * s, 0.07 * s), fill="#ffe14d", stroke=OL,
               stroke_width=sw, stroke_linejoin="round"))


def camera_icon(d, cx, cy, s, fill="#ffffff", mark="#ff6b6b"):
    sw = isw(s)
    glyph(d, [("rect", cx - 0.44 * s, cy - 0.24 * s, 0.58 * s, 0.48 * s, 0.1 * s),
              ("poly", [(cx + 0.12 * s, cy - 0.06 * s), (cx + 0.44 * s, cy - 0.24 * s),
                        (cx + 0.44 * s, cy + 0.24 * s), (cx + 0.12 * s, cy + 0.06 * s)])],
          sw, fill=fill)
    d.add(poly([(cx - 0.22 * s, cy - 0.12 * s), (cx - 0.02 * s, cy), (cx - 0.22 * s, cy + 0.12 * s)],
               fill=mark, stroke=mark, stroke_width=sw, stroke_linejoin="round"))


def bolt_icon(d, cx, cy, s, fill="#ffe14d"):
    p = [(0.12, -0.5), (-0.3, 0.08), (-0.02, 0.08), (-0.14, 0.5), (0.32, -0.12), (0.04, -0.12)]
    glyph(d, [("poly", [(cx + x * s, cy + y * s) for x, y in p])], isw(s) * 1.2, fill=fill)


def crown_icon(d, cx, cy, s):
    sw = isw(s)
    L, B, D = FAM["gold"]
    p = [(-0.42, 0.28), (-0.46, -0.22), (-0.2, 0.02), (0, -0.34), (0.2, 0.02), (0.46, -0.22),
         (0.42, 0.28)]
    d.add(poly([(cx + x * s, cy + y * s) for x, y in p], fill=d.lin([(0, L), (1, B)]), stroke=OL,
               stroke_width=sw * 1.3, stroke_linejoin="round"))
    d.add(rect(cx - 0.42 * s, cy + 0.2 * s, 0.84 * s, 0.14 * s, 0.04 * s, fill=D, stroke=OL,
               stroke_width=sw))
    for x, y in ((-0.46, -0.22), (0, -0.34), (0.46, -0.22)):
        d.add(circ(cx + x * s, cy + y * s, 0.06 * s, fill="#ff6b6b", stroke=OL, stroke_width=sw * 0.7))
    d.add(circ(cx, cy + 0.06 * s, 0.07 * s, fill="#42e0f0", stroke=OL, stroke_width=sw * 0.7))


def infinity_icon(d, cx, cy, s, fill="#ffffff"):
    a, b = 0.42 * s, 0.24 * s
    dd = (f"M{n(cx)},{n(cy)} C{n(cx + 0.14 * s)},{n(cy - b)} {n(cx + a)},{n(cy - b)} {n(cx + a)},{n(cy)} "
          f"C{n(cx + a)},{n(cy + b)} {n(cx + 0.14 * s)},{n(cy + b)} {n(cx)},{n(cy)} "
          f"C{n(cx - 0.14 * s)},{n(cy - b)} {n(cx - a)},{n(cy - b)} {n(cx - a)},{n(cy)} "
          f"C{n(cx - a)},{n(cy + b)} {n(cx - 0.14 * s)},{n(cy + b)} {n(cx)},{n(cy)} Z")
    glyph(d, [("line", dd, 0.12 * s)], isw(s), fill=fill)


def flag_icon(d, cx, cy, s):
    sw = isw(s)
    d.add(path(f"M{n(cx - 0.28 * s)},{n(cy + 0.44 * s)} V{n(cy - 0.42 * s)}", stroke=OL,
               stroke_width=0.1 * s + 2 * sw, stroke_linecap="round"))
    d.add(path(f"M{n(cx - 0.28 * s)},{n(cy + 0.44 * s)} V{n(cy - 0.42 * s)}", stroke="#ffffff",
               stroke_width=0.1 * s, stroke_linecap="round"))
    fx, fy, fw, fh = cx - 0.22 * s, cy - 0.42 * s, 0.56 * s, 0.38 * s
    d.add(path(f"M{n(fx)},{n(fy)} Q{n(fx + fw / 2)},{n(fy - 0.08 * s)} {n(fx + fw)},{n(fy)} "
               f"V{n(fy + fh)} Q{n(fx + fw / 2)},{n(fy + fh - 0.08 * s)} {n(fx)},{n(fy + fh)} Z",
               fill="#ff6b6b", stroke=OL, stroke_width=sw * 1.2, stroke_linejoin="round"))
    for i in range(2):
        for j in range(3):
            if (i + j) % 2 == 0:
                d.add(rect(fx + j * fw / 3, fy + i * fh / 2 + 0.02 * s, fw / 3, fh / 2 - 0.04 * s,
                           fill="#ffffff", opacity=0.85))


def hand_icon(d, cx, cy, s):
    """A white cartoon glove pointing up with its index finger, tilted a little, blue cuff."""
    sw = isw(s)
    inner = Doc(0, 0)
    inner.ids, inner.defs = d.ids, d.defs
    items = [("rect", cx - 0.2 * s, cy - 0.5 * s, 0.18 * s, 0.62 * s, 0.09 * s),   # index finger
             ("rect", cx - 0.24 * s, cy - 0.06 * s, 0.52 * s, 0.44 * s, 0.16 * s),  # palm
             ("rect", cx - 0.04 * s, cy - 0.12 * s, 0.3 * s, 0.15 * s, 0.07 * s),   # curled fingers
             ("rect", cx - 0.02 * s, cy + 0.02 * s, 0.31 * s, 0.14 * s, 0.07 * s),
             ("rect", cx, cy + 0.15 * s, 0.28 * s, 0.13 * s, 0.065 * s),
             ("rect", cx - 0.2 * s, cy + 0.36 * s, 0.44 * s, 0.16 * s, 0.05 * s,
              {"fill": FAM["blue"][1]})]
    glyph(inner, items, sw)
    # the thumb lies across the front of the palm
    glyph(inner, [("rect", cx - 0.3 * s, cy + 0.04 * s, 0.34 * s, 0.14 * s, 0.07 * s)], sw)
    for y in (cy + 0.03 * s, cy + 0.16 * s):
        inner.add(path(f"M{n(cx + 0.08 * s)},{n(y)} h{n(0.14 * s)}", stroke=OL, stroke_width=sw,
                       stroke_linecap="round", opacity=0.5))
    inner.add(path(f"M{n(cx - 0.16 * s)},{n(cy - 0.3 * s)} v{n(0.08 * s)}", stroke="#d3d9e4",
                   stroke_width=sw * 1.5, stroke_linecap="round"))
    d.add(group(inner.body, transform=f"rotate(-12 {n(cx)} {n(cy)})"))


def clipboard_icon(d, cx, cy, s):
    sw = isw(s)
    L, B, D = FAM["brown"]
    d.add(rect(cx - 0.36 * s, cy - 0.4 * s, 0.72 * s, 0.86 * s, 0.08 * s, fill=B, stroke=OL,
               stroke_width=sw * 1.3))
    d.add(rect(cx - 0.28 * s, cy - 0.3 * s, 0.56 * s, 0.7 * s, 0.04 * s, fill="#ffffff"))
    d.add(rect(cx - 0.16 * s, cy - 0.48 * s, 0.32 * s, 0.16 * s, 0.05 * s, fill="#c9cfdc",
               stroke=OL, stroke_width=sw))
    for i in range(3):
        y = cy - 0.15 * s + i * 0.2 * s
        d.add(path(f"M{n(cx - 0.2 * s)},{n(y)} l{n(0.05 * s)},{n(0.05 * s)} l{n(0.08 * s)},{n(-0.09 * s)}",
                   stroke="#6cc934", stroke_width=sw * 1.2, fill="none", stroke_linecap="round",
                   stroke_linejoin="round"))
        d.add(rect(cx - 0.02 * s, y - 0.02 * s, 0.22 * s, 0.05 * s, 0.02 * s, fill="#c9cfdc"))


def noads_icon(d, cx, cy, s):
    sw = isw(s)
    d.add(rect(cx - 0.34 * s, cy - 0.22 * s, 0.68 * s, 0.44 * s, 0.1 * s, fill="#ffffff",
               stroke=OL, stroke_width=sw * 1.3))
    label(d, cx, cy, "AD", 0.3 * s, fill=OL, sw=0)
    d.add(circ(cx, cy, 0.44 * s, fill="none", stroke=OL, stroke_width=0.1 * s + 2 * sw))
    d.add(circ(cx, cy, 0.44 * s, fill="none", stroke="#ff6b6b", stroke_width=0.1 * s))
    d.add(path(f"M{n(cx - 0.31 * s)},{n(cy - 0.31 * s)} L{n(cx + 0.31 * s)},{n(cy + 0.31 * s)}",
               stroke=OL, stroke_width=0.1 * s + 2 * sw, stroke_linecap="round"))
    d.add(path(f"M{n(cx - 0.31 * s)},{n(cy - 0.31 * s)} L{n(cx + 0.31 * s)},{n(cy + 0.31 * s)}",
               stroke="#ff6b6b", stroke_width=0.1 * s, stroke_linecap="round"))


def gift(d, cx, cy, s, fam, ribbon):
    sw = isw(s)
    L, B, D = FAM[fam]
    RL, RB, RD = FAM[ribbon]
    # bow
    for k in (-1, 1):
        d.add(ell(cx + k * 0.15 * s, cy - 0.3 * s, 0.16 * s, 0.1 * s, fill=RB, stroke=OL,
                  stroke_width=sw, transform=f"rotate({-k * 25} {n(cx + k * 0.15 * s)} {n(cy - 0.3 * s)})"))
    d.add(rect(cx - 0.36 * s, cy - 0.06 * s, 0.72 * s, 0.52 * s, 0.06 * s,
               fill=d.lin([(0, B), (1, D)]), stroke=OL, stroke_width=sw * 1.3))
    d.add(rect(cx - 0.44 * s, cy - 0.24 * s, 0.88 * s, 0.2 * s, 0.06 * s,
               fill=d.lin([(0, L), (1, B)]), stroke=OL, stroke_width=sw * 1.3))
    d.add(rect(cx - 0.08 * s, cy - 0.24 * s, 0.16 * s, 0.7 * s, fill=RB, stroke=OL, stroke_width=sw))
    d.add(rect(cx - 0.04 * s, cy - 0.2 * s, 0.05 * s, 0.62 * s, fill=RL, opacity=0.8))
    d.add(circ(cx, cy - 0.27 * s, 0.07 * s, fill=RB, stroke=OL, stroke_width=sw))
    d.add(rect(cx - 0.38 * s, cy - 0.21 * s, 0.22 * s, 0.05 * s, 0.02 * s, fill="#ffffff",
               opacity=0.5))


def medal(d, cx, cy, s, fam):
    sw = isw(s)
    L, B, D = FAM[fam]
    for k, col in ((-1, "#3fb4f0"), (1, "#ff6b6b")):
        p = [(cx + k * 0.34 * s, cy - 0.5 * s), (cx + k * 0.1 * s, cy - 0.5 * s),
             (cx - k * 0.1 * s, cy - 0.02 * s), (cx + k * 0.14 * s, cy - 0.02 * s)]
        d.add(poly(p, fill=col, stroke=OL, stroke_width=sw, stroke_linejoin="round"))
    d.add(circ(cx, cy + 0.16 * s, 0.32 * s, fill=D, stroke=OL, stroke_width=sw * 1.3))
    d.add(circ(cx, cy + 0.14 * s, 0.27 * s, fill=d.lin([(0, L), (1, B)])))
    d.add(circ(cx, cy + 0.14 * s, 0.2 * s, fill="none", stroke=D, stroke_width=sw * 0.8, opacity=0.7))
    d.add(poly(star_pts(cx, cy + 0.15 * s, 0.15 * s, 0.07 * s), fill="#ffffff", stroke=D,
               stroke_width=sw * 0.6, stroke_linejoin="round", opacity=0.9))


def chest(d, cx, cy, s, fam="brown", band="gold", content=None):
    """Treasure chest; content None (closed), 'coins' or 'gems' (open, spilling over)."""
    sw = isw(s)
    L, B, D = FAM[fam]
    BL, BB, BD = FAM[band]
    x0, w = cx - 0.46 * s, 0.92 * s
    if content:
        # lid opened backwards
        d.add(path(rrpath(x0 + 0.04 * s, cy - 0.5 * s, w - 0.08 * s, 0.3 * s, 0.14 * s, 0.14 * s,
                          0.02 * s, 0.02 * s), fill=D, stroke=OL, stroke_width=sw * 1.3))
        d.add(rect(x0 + 0.1 * s, cy - 0.44 * s, w - 0.2 * s, 0.2 * s, 0.06 * s, fill=OL, opacity=0.5))
        if content == "coins":
            for i, (dx, dy) in enumerate(((-0.26, -0.1), (0.26, -0.1), (-0.1, -0.2), (0.12, -0.18),
                                          (0.0, -0.06))):
                coin(d, cx + dx * s, cy + dy * s, 0.15 * s)
        else:
            for dx, dy, f in ((-0.24, -0.12, "cyan"), (0.24, -0.12, "purple"), (0.0, -0.2, "cyan"),
                              (-0.08, -0.04, "pink"), (0.12, -0.04, "cyan")):
                gem(d, cx + dx * s, cy + dy * s, 0.26 * s, f)
        top = cy - 0.05 * s
    else:
        top = cy - 0.05 * s
        d.add(path(rrpath(x0, cy - 0.36 * s, w, 0.34 * s, 0.2 * s, 0.2 * s, 0, 0),
                   fill=d.lin([(0, L), (1, B)]), stroke=OL, stroke_width=sw * 1.3))
        for k in (-1, 1):
            d.add(rect(cx + k * 0.28 * s - 0.05 * s, cy - 0.35 * s, 0.1 * s, 0.32 * s,
                       fill=BB, stroke=OL, stroke_width=sw * 0.8))
    d.add(rect(x0, top, w, 0.46 * s, 0.05 * s, fill=d.lin([(0, B), (1, D)]), stroke=OL,
               stroke_width=sw * 1.3))
    d.add(rect(x0 + 0.02 * s, top + 0.04 * s, w - 0.04 * s, 0.05 * s, fill="#ffffff", opacity=0.25))
    for k in (-1, 1):
        d.add(rect(cx + k * 0.28 * s - 0.05 * s, top, 0.1 * s, 0.46 * s, fill=BB, stroke=OL,
                   stroke_width=sw * 0.8))
    d.add(rect(cx - 0.09 * s, top - 0.05 * s, 0.18 * s, 0.2 * s, 0.04 * s,
               fill=d.lin([(0, BL), (1, BB)]), stroke=OL, stroke_width=sw))
    d.add(circ(cx, top + 0.04 * s, 0.03 * s, fill=OL))


def sack(d, cx, cy, s, content="coins"):
    sw = isw(s)
    L, B, D = FAM["brown"] if content == "coins" else FAM["purple"]
    body = (f"M{n(cx - 0.16 * s)},{n(cy - 0.24 * s)} C{n(cx - 0.5 * s)},{n(cy - 0.05 * s)} "
            f"{n(cx - 0.5 * s)},{n(cy + 0.46 * s)} {n(cx)},{n(cy + 0.46 * s)} "
            f"C{n(cx + 0.5 * s)},{n(cy + 0.46 * s)} {n(cx + 0.5 * s)},{n(cy - 0.05 * s)} "
            f"{n(cx + 0.16 * s)},{n(cy - 0.24 * s)} Z")
    d.add(path(body, fill=d.lin([(0, L), (1, B)]), stroke=OL, stroke_width=sw * 1.3,
               stroke_linejoin="round"))
    # mouth of the sack with the goods peeking out
    if content == "coins":
        coin(d, cx - 0.08 * s, cy - 0.3 * s, 0.12 * s)
        coin(d, cx + 0.1 * s, cy - 0.33 * s, 0.12 * s)
    else:
        gem(d, cx - 0.07 * s, cy - 0.32 * s, 0.2 * s, "cyan")
        gem(d, cx + 0.11 * s, cy - 0.34 * s, 0.18 * s, "pink")
    d.add(path(f"M{n(cx - 0.22 * s)},{n(cy - 0.2 * s)} Q{n(cx)},{n(cy - 0.12 * s)} {n(cx + 0.22 * s)},"
               f"{n(cy - 0.2 * s)}", fill="none", stroke=FAM["yellow"][2], stroke_width=0.06 * s + 2 * sw,
               stroke_linecap="round"))
    d.add(path(f"M{n(cx - 0.22 * s)},{n(cy - 0.2 * s)} Q{n(cx)},{n(cy - 0.12 * s)} {n(cx + 0.22 * s)},"
               f"{n(cy - 0.2 * s)}", fill="none", stroke=FAM["yellow"][1], stroke_width=0.06 * s,
               stroke_linecap="round"))
    if content == "coins":
        coin(d, cx, cy + 0.16 * s, 0.17 * s)
    else:
        gem(d, cx, cy + 0.16 * s, 0.32 * s, "cyan")
    d.add(ell(cx - 0.24 * s, cy + 0.05 * s, 0.05 * s, 0.12 * s, fill="#ffffff", opacity=0.35))


def starburst(d, cx, cy, R, fam, k=16):
    L, B, D = FAM[fam]
    d.add(poly(star_pts(cx, cy, R, R * 0.84, k), fill=d.lin([(0, L), (1, D)]), stroke=OL,
               stroke_width=max(3, R * 0.05), stroke_linejoin="round"))
    d.add(circ(cx, cy, R * 0.7, fill="none", stroke="#ffffff", stroke_width=R * 0.04, opacity=0.6))


def gem_pile(d, cx, cy, s, count):
    if count == 1:
        gem(d, cx, cy, s * 0.8)
    elif count == 2:
        gem(d, cx - 0.18 * s, cy + 0.06 * s, s * 0.55, "purple")
        gem(d, cx + 0.16 * s, cy - 0.02 * s, s * 0.62)
    else:
        gem(d, cx - 0.24 * s, cy + 0.12 * s, s * 0.48, "purple")
        gem(d, cx + 0.24 * s, cy + 0.12 * s, s * 0.48, "pink")
        gem(d, cx, cy - 0.06 * s, s * 0.58)


def coin_pile(d, cx, cy, s, count):
    if count == 1:
        coin(d, cx, cy, s * 0.4)
    elif count == 2:
        coin(d, cx - 0.14 * s, cy + 0.06 * s, s * 0.3)
        coin(d, cx + 0.14 * s, cy - 0.06 * s, s * 0.3)
    else:
        coin_stack(d, cx - 0.16 * s, cy + 0.02 * s, s * 0.8, 3)
        coin(d, cx + 0.2 * s, cy + 0.12 * s, s * 0.24)


# ----------------------------------------------------------------------------- characters
# Nine round creatures. Index = character number in the game; UI names go by nickname.

CHARS = [
    # (light, base, dark, topping, body rx factor, body ry factor)
    ("#ff9a8f", "#f24b4b", "#b12a3a", "sprout", 1.0, 1.0),    # 0 red
    ("#ffd29b", "#ff9d3c", "#cc620f", "cat", 1.05, 0.95),     # 1 orange
    ("#fff3a0", "#ffd23f", "#d99414", "tuft", 0.95, 1.04),    # 2 yellow
    ("#c6f47e", "#6cc934", "#3b8a1f", "frog", 1.1, 0.9),      # 3 green
    ("#a3e6ff", "#3fb4f0", "#1e76c0", "bunny", 0.95, 1.0),    # 4 blue
    ("#dcbcff", "#a46bf5", "#6a3fc2", "horns", 1.0, 1.0),     # 5 purple
    ("#ffcbe7", "#ff7ac0", "#c9488e", "bow", 1.0, 0.98),      # 6 pink
    ("#a8f5df", "#2fcfa6", "#16876c", "antenna", 0.98, 1.02), # 7 teal
    ("#e6c09a", "#b57b4c", "#6f4424", "bear", 1.06, 0.96),    # 8 brown
]
UI_CHAR_NICKS = ["red", "3", "4", "5", "2", "6", "7", "8", "9"]


def character(d, cx, cy, size, i, mood="idle", shadow=False):
    """Draws character i centred at (cx, cy) inside a size x size box.

    mood: idle, happy, sad or jump.
    """
    L, B, D, top, fx, fy = CHARS[i]
    s = size
    sw = s * 0.035
    jump = mood == "jump"
    rx, ry = 0.4 * s * fx, 0.36 * s * fy
    by = cy + 0.06 * s
    if jump:
        rx, ry, by = rx * 0.92, ry * 1.05, cy + 0.08 * s
    if shadow:
        d.add(ell(cx, cy + 0.47 * s, 0.32 * s, 0.035 * s, fill=OL, opacity=0.25))
    body_fill = d.rad([(0, L), (0.55, B), (1, D)], cx=0.4, cy=0.3, r=0.8)
    topy = by - ry

    # toppings that sit behind the body
    if top == "cat":
        for k in (-1, 1):
            d.add(poly([(cx + k * 0.34 * s, topy + 0.14 * s), (cx + k * 0.3 * s, topy - 0.12 * s),
                        (cx + k * 0.1 * s, topy + 0.02 * s)], fill=B, stroke=OL, stroke_width=sw,
                       stroke_linejoin="round"))
            d.add(poly([(cx + k * 0.29 * s, topy + 0.08 * s), (cx + k * 0.28 * s, topy - 0.05 * s),
                        (cx + k * 0.17 * s, topy + 0.03 * s)], fill="#ffb3aa"))
    elif top == "bunny":
        for k in (-1, 1):
            ex, ey = cx + k * 0.14 * s, topy - 0.03 * s
            d.add(ell(ex, ey, 0.08 * s, 0.15 * s, fill=B, stroke=OL, stroke_width=sw,
                      transform=f"rotate({k * 12} {n(ex)} {n(ey)})"))
            d.add(ell(ex, ey + 0.02 * s, 0.035 * s, 0.1 * s, fill="#ffcbe7",
                      transform=f"rotate({k * 12} {n(ex)} {n(ey)})"))
    elif top == "bear":
        for k in (-1, 1):
            d.add(circ(cx + k * 0.27 * s, topy + 0.06 * s, 0.1 * s, fill=B, stroke=OL, stroke_width=sw))
            d.add(circ(cx + k * 0.27 * s, topy + 0.06 * s, 0.05 * s, fill=D))
    elif top == "frog":
        for k in (-1, 1):
            d.add(circ(cx + k * 0.17 * s, topy + 0.06 * s, 0.13 * s, fill=B, stroke=OL, stroke_width=sw))
    elif top == "horns":
        for k in (-1, 1):
            d.add(path(f"M{n(cx + k * 0.08 * s)},{n(topy + 0.08 * s)} Q{n(cx + k * 0.12 * s)},"
                       f"{n(topy - 0.1 * s)} {n(cx + k * 0.3 * s)},{n(topy - 0.13 * s)} "
                       f"Q{n(cx + k * 0.22 * s)},{n(topy - 0.02 * s)} {n(cx + k * 0.26 * s)},{n(topy + 0.14 * s)} Z",
                       fill="#fff0d4", stroke=OL, stroke_width=sw, stroke_linejoin="round"))
    elif top == "antenna":
        d.add(path(f"M{n(cx)},{n(topy + 0.02 * s)} Q{n(cx + 0.04 * s)},{n(topy - 0.08 * s)} "
                   f"{n(cx + 0.1 * s)},{n(topy - 0.13 * s)}", fill="none", stroke=OL,
                   stroke_width=sw * 1.6, stroke_linecap="round"))
        d.add(circ(cx + 0.1 * s, topy - 0.13 * s, 0.05 * s, fill="#ffd23f", stroke=OL, stroke_width=sw))

    # feet (tucked up when jumping) and little arms
    if not jump:
        for k in (-1, 1):
            d.add(ell(cx + k * 0.17 * s, by + ry - 0.01 * s, 0.11 * s, 0.06 * s, fill=D, stroke=OL,
                      stroke_width=sw))
    else:
        for k in (-1, 1):
            d.add(ell(cx + k * 0.13 * s, by + ry - 0.03 * s, 0.08 * s, 0.05 * s, fill=D, stroke=OL,
                      stroke_width=sw))
            ax, ay = cx + k * (rx - 0.01 * s), by - 0.12 * s
            d.add(ell(ax, ay, 0.05 * s, 0.1 * s, fill=B, stroke=OL, stroke_width=sw,
                      transform=f"rotate({k * 35} {n(ax)} {n(ay)})"))

    d.add(ell(cx, by, rx, ry, fill=body_fill, stroke=OL, stroke_width=sw * 1.2))
    d.add(ell(cx, by + ry * 0.45, rx * 0.6, ry * 0.42, fill="#ffffff", opacity=0.28))
    d.add(ell(cx - rx * 0.45, by - ry * 0.55, rx * 0.22, ry * 0.12, fill="#ffffff", opacity=0.55,
              transform=f"rotate(-30 {n(cx - rx * 0.45)} {n(by - ry * 0.55)})"))

    # toppings in front
    if top == "sprout":
        d.add(path(f"M{n(cx)},{n(topy + 0.01 * s)} V{n(topy - 0.08 * s)}", stroke=OL,
                   stroke_width=sw * 1.5, stroke_linecap="round"))
        for k in (-1, 1):
            lx, ly = cx + k * 0.07 * s, topy - 0.1 * s
            d.add(ell(lx, ly, 0.08 * s, 0.04 * s, fill="#6cc934", stroke=OL, stroke_width=sw,
                      transform=f"rotate({-k * 25} {n(lx)} {n(ly)})"))
    elif top == "tuft":
        for k in (-1, 0, 1):
            tx = cx + k * 0.05 * s
            d.add(path(f"M{n(cx)},{n(topy + 0.03 * s)} Q{n(tx + k * 0.03 * s)},{n(topy - 0.06 * s)} "
                       f"{n(tx + k * 0.06 * s)},{n(topy - 0.13 * s + abs(k) * 0.03 * s)}", fill="none",
                       stroke=D, stroke_width=sw * 1.6, stroke_linecap="round"))
    elif top == "bow":
        bx, byy = cx + 0.2 * s, topy + 0.06 * s
        for k in (-1, 1):
            d.add(poly([(bx, byy), (bx + k * 0.11 * s, byy - 0.07 * s), (bx + k * 0.11 * s, byy + 0.07 * s)],
                       fill="#ffd23f", stroke=OL, stroke_width=sw, stroke_linejoin="round"))
        d.add(circ(bx, byy, 0.035 * s, fill="#ffd23f", stroke=OL, stroke_width=sw))

    # face
    ey = by - 0.08 * s if top != "frog" else topy + 0.06 * s
    ex = 0.14 * s if top != "frog" else 0.17 * s
    for k in (-1, 1):
        d.add(ell(cx + k * 0.24 * s, by + 0.04 * s, 0.055 * s, 0.03 * s, fill="#ff7a9a", opacity=0.55))
    if mood == "happy":
        for k in (-1, 1):
            d.add(path(f"M{n(cx + k * ex - 0.06 * s)},{n(ey + 0.01 * s)} Q{n(cx + k * ex)},{n(ey - 0.07 * s)} "
                       f"{n(cx + k * ex + 0.06 * s)},{n(ey + 0.01 * s)}", fill="none", stroke=OL,
                       stroke_width=sw * 1.4, stroke_linecap="round"))
        d.add(path(f"M{n(cx - 0.13 * s)},{n(by + 0.02 * s)} Q{n(cx)},{n(by + 0.02 * s)} {n(cx + 0.13 * s)},"
                   f"{n(by + 0.02 * s)} Q{n(cx + 0.11 * s)},{n(by + 0.2 * s)} {n(cx)},{n(by + 0.2 * s)} "
                   f"Q{n(cx - 0.11 * s)},{n(by + 0.2 * s)} {n(cx - 0.13 * s)},{n(by + 0.02 * s)} Z",
                   fill=OL, stroke=OL, stroke_width=sw * 0.6, stroke_linejoin="round"))
        d.add(ell(cx, by + 0.15 * s, 0.06 * s, 0.035 * s, fill="#ff7a9a"))
        return
    look = 0.015 * s if mood != "sad" else 0
    drop = 0.02 * s if mood == "sad" else 0
    for k in (-1, 1):
        d.add(ell(cx + k * ex, ey, 0.07 * s, 0.085 * s, fill="#ffffff", stroke=OL, stroke_width=sw))
        d.add(circ(cx + k * ex + look, ey + 0.01 * s + drop, 0.045 * s, fill=OL))
        d.add(circ(cx + k * ex + look + 0.015 * s, ey - 0.012 * s + drop, 0.016 * s, fill="#ffffff"))
    if mood == "sad":
        for k in (-1, 1):
            d.add(path(f"M{n(cx + k * (ex + 0.07 * s))},{n(ey - 0.1 * s)} L{n(cx + k * (ex - 0.05 * s))},"
                       f"{n(ey - 0.13 * s)}", stroke=OL, stroke_width=sw * 1.3, stroke_linecap="round"))
        d.add(path(f"M{n(cx - 0.08 * s)},{n(by + 0.12 * s)} Q{n(cx)},{n(by + 0.04 * s)} "
                   f"{n(cx + 0.08 * s)},{n(by + 0.12 * s)}", fill="none", stroke=OL,
                   stroke_width=sw * 1.4, stroke_linecap="round"))
        tx, ty = cx - ex - 0.04 * s, ey + 0.1 * s
        d.add(path(f"M{n(tx)},{n(ty)} Q{n(tx + 0.04 * s)},{n(ty + 0.07 * s)} {n(tx)},{n(ty + 0.08 * s)} "
                   f"Q{n(tx - 0.04 * s)},{n(ty + 0.07 * s)} {n(tx)},{n(ty)} Z", fill="#7fd3fa",
                   stroke=OL, stroke_width=sw * 0.6))
    elif mood == "jump":
        d.add(ell(cx + 0.01 * s, by + 0.08 * s, 0.045 * s, 0.055 * s, fill=OL))
    else:
        d.add(path(f"M{n(cx - 0.07 * s)},{n(by + 0.05 * s)} Q{n(cx)},{n(by + 0.12 * s)} "
                   f"{n(cx + 0.07 * s)},{n(by + 0.05 * s)}", fill="none", stroke=OL,
                   stroke_width=sw * 1.4, stroke_linecap="round"))


# ----------------------------------------------------------------------------- scenery helpers

def wave_y(x, W, base, waves):
    return base - sum(a * math.sin(2 * math.pi * k * x / W + ph) for a, k, ph in waves)


def hills(d, W, H, base, waves, fill, step=24, outline=None, sw=0):
    """A horizontally tileable band of hills from y(x) down to the bottom edge H."""
    seq = [(x, wave_y(x, W, base, waves)) for x in range(0, W + 1, step)]
    if seq[-1][0] != W:
        seq.append((W, wave_y(W, W, base, waves)))
    body = mpath(seq + [(W, H), (0, H)])
    d.add(path(body, fill=fill))
    if outline:
        d.add(path(mpath(seq, close=False), fill="none", stroke=outline, stroke_width=sw,
                   stroke_linejoin="round"))


def mountains(d, W, H, peaks, base, fill, cap=None, outline=None, sw=0):
    """Tileable mountain range: peaks = [(x, height, half width)], each drawn also at x ± W."""
    for px, ph, hw in peaks:
        for off in (-W, 0, W):
            x = px + off
            if x + hw < 0 or x - hw > W:
                continue
            d.add(poly([(x - hw, base), (x, base - ph), (x + hw, base), (x + hw, H), (x - hw, H)],
                       fill=fill, stroke=outline, stroke_width=(sw or None), stroke_linejoin="round"))
            if cap:
                c = 0.3
                d.add(poly([(x, base - ph), (x + hw * c, base - ph * (1 - c)),
                            (x + hw * c * 0.45, base - ph * (1 - c * 0.75)), (x, base - ph * (1 - c)),
                            (x - hw * c * 0.45, base - ph * (1 - c * 0.8)), (x - hw * c, base - ph * (1 - c))],
                           fill=cap, stroke_linejoin="round"))


def cloud_shape(d, x, y, w, fill="#ffffff", shade="#d7ecfa", edge="#a9cde8", opacity=1.0, sw=5):
    """A puffy cloud whose bounding box starts at (x, y) with width w and height w / 2."""
    h = w * 0.5
    puffs = [(0.22, 0.6, 0.3), (0.43, 0.46, 0.4), (0.67, 0.52, 0.34), (0.83, 0.68, 0.24)]
    outs, ins = [], []
    for px, py, pr in puffs:
        outs.append(circ(x + px * w, y + py * h, pr * h, fill=edge, stroke=edge, stroke_width=sw * 2))
        ins.append(circ(x + px * w, y + py * h, pr * h, fill=fill))
    outs.append(rect(x + 0.07 * w, y + 0.56 * h, 0.86 * w, 0.36 * h, 0.18 * h, fill=edge, stroke=edge,
                     stroke_width=sw * 2))
    ins.append(rect(x + 0.07 * w, y + 0.56 * h, 0.86 * w, 0.36 * h, 0.18 * h, fill=fill))
    ins.append(ell(x + 0.5 * w, y + 0.8 * h, 0.34 * w, 0.07 * h, fill=shade, opacity=0.8))
    ins.append(ell(x + 0.36 * w, y + 0.3 * h, 0.08 * w, 0.05 * h, fill="#ffffff", opacity=0.9))
    d.add(group(outs + ins, opacity=(opacity if opacity < 1 else None)))


def sky(d, W, H, stops):
    d.add(rect(0, 0, W, H, fill=d.lin(stops)))


# ----------------------------------------------------------------------------- world sprites

ENVS = ["basic", "snow", "lava"]


def platform_art(d, w, h, env, kind="plain"):
    sw = 4
    rng = Rng(hash_str(f"{env}{kind}{w}{h}"))
    x, y, W, H = sw / 2, sw / 2, w - sw, h - sw
    if env == "basic":
        body, cap, capd, speck = FAM["brown"], "#7ed63c", "#4c9e22", "#8a5530"
    elif env == "snow":
        body, cap, capd, speck = ("#d4e4f2", "#9fb6cc", "#627b96"), "#ffffff", "#bcdcf3", "#7c93ad"
    else:
        body, cap, capd, speck = ("#6b5570", "#45364c", "#2a1f30"), "#5a4660", "#2a1f30", "#ff8a1f"
    r = min(18, H * 0.4)
    if kind == "moving":
        mb = {"basic": ("#e8b97e", "#c98a4b", "#8a5326"), "snow": ("#e6f7ff", "#9fd8f5", "#4f9cc7"),
              "lava": ("#b9bdcc", "#7b8095", "#474b5c")}[env]
        body = mb
    d.add(rect(x, y + H * 0.1, W, H * 0.9, r, fill=d.lin([(0, body[1]), (1, body[2])]), stroke=OL,
               stroke_width=sw))
    # texture of the body
    if kind == "moving":
        for i in range(1, 4):
            px = x + W * i / 4
            d.add(path(f"M{n(px)},{n(y + H * 0.45)} V{n(y + H - 4)}", stroke=body[2], stroke_width=3,
                       opacity=0.7))
        for px in (x + 14, x + W - 14):
            d.add(circ(px, y + H * 0.7, 4, fill="#d3d9e4", stroke=OL, stroke_width=2))
        for k in (-1, 1):
            ax = w / 2 + k * W * 0.12
            d.add(poly([(ax + k * 10, y + H * 0.72), (ax, y + H * 0.58), (ax, y + H * 0.86)],
                       fill="#ffffff", opacity=0.8))
    else:
        for _ in range(max(3, int(W / 45))):
            px, py = rng.uni(x + 14, x + W - 14), rng.uni(y + H * 0.55, y + H - 8)
            if env == "lava":
                L = rng.uni(8, 18)
                d.add(path(f"M{n(px)},{n(py)} l{n(L * 0.5)},{n(-L * 0.3)} l{n(L * 0.5)},{n(L * 0.2)}",
                           stroke="#ff8a1f", stroke_width=3, fill="none", stroke_linecap="round"))
            else:
                d.add(ell(px, py, rng.uni(3, 6), rng.uni(2, 4), fill=speck, opacity=0.6))
    # the walkable cap with drips along its lower edge
    capH = H * (0.42 if kind != "low" else 0.5)
    items = [("rect", x, y, W, capH, min(r, capH / 2))]
    bumps = max(4, int(W / 36))
    for i in range(bumps):
        bx = x + r * 0.6 + (W - 1.2 * r) * (i + 0.5) / bumps
        br = capH * (0.32 if i % 2 == 0 else 0.22)
        items.append(("circ", bx, y + capH - br * 0.3, br))
    glyph(d, items, sw / 2, fill=cap)
    d.add(rect(x + r * 0.6, y + 3, W - 1.2 * r, capH * 0.28, capH * 0.14, fill="#ffffff",
               opacity=0.35 if env != "lava" else 0.12))
    if env == "lava":
        d.add(path(f"M{n(x + r)},{n(y + capH * 0.55)} H{n(x + W - r)}", stroke="#ff6a1a",
                   stroke_width=3, opacity=0.8, stroke_dasharray="14 10", stroke_linecap="round"))
    if env == "basic":
        for i in range(int(W / 30)):
            gx = x + 12 + i * 30 + (i % 3) * 4
            if gx > x + W - 12:
                break
            d.add(path(f"M{n(gx)},{n(y + capH * 0.7)} l3,-8 l3,8", stroke=capd, stroke_width=2.5,
                       fill="none", stroke_linecap="round", stroke_linejoin="round"))
    if kind == "final":
        sq, yy = (H * 0.9 - capH) / 2.2, y + capH + 4
        cols = int((W - 2 * r) / sq)
        x0 = w / 2 - cols * sq / 2
        for row in range(2):
            for c in range(cols):
                d.add(rect(x0 + c * sq, yy + row * sq, sq, sq,
                           fill="#ffffff" if (row + c) % 2 == 0 else OL, opacity=0.9))


def hash_str(s):
    h = 2166136261
    for ch in s.encode():
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h


def hurdle_art(d, w, h, env):
    sw = 4
    if env == "basic":
        # a thorny bush
        items = [("circ", w * 0.3, h * 0.68, w * 0.24), ("circ", w * 0.7, h * 0.68, w * 0.24),
                 ("circ", w * 0.5, h * 0.5, w * 0.28), ("rect", w * 0.1, h * 0.62, w * 0.8, h * 0.33, 10)]
        for a in range(-60, 61, 30):
            t = math.radians(a - 90)
            bx, by = w * 0.5 + w * 0.27 * math.cos(t), h * 0.52 + w * 0.27 * math.sin(t)
            tx, ty = w * 0.5 + w * 0.42 * math.cos(t), h * 0.52 + w * 0.42 * math.sin(t)
            nx, ny = -math.sin(t) * 6, math.cos(t) * 6
            items.append(("poly", [(bx + nx, by + ny), (tx, ty), (bx - nx, by - ny)], {"fill": "#fff0d4"}))
        glyph(d, items, sw / 2, fill="#3f9a2a")
        d.add(circ(w * 0.42, h * 0.45, w * 0.08, fill="#7ed63c", opacity=0.7))
        for px, py in ((0.32, 0.72), (0.62, 0.62), (0.5, 0.82)):
            d.add(circ(w * px, h * py, w * 0.04, fill="#ff6b6b", stroke=OL, stroke_width=2))
    elif env == "snow":
        d.add(ell(w / 2, h * 0.88, w * 0.46, h * 0.1, fill="#ffffff", stroke=OL, stroke_width=sw))
        for cx, ht, hw in ((0.3, 0.55, 0.14), (0.7, 0.5, 0.13), (0.5, 0.85, 0.17)):
            d.add(poly([(w * (cx - hw), h * 0.88), (w * cx, h * (0.9 - ht)), (w * (cx + hw), h * 0.88)],
                       fill=d.lin([(0, "#e6fdff"), (1, "#42c6f0")]), stroke=OL, stroke_width=sw,
                       stroke_linejoin="round"))
            d.add(poly([(w * cx, h * (0.9 - ht) + 6), (w * (cx + hw * 0.4), h * 0.84),
                        (w * cx, h * 0.84)], fill="#ffffff", opacity=0.6))
    else:
        d.add(ell(w / 2, h * 0.86, w * 0.46, h * 0.12, fill="#45364c", stroke=OL, stroke_width=sw))
        for cx, ht, hw in ((0.28, 0.5, 0.15), (0.72, 0.45, 0.14), (0.5, 0.8, 0.18)):
            top = (w * cx, h * (0.88 - ht))
            d.add(poly([(w * (cx - hw), h * 0.88), top, (w * (cx + hw), h * 0.88)],
                       fill=d.lin([(0, "#ffb03a"), (0.3, "#6b5570"), (1, "#2a1f30")]), stroke=OL,
                       stroke_width=sw, stroke_linejoin="round"))
        d.add(path(f"M{n(w * 0.5)},{n(h * 0.3)} l-4,14 l6,8 l-3,14", stroke="#ff8a1f", stroke_width=3,
                   fill="none", stroke_linecap="round"))


def bird_art(d, w, h, frame):
    """The egg-dropping bird, flying to the left. frame 0: wings up, 1: wings down."""
    sw = 4
    L, B, D = ("#9fb0ff", "#5d6fe0", "#3342a3")
    cx, cy = w * 0.52, h * 0.58
    wing_up = frame == 0
    # far wing
    if wing_up:
        d.add(path(f"M{n(cx + 6)},{n(cy - 10)} Q{n(cx + 30)},{n(cy - 60)} {n(cx + 52)},{n(cy - 42)} "
                   f"Q{n(cx + 36)},{n(cy - 18)} {n(cx + 20)},{n(cy - 4)} Z", fill=D, stroke=OL,
                   stroke_width=sw, stroke_linejoin="round"))
    # tail
    d.add(poly([(cx + 36, cy - 4), (cx + 62, cy - 18), (cx + 64, cy + 4), (cx + 56, cy + 14)], fill=D,
               stroke=OL, stroke_width=sw, stroke_linejoin="round"))
    d.add(ell(cx, cy, 42, 32, fill=d.rad([(0, L), (0.6, B), (1, D)], cx=0.35, cy=0.3, r=0.8),
              stroke=OL, stroke_width=sw))
    d.add(ell(cx - 4, cy + 14, 24, 14, fill="#ffffff", opacity=0.35))
    # beak and eye (facing left)
    d.add(poly([(cx - 38, cy - 10), (cx - 60, cy - 2), (cx - 38, cy + 6)], fill="#ffb03a", stroke=OL,
               stroke_width=sw, stroke_linejoin="round"))
    d.add(circ(cx - 18, cy - 10, 10, fill="#ffffff", stroke=OL, stroke_width=3))
    d.add(circ(cx - 21, cy - 9, 5, fill=OL))
    d.add(path(f"M{n(cx - 32)},{n(cy - 26)} L{n(cx - 8)},{n(cy - 20)}", stroke=OL, stroke_width=4,
               stroke_linecap="round"))
    # near wing
    if wing_up:
        d.add(path(f"M{n(cx - 6)},{n(cy - 6)} Q{n(cx + 2)},{n(cy - 62)} {n(cx + 30)},{n(cy - 50)} "
                   f"Q{n(cx + 26)},{n(cy - 20)} {n(cx + 14)},{n(cy + 2)} Z", fill=B, stroke=OL,
                   stroke_width=sw, stroke_linejoin="round"))
    else:
        d.add(path(f"M{n(cx - 6)},{n(cy)} Q{n(cx + 4)},{n(cy + 44)} {n(cx + 30)},{n(cy + 38)} "
                   f"Q{n(cx + 26)},{n(cy + 14)} {n(cx + 16)},{n(cy - 2)} Z", fill=B, stroke=OL,
                   stroke_width=sw, stroke_linejoin="round"))


# ----------------------------------------------------------------------------- the picture table

UI = []      # (name, w, h, border, draw)
WORLD = []   # (name, w, h, draw)


def ui(name, w, h, border=None):
    def deco(fn):
        UI.append((name, w, h, border, fn))
        return fn
    return deco


def ui_add(name, w, h, fn, border=None):
    UI.append((name, w, h, border, fn))


def world(name, w, h, fn):
    WORLD.append((name, w, h, fn))


def pill_border(h, w_extra=0):
    return {"left": h // 2 + 6 + w_extra, "top": h // 2 - 2, "right": h // 2 + 6, "bottom": h // 2 + 2}


def draw_pill(fam, text=None, icon=None, icon_k=0.66):
    def fn(d):
        w, h = d.w, d.h
        pill(d, 4, 4, w - 8, h - 8, fam)
        fh = h - 8 - (h - 8) * 0.13
        cy = 4 + fh / 2 + 2
        if icon and text:
            isz = fh * 0.6
            ix = 4 + fh * 0.62
            icon(d, ix, cy, isz)
            left, right = ix + isz * 0.62, w - 4 - fh * 0.4
            label(d, (left + right) / 2, cy, text, fh * 0.46, max_w=right - left)
        elif icon:
            icon(d, w / 2, cy, fh * icon_k)
        elif text:
            label(d, w / 2, cy, text, fh * 0.48, max_w=w - h * 0.7)
    return fn


def draw_round(fam, icon, k=0.58):
    def fn(d):
        r = d.w / 2 - 4
        roundbtn(d, d.w / 2, d.h / 2, r, fam)
        icon(d, d.w / 2, d.h / 2 - r * 0.06, r * 2 * k)
    return fn


def draw_panel(fam="cream", head=None, head_h=0, title=None):
    def fn(d):
        panel(d, 0, 0, d.w, d.h, fam, head, head_h)
        if title:
            label(d, d.w / 2, 4 + head_h / 2 + 4, title, head_h * 0.5, max_w=d.w - 160)
    return fn


def draw_icon(fn_icon, k=0.9):
    def fn(d):
        fn_icon(d, d.w / 2, d.h / 2, min(d.w, d.h) * k)
    return fn


def draw_bar(fam_track="navy", icon=None, fill=None, badge=False):
    def fn(d):
        w, h = d.w, d.h
        ih = h * 0.62
        x0 = h * 0.5 if icon else 4
        d.add(rect(x0, (h - ih) / 2 + 3, w - x0 - 4, ih, ih / 2, fill=OL, opacity=0.35))
        d.add(rect(x0, (h - ih) / 2, w - x0 - 4, ih, ih / 2, fill=fill or FAM[fam_track][2],
                   stroke=OL, stroke_width=5, opacity=0.92))
        d.add(rect(x0 + ih * 0.4, (h - ih) / 2 + ih * 0.12, w - x0 - 4 - ih * 0.8, ih * 0.18, ih * 0.09,
                   fill="#ffffff", opacity=0.25))
        if icon:
            if badge:
                d.add(circ(h * 0.48, h / 2, h * 0.42, fill=vgrad(d, "cream"), stroke=OL, stroke_width=5))
                icon(d, h * 0.48, h / 2, h * 0.62)
            else:
                icon(d, h * 0.48, h / 2, h * 0.86)
    return fn


def draw_track(fam, fill=False):
    """A plain horizontal bar (track or fill) that stretches."""
    def fn(d):
        w, h = d.w, d.h
        L, B, D = FAM[fam]
        d.add(rect(3, 3, w - 6, h - 6, (h - 6) / 2, fill=d.lin([(0, L), (1, D)]) if fill else D,
                   stroke=OL, stroke_width=5))
        if fill:
            d.add(rect(h * 0.35, h * 0.18, w - h * 0.7, h * 0.2, h * 0.1, fill="#ffffff", opacity=0.5))
        else:
            d.add(rect(8, 9, w - 16, h * 0.3, h * 0.15, fill=OL, opacity=0.3))
    return fn


def screen_bg(kind):
    def fn(d):
        W, H = d.w, d.h
        if kind == "settings":
            sky(d, W, H, [(0, "#6fd0ff"), (1, "#2f8fdc")])
            for i in range(9):
                x = (i * 157) % W
                d.add(circ(x, 180 + i * 200, 60 + (i % 3) * 40, fill="#ffffff", opacity=0.08))
        elif kind == "loading":
            sky(d, W, H, [(0, "#4fc0fa"), (0.65, "#bff0ff"), (1, "#eafbff")])
            d.add(circ(W * 0.78, H * 0.16, 260, fill=d.rad([(0, "#fff6b0", 0.9), (1, "#fff6b0", 0)])))
            d.add(circ(W * 0.78, H * 0.16, 110, fill="#ffe66b", stroke="#ffd23f", stroke_width=10))
            cloud_shape(d, 60, 260, 340)
            cloud_shape(d, 640, 520, 260)
            hills(d, W, H, H * 0.74, [(40, 2, 0.4), (25, 3, 1.2)], "#a6e27c", step=30)
            hills(d, W, H, H * 0.82, [(50, 1, 2.0), (20, 4, 0.3)], "#6cc934", step=30,
                  outline="#3b8a1f", sw=8)
            d.add(rect(0, H * 0.9, W, H * 0.1, fill="#a96c3c"))
            d.add(rect(0, H * 0.9, W, 14, fill="#6a3f1f"))
        elif kind == "progress":
            sky(d, W, H, [(0, "#8a6cf0"), (0.5, "#5fa8f5"), (1, "#7fe0c6")])
            for i in range(22):
                x, y = (i * 211) % (W - 80) + 40, (i * 367) % (H - 200) + 80
                sparkle(d, x, y, 10 + (i % 3) * 6, opacity=0.5)
            seq = []
            for i in range(24):
                t = i / 23
                seq.append((W / 2 + 300 * math.sin(t * 2 * math.pi * 1.5), H - 120 - t * (H - 260)))
            d.add(path(mpath(seq, close=False), fill="none", stroke="#ffffff", stroke_width=26,
                       stroke_linecap="round", stroke_linejoin="round", opacity=0.35,
                       stroke_dasharray="2 44"))
        elif kind == "overlay":
            d.add(rect(0, 0, W, H, fill="#120d24", opacity=0.6))
    return fn


def env_card(env):
    names = {"basic": "MEADOW", "snow": "SNOW", "lava": "LAVA"}
    skies = {"basic": [(0, "#4fc0fa"), (1, "#c9f2ff")], "snow": [(0, "#8ec9f5"), (1, "#f0f8ff")],
             "lava": [(0, "#3b1d4a"), (0.6, "#b8402a"), (1, "#ff9a3c")]}

    def fn(d):
        W, H = d.w, d.h
        card(d, 0, 0, W, H, {"basic": "green", "snow": "blue", "lava": "orange"}[env], r=48, sw=8)
        ix, iy, iw, ih = 40, 40, W - 80, H * 0.62
        clip = d.clip(rect(ix, iy, iw, ih, 30))
        parts = Doc(W, H)
        parts.ids, parts.defs = d.ids, d.defs  # share the definitions of the outer picture
        sky(parts, W, H, skies[env])
        if env == "basic":
            hills(parts, W, int(iy + ih), iy + ih * 0.62, [(30, 2, 0.5)], "#a6e27c", step=30)
            hills(parts, W, int(iy + ih), iy + ih * 0.78, [(25, 3, 1.1)], "#6cc934", step=30)
        elif env == "snow":
            mountains(parts, W, int(iy + ih), [(180, 260, 200), (480, 200, 170)], iy + ih * 0.8,
                      "#9fb6cc", cap="#ffffff")
            hills(parts, W, int(iy + ih), iy + ih * 0.84, [(18, 2, 0.3)], "#ffffff", step=30)
        else:
            mountains(parts, W, int(iy + ih), [(200, 300, 190), (500, 220, 160)], iy + ih * 0.82,
                      "#2a1f30")
            parts.add(ell(200, iy + ih * 0.82 - 290, 40, 14, fill="#ff8a1f"))
            hills(parts, W, int(iy + ih), iy + ih * 0.88, [(12, 3, 0.3)], "#ff6a1a", step=30)
        platform_art_at(parts, W * 0.55, iy + ih * 0.7, 300, 60, env)
        character(parts, W * 0.45, iy + ih * 0.7 - 30 - 66, 150, 0, "jump")
        cloud_shape(parts, W * 0.12, iy + 50, 170, opacity=0.95 if env != "lava" else 0.4)
        cloud_shape(parts, W * 0.6, iy + 120, 130, opacity=0.95 if env != "lava" else 0.4)
        d.add(group(parts.body, clip_path=clip))
        d.add(rect(ix, iy, iw, ih, 30, fill="none", stroke=OL, stroke_width=6))
        label(d, W / 2, iy + ih + (H - iy - ih) * 0.32, names[env], 86)
    return fn


def platform_art_at(d, cx, cy, w, h, env, kind="plain"):
    sub = Doc(w, h)
    sub.ids, sub.defs = d.ids, d.defs
    platform_art(sub, w, h, env, kind)
    d.add(group(sub.body, transform=f"translate({n(cx - w / 2)} {n(cy - h / 2)})"))


def draw_char(i, mood):
    def fn(d):
        character(d, d.w / 2, d.h / 2, min(d.w, d.h) * 0.96, i, mood, shadow=True)
    return fn


def draw_toggle(on):
    def fn(d):
        w, h = d.w, d.h
        fam = "green" if on else "grey"
        L, B, D = FAM[fam]
        d.add(rect(4, 4, w - 8, h - 8, (h - 8) / 2, fill=D, stroke=OL, stroke_width=6))
        d.add(rect(12, 14, w - 24, h * 0.28, h * 0.14, fill=OL, opacity=0.25))
        kx = w - h / 2 if on else h / 2
        d.add(circ(kx, h / 2 - 2, h / 2 - 12, fill=d.lin([(0, "#ffffff"), (1, "#dfe3ec")]), stroke=OL,
                   stroke_width=5))
        label(d, (h * 0.45 + 8) if on else (w - h * 0.45 - 8), h / 2, "ON" if on else "OFF",
              h * 0.3, sw=h * 0.06)
    return fn


def draw_speech(tail="left", text=None):
    def fn(d):
        w, h = d.w, d.h
        bh = h - 60
        tx = w * 0.22 if tail == "left" else w * 0.78
        body = [("rect", 10, 10, w - 20, bh - 10, 40),
                ("poly", [(tx - 34, bh - 10), (tx + (-30 if tail == "left" else 30), h - 12), (tx + 34, bh - 10)])]
        glyph(d, body, 3, fill="#ffffff")
        d.add(rect(40, 26, w - 80, bh * 0.16, bh * 0.08, fill=FAM["sky"][0], opacity=0.8))
        if text:
            label(d, w / 2, bh / 2 + 6, text, bh * 0.3, fill=FAM["purple"][2], sw=0, max_w=w - 80)
    return fn


def draw_ribbon(fam, text=None):
    """A banner with notched tails folding behind it."""
    def fn(d):
        w, h = d.w, d.h
        L, B, D = FAM[fam]
        e = min(h * 0.55, w * 0.16)  # how far the band sits in from each edge
        for side in (0, 1):
            def mx(x):
                return x if side == 0 else w - x
            tail = [(mx(4), h * 0.28), (mx(e + 34), h * 0.28), (mx(e + 34), h * 0.94), (mx(4), h * 0.94),
                    (mx(4 + e * 0.45), h * 0.61)]
            d.add(poly(tail, fill=B, stroke=OL, stroke_width=6, stroke_linejoin="round"))
            d.add(poly([(mx(e), h * 0.76), (mx(e + 34), h * 0.76), (mx(e + 34), h * 0.94)], fill=D,
                       stroke=OL, stroke_width=4, stroke_linejoin="round"))
        d.add(rect(e, 6, w - 2 * e, h * 0.72, 16, fill=d.lin([(0, L), (1, B)]), stroke=OL,
                   stroke_width=6))
        d.add(rect(e + 22, 16, w - 2 * e - 44, h * 0.13, 8, fill="#ffffff", opacity=0.45))
        if text:
            label(d, w / 2, 6 + h * 0.36, text, h * 0.34, max_w=w - 2 * e - 40)
    return fn


def draw_offer_burst(pct):
    def fn(d):
        starburst(d, d.w / 2, d.h / 2, d.w / 2 - 6, "coral")
        label(d, d.w / 2, d.h / 2 - d.h * 0.1, f"{pct}%", d.h * 0.26)
        label(d, d.w / 2, d.h / 2 + d.h * 0.16, "OFF", d.h * 0.17)
    return fn


def draw_radio(on):
    def fn(d):
        c, r = d.w / 2, d.w / 2 - 6
        d.add(circ(c, c, r, fill="#ffffff", stroke=OL, stroke_width=6))
        d.add(circ(c, c + 2, r - 10, fill="none", stroke="#dfe3ec", stroke_width=5))
        if on:
            d.add(circ(c, c, r - 10, fill=vgrad(d, "green")))
            tick_icon(d, c, c, r * 1.2)
    return fn


def draw_shop_item(icon_fn, fam="cream", icon_k=0.55):
    def fn(d):
        card(d, 0, 0, d.w, d.h, fam, r=36)
        d.add(circ(d.w / 2, d.h * 0.4, d.w * 0.36, fill=d.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)])))
        icon_fn(d, d.w / 2, d.h * 0.4, d.w * icon_k)
    return fn


def draw_level_node(selected):
    def fn(d):
        fam = "yellow" if selected else "grey"
        c = d.w / 2
        if selected:
            d.add(circ(c, c, c - 2, fill=d.rad([(0.6, "#fff6b0", 0.9), (1, "#fff6b0", 0)])))
        roundbtn(d, c, c, c * 0.78, fam, sw=8)
        d.add(circ(c, c - c * 0.06, c * 0.5, fill="none", stroke="#ffffff", stroke_width=6, opacity=0.6))
    return fn


def draw_spinner(d):
    c = d.w / 2
    for i in range(10):
        a = math.radians(-90 + i * 36)
        # brightest dot leads clockwise rotation
        op = 0.2 + 0.8 * (i / 9)
        d.add(circ(c + (c - 16) * math.cos(a), c + (c - 16) * math.sin(a), 6 + i * 0.8,
                   fill="#ffffff", stroke=OL, stroke_width=3, opacity=op))


def draw_beams(d):
    c = d.w / 2
    g = d.rad([(0, "#fff6b0", 0.85), (0.7, "#fff6b0", 0.25), (1, "#fff6b0", 0)])
    wedges = []
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 7), math.radians(i * 30 + 7)
        wedges.append(poly([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)),
                            (c + c * math.cos(a1), c + c * math.sin(a1))], fill=g))
    d.add(group(wedges))
    d.add(circ(c, c, c * 0.3, fill=d.rad([(0, "#ffffff", 0.8), (1, "#ffffff", 0)])))


def draw_shine(d):
    c = d.w / 2
    d.add(circ(c, c, c, fill=d.rad([(0, "#ffffff", 0.95), (0.35, "#fff3a0", 0.6), (1, "#fff3a0", 0)])))
    sparkle(d, c, c, c * 0.8, fill="#ffffff", opacity=0.9)
    sparkle(d, c, c, c * 0.45, fill="#fff3a0")
    for x, y, r in ((0.2, 0.25, 0.08), (0.8, 0.3, 0.06), (0.75, 0.8, 0.09), (0.22, 0.75, 0.05)):
        sparkle(d, d.w * x, d.h * y, d.w * r)


def draw_reward_effect(d):
    c = d.w / 2
    d.add(circ(c, c, c - 4, fill=d.rad([(0.45, "#ffe14d", 0.9), (0.7, "#ffcb3d", 0.45), (1, "#ffcb3d", 0)])))
    d.add(circ(c, c, c * 0.62, fill="none", stroke="#ffffff", stroke_width=8, opacity=0.7,
               stroke_dasharray="18 22"))
    for i in range(6):
        a = math.radians(i * 60 + 15)
        sparkle(d, c + c * 0.8 * math.cos(a), c + c * 0.8 * math.sin(a), 16 + (i % 2) * 8)


def draw_title(d):
    w, h = d.w, d.h
    word = "LEAPLING"
    widths = {"L": 0.64, "E": 0.68, "A": 0.77, "P": 0.73, "I": 0.37, "N": 0.84, "G": 0.82}
    size = 158
    total = sum(widths[c] for c in word) * size + 8 * (len(word) - 1)
    x = (w - total) / 2
    fills = ["#ffcb3d", "#6cc934", "#3fb4f0", "#ff6b6b", "#a46bf5", "#ffcb3d", "#6cc934", "#ff9d3c"]
    # dotted jump arc over the word, ending at a star
    for i in range(11):
        t = i / 10
        ax = w * 0.12 + t * w * 0.76
        ay = h * 0.36 - 4 * h * 0.24 * t * (1 - t)
        d.add(circ(ax, ay, 6 + i * 0.6, fill="#ffffff", stroke=OL, stroke_width=4))
    d.add(poly(star_pts(w * 0.93, h * 0.3, 30, 13), fill="#ffe14d", stroke=OL, stroke_width=5,
               stroke_linejoin="round"))
    for i, ch in enumerate(word):
        cw = widths[ch] * size
        cx = x + cw / 2
        cy = h * 0.62 + 14 * math.sin(i * 1.3)
        rot = 5 * math.sin(i * 2.1)
        base = dict(x=cx, y=cy + size * 0.36, font_family=FONT, font_weight="bold", font_size=size,
                    text_anchor="middle", transform=f"rotate({n(rot)} {n(cx)} {n(cy)})")
        d.add(el("text", ch, **base, fill=OL, stroke=OL, stroke_width=34, stroke_linejoin="round",
                 dy=10))
        d.add(el("text", ch, **base, fill=OL, stroke=OL, stroke_width=30, stroke_linejoin="round"))
        d.add(el("text", ch, **base, fill="#ffffff", stroke="#ffffff", stroke_width=12,
                 stroke_linejoin="round"))
        d.add(el("text", ch, **base, fill=fills[i]))
        x += cw + 8


def draw_power_bar(d):
    w, h = d.w, d.h
    g = d.lin([(0, "#ff5a5a"), (0.28, "#ffcb3d"), (0.5, "#6cc934"), (0.72, "#ffcb3d"), (1, "#ff5a5a")])
    d.add(rect(4, 4, w - 8, h - 8, (w - 8) / 2, fill=FAM["navy"][2], stroke=OL, stroke_width=6))
    d.add(rect(14, 14, w - 28, h - 28, (w - 28) / 2, fill=g))
    d.add(rect(20, 24, (w - 28) * 0.3, h - 48, (w - 28) * 0.15, fill="#ffffff", opacity=0.35))
    for i in range(1, 8):
        d.add(rect(w * 0.58, 14 + (h - 28) * i / 8 - 2, w * 0.24, 4, 2, fill=OL, opacity=0.35))


def draw_slider_marker(d):
    w, h = d.w, d.h
    glyph(d, [("poly", [(8, h / 2), (w * 0.42, 8), (w - 10, 8), (w - 10, h - 8), (w * 0.42, h - 8)])], 3,
          fill="#ffffff")
    d.add(rect(w * 0.5, h * 0.3, w * 0.34, h * 0.12, 4, fill=FAM["blue"][1], opacity=0.7))


def draw_native_ad_icon(d):
    w, h = d.w, d.h
    d.add(rect(3, 3, w - 6, h - 6, 14, fill=vgrad(d, "yellow"), stroke=OL, stroke_width=5))
    label(d, w / 2, h / 2, "AD", h * 0.48, fill=OL, sw=0)


def draw_x2(d):
    starburst(d, d.w / 2, d.h / 2, min(d.w, d.h) / 2 - 6, "purple", k=14)
    label(d, d.w / 2, d.h / 2, "x2", d.h * 0.4)


def draw_claimed(d):
    w, h = d.w, d.h
    pill(d, 4, 4, w - 8, h - 8, "grey")
    fh = (h - 8) * 0.87
    tick_icon(d, 4 + h * 0.42, 4 + fh / 2 + 2, fh * 0.55)
    label(d, w / 2 + h * 0.22, 4 + fh / 2 + 2, "CLAIMED", fh * 0.4, max_w=w - h * 1.2)


def draw_mystery_char(d):
    c = d.w / 2
    roundbtn(d, c, c, c - 4, "purple")
    d.add(ell(c, c + c * 0.12, c * 0.52, c * 0.48, fill=FAM["purple"][2], stroke=OL, stroke_width=5))
    label(d, c, c + c * 0.1, "?", c * 0.7)


def draw_tap(d):
    w, h = d.w, d.h
    for r, op in ((0.3, 0.7), (0.42, 0.4)):
        d.add(circ(w * 0.5, h * 0.3, w * r, fill="none", stroke="#ffffff", stroke_width=8, opacity=op))
    hand_icon(d, w * 0.56, h * 0.58, h * 0.6)
    label(d, w * 0.5, h * 0.08, "TAP", h * 0.12)


def draw_tuto(d):
    draw_speech("left", "TAP TO JUMP!")(d)


def draw_ad_button_icon(d, cx, cy, s):
    camera_icon(d, cx, cy, s)


def draw_hud_btn(icon_fn, fam):
    def fn(d):
        r = d.w / 2 - 4
        roundbtn(d, d.w / 2, d.h / 2, r, fam)
        icon_fn(d, d.w / 2, d.h / 2 - r * 0.06, r * 1.2)
    return fn


def precision_icon(d, cx, cy, s):
    parabola_icon(d, cx, cy, s)


def inv_icon(d, cx, cy, s):
    big_star(d, cx, cy, s * 0.9)
    sparkle(d, cx + s * 0.38, cy - s * 0.36, s * 0.1)
    sparkle(d, cx - s * 0.4, cy + s * 0.3, s * 0.07)


def powerup_tile(icon_fn, fam):
    def fn(d):
        c = d.w / 2
        d.add(rect(6, 6, d.w - 12, d.h - 12, 40, fill=vgrad(d, fam), stroke=OL, stroke_width=6))
        d.add(rect(24, 16, d.w - 48, d.h * 0.14, 12, fill="#ffffff", opacity=0.35))
        icon_fn(d, c, c + 2, d.w * 0.62)
    return fn


def build_ui():
    blue_head = 150
    ui_add("bg", 1080, 1920, screen_bg("settings"))
    ui_add("Title", 1000, 400, draw_title)
    ui_add("Beams", 1000, 1000, draw_beams)
    ui_add("settings", 160, 160, draw_round("blue", lambda d, x, y, s: gear(d, x, y, s)))
    ui_add("store", 160, 160, draw_round("orange", lambda d, x, y, s: bag(d, x, y, s)))
    ui_add("dimondBar", 380, 110, draw_bar(icon=lambda d, x, y, s: gem(d, x, y, s * 0.95)),
           {"left": 120, "top": 40, "right": 50, "bottom": 40})
    ui_add("CoinsBar", 380, 110, draw_bar(icon=lambda d, x, y, s: coin(d, x, y, s * 0.42)),
           {"left": 120, "top": 40, "right": 50, "bottom": 40})
    ui_add("PlusButton", 90, 90, draw_round("green", plus_icon, 0.62))
    ui_add("FreeCoins", 200, 200, free_coins)
    ui_add("removeads", 160, 160, draw_round("coral", noads_icon, 0.62))
    ui_add("mainChrachter", 500, 500, draw_char(0, "idle"))
    ui_add("chrachterBtn", 160, 160, char_btn(0))
    ui_add("PlayButton", 560, 200, draw_pill("green", "PLAY", play_icon))
    ui_add("DailyRewardsButton", 160, 160,
           draw_round("pink", lambda d, x, y, s: gift(d, x, y, s, "yellow", "coral"), 0.62))
    ui_add("DailyRewardsButtonEffect", 260, 260, draw_reward_effect)
    ui_add("settingsPanel", 900, 900, draw_panel("cream", "blue", blue_head), panel_border(head_h=blue_head))
    ui_add("cross", 110, 110, draw_round("coral", cross_icon, 0.62))
    ui_add("on", 200, 100, draw_toggle(True), {"left": 50, "top": 40, "right": 50, "bottom": 40})
    ui_add("off", 200, 100, draw_toggle(False), {"left": 50, "top": 40, "right": 50, "bottom": 40})
    ui_add("shop", 1000, 1500, draw_panel("cream", "orange", blue_head), panel_border(head_h=blue_head))
    ui_add("Rectangle 3", 940, 300, lambda d: card(d, 0, 0, d.w, d.h, "sky", r=36),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("Rectangle 3 copy", 940, 300, lambda d: card(d, 0, 0, d.w, d.h, "cream", r=36),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("store item bd1", 300, 380, lambda d: card(d, 0, 0, d.w, d.h, "sky", r=36),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("buy button 1", 260, 100, draw_pill("green"), pill_border(100))
    ui_add("coins 2x shop", 220, 200, draw_icon(lambda d, x, y, s: coin_pile(d, x, y, s, 2)))
    ui_add("coins 3 shop", 220, 200, draw_icon(lambda d, x, y, s: coin_pile(d, x, y, s, 3)))
    ui_add("Coins chest 2", 240, 220, draw_icon(lambda d, x, y, s: chest(d, x, y + s * 0.04, s, content="coins")))
    ui_add("coins bag", 220, 220, draw_icon(lambda d, x, y, s: sack(d, x, y + s * 0.03, s * 0.95)))
    ui_add("coin bags", 260, 220, coin_bags)
    ui_add("dimonds 2", 220, 200, draw_icon(lambda d, x, y, s: gem_pile(d, x, y, s, 2)))
    ui_add("dimonds 3", 220, 200, draw_icon(lambda d, x, y, s: gem_pile(d, x, y, s, 3)))
    ui_add("dimonds chest", 240, 220, draw_icon(lambda d, x, y, s: chest(d, x, y + s * 0.04, s, "purple", "gold", "gems")))
    ui_add("dimond s bag", 220, 220, draw_icon(lambda d, x, y, s: sack(d, x, y + s * 0.03, s * 0.95, "gems")))
    ui_add("offer", 960, 420, offer_card("purple"), {"left": 60, "top": 60, "right": 60, "bottom": 68})
    ui_add("offer3", 960, 420, offer_card("orange"), {"left": 60, "top": 60, "right": 60, "bottom": 68})
    ui_add("parabolaForShop", 220, 220, powerup_tile(precision_icon, "green"))
    ui_add("ShieldForShop", 220, 220, powerup_tile(lambda d, x, y, s: shield(d, x, y, s * 0.9), "sky"))
    ui_add("home small", 110, 110, draw_round("blue", home_icon, 0.6))
    ui_add("card 01", 700, 1000, env_card("basic"))
    ui_add("card 3", 700, 1000, env_card("lava"))
    ui_add("card 2", 700, 1000, env_card("snow"))
    ui_add("play btn", 320, 120, draw_pill("green", icon=play_icon))
    ui_add("play btn purple", 320, 120, draw_pill("purple", icon=play_icon))
    ui_add("purpleGift", 160, 160, draw_icon(lambda d, x, y, s: gift(d, x, y, s, "purple", "gold"), 0.95))
    ui_add("popup bg", 900, 1000, draw_panel("cream", "purple", blue_head), panel_border(head_h=blue_head))
    ui_add("CHRAC card bg", 320, 400, lambda d: card(d, 0, 0, d.w, d.h, "sky", r=40),
           {"left": 52, "top": 52, "right": 52, "bottom": 60})
    ui_add("arrow  slide", 130, 130, draw_round("yellow", arrow_icon, 0.6))
    ui_add("arrow disable", 130, 130, draw_round("grey", arrow_icon, 0.6))
    ui_add("lock", 120, 140, draw_icon(lock_icon, 0.92))
    ui_add("Vector Smart Object3", 80, 80, draw_icon(lambda d, x, y, s: coin(d, x, y, s * 0.45)))
    ui_add("Vector Smart Object", 80, 80, draw_icon(lambda d, x, y, s: gem(d, x, y, s * 0.92)))
    ui_add("WatchAdButton", 400, 130, watch_ad_btn, {"left": 130, "top": 60, "right": 70, "bottom": 68})
    ui_add("daily offer", 240, 300, lambda d: card(d, 0, 0, d.w, d.h, "yellow", r=32, glow="#fff3a0"),
           {"left": 44, "top": 44, "right": 44, "bottom": 52})
    ui_add("COLLECT", 400, 130, draw_pill("green", "COLLECT"))
    ui_add("disb", 240, 300, lambda d: card(d, 0, 0, d.w, d.h, "ice", r=32),
           {"left": 44, "top": 44, "right": 44, "bottom": 52})
    ui_add("store item bd", 300, 380, lambda d: card(d, 0, 0, d.w, d.h, "cream", r=36),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("coins1", 160, 160, draw_icon(lambda d, x, y, s: coin_pile(d, x, y, s, 1)))
    ui_add("dimonds 1", 160, 160, draw_icon(lambda d, x, y, s: gem_pile(d, x, y, s, 1)))
    ui_add("coins 2x", 160, 160, draw_icon(lambda d, x, y, s: coin_pile(d, x, y, s, 2)))
    ui_add("dimonds 3 DR", 160, 160, draw_icon(lambda d, x, y, s: gem_pile(d, x, y, s, 3)))
    ui_add("coins 3", 160, 160, draw_icon(lambda d, x, y, s: coin_pile(d, x, y, s, 3)))
    ui_add("char", 160, 160, draw_mystery_char)
    ui_add("LoadingBG", 1080, 1920, screen_bg("loading"))
    ui_add("GAMES TEXT", 700, 140, lambda d: label(d, d.w / 2, d.h / 2, "LEAPLING", 90,
                                                     fill="#ffffff", max_w=d.w - 40))
    ui_add("main chrachter", 500, 500, draw_char(0, "jump"))
    ui_add("Loadng bg", 800, 70, draw_track("navy"), {"left": 36, "top": 30, "right": 36, "bottom": 30})
    ui_add("loading fill", 780, 50, draw_track("green", fill=True), {"left": 26, "top": 20, "right": 26, "bottom": 20})
    ui_add("pause", 120, 120, draw_round("blue", pause_icon, 0.56))
    ui_add("life bar", 300, 100, draw_bar(icon=lambda d, x, y, s: heart(d, x, y, s * 0.92), badge=True),
           {"left": 110, "top": 36, "right": 46, "bottom": 36})
    ui_add("score", 360, 100, draw_bar(icon=lambda d, x, y, s: flag_icon(d, x + s * 0.04, y, s * 0.92), badge=True),
           {"left": 110, "top": 36, "right": 46, "bottom": 36})
    ui_add("power bar", 90, 640, draw_power_bar, None)
    ui_add("parabola", 140, 140, draw_hud_btn(precision_icon, "green"))
    ui_add("shield", 140, 140, draw_hud_btn(lambda d, x, y, s: shield(d, x, y, s * 0.85), "sky"))
    ui_add("invincibility", 140, 140, draw_hud_btn(inv_icon, "purple"))
    ui_add("WalkLeft", 140, 140, draw_round("blue", lambda d, x, y, s: arrow_icon(d, x, y, s, -1), 0.56))
    ui_add("WalkRight", 140, 140, draw_round("blue", arrow_icon, 0.56))
    ui_add("slider", 120, 60, draw_slider_marker)
    ui_add("PAUSE card bg", 900, 900, draw_panel("cream", "blue", blue_head, "PAUSE"))
    ui_add("Resume", 420, 130, draw_pill("green", "RESUME", play_icon))
    ui_add("REstart", 420, 130, draw_pill("orange", "RESTART", restart_icon))
    ui_add("home", 420, 130, draw_pill("blue", "HOME", home_icon))
    ui_add("game over_", 900, 1000, draw_panel("cream", "coral", blue_head, "GAME OVER"))
    ui_add("Vector Smart Object copy 34", 700, 160, draw_ribbon("coral"),
           {"left": 130, "top": 60, "right": 130, "bottom": 60})
    ui_add("AnotherChanceButton", 460, 140, draw_pill("green", "REVIVE", camera_icon))
    for i, nick in enumerate(UI_CHAR_NICKS):
        ui_add(f"{nick} sad", 300, 300, draw_char(i, "sad"))
    ui_add("level complete bg", 900, 1000, draw_panel("cream", "green", blue_head, "LEVEL COMPLETE"))
    ui_add("next btn blue", 420, 130, draw_pill("blue", "NEXT", arrow_icon))
    ui_add("next btn purple", 420, 130, draw_pill("purple", "NEXT", arrow_icon))
    ui_add("YellowGift", 160, 160, draw_icon(lambda d, x, y, s: gift(d, x, y, s, "yellow", "coral"), 0.95))
    ui_add("X2", 200, 160, draw_x2)
    for i, nick in enumerate(UI_CHAR_NICKS):
        ui_add("7 happ" if nick == "7" else f"{nick} happy", 300, 300, draw_char(i, "happy"))
    ui_add("bg blue native", 1000, 600, draw_panel("sky"),
           panel_border())
    ui_add("bg popups native", 1000, 600, draw_panel("cream"), panel_border())
    ui_add("btn 01 native", 400, 120, draw_pill("green"), pill_border(120))
    ui_add("ads icon native", 100, 60, draw_native_ad_icon)
    ui_add("btn blue native", 400, 120, draw_pill("blue"), pill_border(120))
    ui_add("settings popup native", 900, 1300, draw_panel("cream", "blue", blue_head), panel_border(head_h=blue_head))
    ui_add("shop popup native", 1000, 1700, draw_panel("cream", "orange", blue_head), panel_border(head_h=blue_head))
    ui_add("PAUSE popup native", 900, 1300, draw_panel("cream", "blue", blue_head, "PAUSE"))
    ui_add("game over_ popup native", 900, 1400, draw_panel("cream", "coral", blue_head, "GAME OVER"))
    ui_add("complete popup native", 900, 1400, draw_panel("cream", "green", blue_head, "LEVEL COMPLETE"))
    ui_add("charachter", 1000, 1500, draw_panel("cream", "purple", blue_head), panel_border(head_h=blue_head))
    ui_add("DAILY REWARDS popup", 1000, 1400, draw_panel("cream", "pink", blue_head, "DAILY REWARDS"))
    ui_add("tutorialBtnn", 140, 140, draw_round("yellow", lambda d, x, y, s: label(d, x, y, "?", s * 0.8), 0.62))
    ui_add("powerups", 160, 160, draw_round("purple", bolt_icon, 0.62))
    ui_add("special offer card", 960, 500, offer_card("pink"), {"left": 60, "top": 60, "right": 60, "bottom": 68})
    ui_add("Shine3", 400, 400, draw_shine)
    ui_add("bg_new", 960, 1300, draw_panel("cream", "purple", blue_head), panel_border(head_h=blue_head))
    ui_add("CloseBtn_new", 110, 110, draw_round("purple", cross_icon, 0.62))
    ui_add("tuto", 700, 260, draw_tuto)
    ui_add("tap_", 300, 300, draw_tap)
    ui_add("card coin", 300, 400, draw_shop_item(lambda d, x, y, s: coin_pile(d, x, y, s, 3), "cream", 0.7))
    ui_add("card char", 300, 400, draw_shop_item(lambda d, x, y, s: character(d, x, y, s, 3, "happy"), "sky", 0.66))
    ui_add("card remove ads", 300, 400, draw_shop_item(noads_icon, "pink", 0.55))
    ui_add("super offer", 700, 180, draw_ribbon("purple", "SUPER OFFER"))
    ui_add("buy btn_new", 300, 110, draw_pill("yellow"), pill_border(110))
    ui_add("powerup large popup", 960, 1400, draw_panel("cream", "purple", blue_head), panel_border(head_h=blue_head))
    ui_add("Powerups small popup", 900, 700, draw_panel("cream", "purple", 120), panel_border(head_h=120))
    ui_add("powerups selection bg", 1000, 360, lambda d: card(d, 0, 0, d.w, d.h, "navy", r=44),
           {"left": 56, "top": 56, "right": 56, "bottom": 64})
    ui_add("PowerupBuyPanel", 940, 300, lambda d: card(d, 0, 0, d.w, d.h, "cream", r=36),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("_PrecisionIcon", 160, 160, draw_icon(precision_icon, 0.95))
    ui_add("_shieldIcon", 160, 160, draw_icon(shield, 0.95))
    ui_add("_InvincibilityIcon", 160, 160, draw_icon(inv_icon, 0.95))
    ui_add("PowerUpBuyBtn", 260, 100, draw_pill("green"), pill_border(100))
    ui_add("PowerUpUpgradePanel", 940, 340, lambda d: card(d, 0, 0, d.w, d.h, "sky", r=36),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("PowerupBGOnUpgradeScreen", 200, 200, lambda d: card(d, 0, 0, d.w, d.h, "purple", r=40),
           {"left": 52, "top": 52, "right": 52, "bottom": 60})
    ui_add("PowerupUpgradesBarBG", 520, 70, draw_track("navy"), {"left": 36, "top": 30, "right": 36, "bottom": 30})
    ui_add("alreadyUpgraded", 90, 50, segment(True), {"left": 16, "top": 16, "right": 16, "bottom": 16})
    ui_add("needToBeUpgraded", 90, 50, segment(False), {"left": 16, "top": 16, "right": 16, "bottom": 16})
    ui_add("specialOffersPopup", 1000, 1500, draw_panel("cream", "pink", blue_head), panel_border(head_h=blue_head))
    ui_add("headingImage", 800, 180, draw_ribbon("yellow"), {"left": 140, "top": 64, "right": 140, "bottom": 64})
    ui_add("cross2", 100, 100, cross2)
    ui_add("tick", 100, 100, draw_icon(lambda d, x, y, s: tick_icon(d, x, y, s, "#6cc934"), 1.0))
    ui_add("OfferUnselectedBG", 900, 260, lambda d: card(d, 0, 0, d.w, d.h, "ice", r=36),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("OfferToogleOff", 80, 80, draw_radio(False))
    ui_add("OfferToogleOn", 80, 80, draw_radio(True))
    ui_add("20 off", 200, 200, draw_offer_burst(20))
    ui_add("30 off", 200, 200, draw_offer_burst(30))
    ui_add("SpecialOfferIAPButton", 400, 130, draw_pill("yellow"), pill_border(130))
    ui_add("OfferSelectedBG", 900, 260, lambda d: card(d, 0, 0, d.w, d.h, "yellow", r=36, glow="#ffffff"),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("daily mission", 160, 160, draw_round("green", clipboard_icon, 0.6))
    ui_add("home copy", 110, 110, draw_round("purple", home_icon, 0.6))
    ui_add("daily reward bar", 900, 200, lambda d: card(d, 0, 0, d.w, d.h, "cream", r=36),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("icon bg", 150, 150, lambda d: card(d, 0, 0, d.w, d.h, "ice", r=32),
           {"left": 40, "top": 40, "right": 40, "bottom": 48})
    ui_add("Group 47", 900, 1300, draw_panel("cream", "green", blue_head), panel_border(head_h=blue_head))
    ui_add("claim", 240, 100, draw_pill("green", "CLAIM"))
    ui_add("claimed", 240, 100, draw_claimed)
    ui_add("timer icon", 90, 90, draw_icon(timer_icon, 0.96))
    ui_add("icon_golds copy", 100, 100, draw_icon(lambda d, x, y, s: coin_pile(d, x, y, s, 2)))
    ui_add("progress reward", 160, 160, draw_round("yellow", crown_icon, 0.6))
    ui_add("overlay", 1080, 1920, screen_bg("overlay"))
    ui_add("tick for claimed rewards", 120, 120, draw_round("green", tick_icon, 0.62))
    ui_add("level bg un slected", 200, 200, draw_level_node(False))
    ui_add("level bg", 200, 200, draw_level_node(True))
    ui_add("circle 2", 120, 120, ring(True))
    ui_add("circle", 120, 120, ring(False))
    ui_add("bar_bg_blue", 600, 60, draw_track("navy"), {"left": 30, "top": 26, "right": 30, "bottom": 26})
    ui_add("bar", 600, 60, draw_track("green", fill=True), {"left": 30, "top": 26, "right": 30, "bottom": 26})
    ui_add("mission", 900, 220, lambda d: card(d, 0, 0, d.w, d.h, "sky", r=36),
           {"left": 48, "top": 48, "right": 48, "bottom": 56})
    ui_add("bg_level_progress", 1080, 1920, screen_bg("progress"))
    ui_add("HandIcon", 160, 180, draw_icon(hand_icon, 0.95))
    ui_add("icon_leaderboard", 160, 160, draw_round("teal", podium_icon, 0.62))
    ui_add("i", 100, 100, draw_round("blue", info_icon, 0.62))
    ui_add("InfinitePlayBtn", 420, 160, draw_pill("purple", icon=infinity_icon, icon_k=1.0))
    ui_add("dialogueBox2", 600, 300, draw_speech("right"), {"left": 60, "top": 60, "right": 130, "bottom": 100})
    ui_add("dictance bar", 600, 90, distance_bar, {"left": 50, "top": 36, "right": 100, "bottom": 36})
    ui_add("leaderboard bg", 1000, 1600, draw_panel("cream", "teal", blue_head), panel_border(head_h=blue_head))
    ui_add("black bg LB", 940, 140, lambda d: d.add(rect(4, 4, d.w - 8, d.h - 8, 30, fill="#1a1533",
                                                          opacity=0.55)),
           {"left": 36, "top": 36, "right": 36, "bottom": 36})
    ui_add("spineer", 120, 120, draw_spinner)
    ui_add("gd LB", 160, 200, draw_icon(lambda d, x, y, s: medal(d, x, y, s, "gold"), 0.95))
    ui_add("sv LB", 160, 200, draw_icon(lambda d, x, y, s: medal(d, x, y, s, "silver"), 0.95))
    ui_add("bz LB", 160, 200, draw_icon(lambda d, x, y, s: medal(d, x, y, s, "bronze"), 0.95))
    ui_add("gold chest LB", 220, 200, draw_icon(lambda d, x, y, s: chest(d, x, y, s, "gold", "brown"), 0.95))
    ui_add("diamond chest LB", 220, 200, draw_icon(lambda d, x, y, s: chest(d, x, y, s, "cyan", "silver"), 0.95))
    ui_add("brown chest LB", 220, 200, draw_icon(lambda d, x, y, s: chest(d, x, y, s, "brown", "bronze"), 0.95))
    ui_add("overlayLB", 940, 140, lambda d: d.add(rect(4, 4, d.w - 8, d.h - 8, 30, fill="#ffcb3d", fill_opacity=0.3,
                                                         stroke="#ffe14d", stroke_width=6)),
           {"left": 36, "top": 36, "right": 36, "bottom": 36})
    ui_add("dialogueBox1", 600, 300, draw_speech("left"), {"left": 130, "top": 60, "right": 60, "bottom": 100})


def free_coins(d):
    c = d.w / 2
    roundbtn(d, c, c, c - 4, "yellow")
    coin_stack(d, c - 14, c + 2, c * 0.95, 3)
    d.add(circ(c + c * 0.45, c - c * 0.42, c * 0.3, fill="#ff6b6b", stroke=OL, stroke_width=5))
    play_icon(d, c + c * 0.47, c - c * 0.42, c * 0.32)
    label(d, c, c + c * 0.62, "FREE", c * 0.3)


def char_btn(i):
    def fn(d):
        c = d.w / 2
        roundbtn(d, c, c, c - 4, "purple")
        character(d, c, c - 2, c * 1.3, i, "idle")
    return fn


def coin_bags(d):
    s = d.h * 0.8
    sack(d, d.w * 0.34, d.h * 0.52, s * 0.85)
    sack(d, d.w * 0.64, d.h * 0.5, s * 0.95)


def offer_card(fam):
    def fn(d):
        card(d, 0, 0, d.w, d.h, fam, r=48, sw=8)
        for x, y, r in ((0.08, 0.3, 22), (0.92, 0.26, 18), (0.9, 0.74, 26), (0.1, 0.72, 14)):
            sparkle(d, d.w * x, d.h * y, r, opacity=0.8)
    return fn


def watch_ad_btn(d):
    w, h = d.w, d.h
    pill(d, 4, 4, w - 8, h - 8, "orange")
    fh = (h - 8) * 0.87
    d.add(circ(4 + h * 0.5, 4 + fh / 2 + 2, fh * 0.42, fill=OL, opacity=0.25))
    camera_icon(d, 4 + h * 0.5, 4 + fh / 2 + 2, fh * 0.64)


def segment(done):
    def fn(d):
        fam = "green" if done else "grey"
        L, B, D = FAM[fam]
        d.add(rect(3, 3, d.w - 6, d.h - 6, 14, fill=d.lin([(0, L), (1, D)]) if done else "#5a5f88",
                   stroke=OL, stroke_width=4))
        if done:
            d.add(rect(12, 9, d.w - 24, d.h * 0.22, 6, fill="#ffffff", opacity=0.5))
    return fn


def cross2(d):
    c = d.w / 2
    d.add(circ(c, c, c - 4, fill="#ffffff", stroke=OL, stroke_width=6))
    cross_icon(d, c, c, d.w * 0.62, FAM["coral"][1])


def ring(filled):
    def fn(d):
        c = d.w / 2
        fam = "blue" if filled else "grey"
        L, B, D = FAM[fam]
        d.add(circ(c, c, c - 5, fill=vgrad(d, fam) if filled else "#ffffff", stroke=OL, stroke_width=6))
        d.add(circ(c, c, c - 18, fill="none", stroke=D if filled else B, stroke_width=6, opacity=0.7))
        if filled:
            d.add(ell(c, c * 0.55, c * 0.45, c * 0.16, fill="#ffffff", opacity=0.45))
    return fn


def distance_bar(d):
    w, h = d.w, d.h
    ih = h * 0.5
    d.add(rect(4, (h - ih) / 2, w - 60, ih, ih / 2, fill=FAM["navy"][2], stroke=OL, stroke_width=5))
    for i in range(1, 6):
        x = 4 + (w - 60) * i / 6
        d.add(rect(x - 2, (h - ih) / 2 + 8, 4, ih - 16, 2, fill="#ffffff", opacity=0.4))
    flag_icon(d, w - 44, h / 2, h * 0.9)


# ----------------------------------------------------------------------------- world table

def build_world():
    for i in range(9):
        world(f"character_{i}", 100, 100, (lambda i: lambda d: character(d, 50, 50, 100, i, "idle"))(i))
        world(f"character_{i}_jump", 100, 100, (lambda i: lambda d: character(d, 50, 50, 100, i, "jump"))(i))
    for env in ENVS:
        world(f"platform_{env}", 300, 60, (lambda e: lambda d: platform_art(d, 300, 60, e))(env))
        world(f"platform_{env}_low", 300, 40, (lambda e: lambda d: platform_art(d, 300, 40, e, "low"))(env))
        world(f"platform_{env}_moving", 240, 50, (lambda e: lambda d: platform_art(d, 240, 50, e, "moving"))(env))
        world(f"platform_initial_{env}", 400, 80, (lambda e: lambda d: platform_art(d, 400, 80, e))(env))
        world(f"platform_final_{env}", 400, 80, (lambda e: lambda d: platform_art(d, 400, 80, e, "final"))(env))
        world(f"hurdle_{env}", 80, 90, (lambda e: lambda d: hurdle_art(d, 80, 90, e))(env))
    world("finish_flag", 100, 200, finish_flag)
    world("shield_floor", 600, 40, shield_floor)
    world("coin", 60, 60, lambda d: coin(d, 30, 30, 26))
    world("gem", 60, 60, lambda d: gem(d, 30, 31, 54))
    world("life", 60, 60, lambda d: heart(d, 30, 30, 54))
    world("bird_0", 140, 100, lambda d: bird_art(d, 140, 100, 0))
    world("bird_1", 140, 100, lambda d: bird_art(d, 140, 100, 1))
    world("egg", 64, 74, egg)
    world("snowball", 84, 84, snowball)
    world("fireball", 100, 124, fireball)
    for env in ENVS:
        world(f"bg_{env}", 1080, 1920, (lambda e: lambda d: backdrop(d, e))(env))
        world(f"layer_far_{env}", 1080, 700, (lambda e: lambda d: layer(d, e, "far"))(env))
        world(f"layer_near_{env}", 1080, NEAR_LAYER_H, (lambda e: lambda d: layer(d, e, "near"))(env))
    world("cloud_0", 320, 160, lambda d: cloud_shape(d, 6, 4, 308))
    world("cloud_1", 260, 130, lambda d: cloud_shape(d, 6, 4, 248))
    world("cloud_2", 200, 100, lambda d: cloud_shape(d, 6, 2, 188))
    world("cloud_snow", 320, 160, lambda d: cloud_shape(d, 6, 4, 308, fill="#eef4fa", shade="#cfdbe8",
                                                        edge="#9fb1c6"))
    world("smoke_0", 320, 160, lambda d: cloud_shape(d, 6, 4, 308, fill="#6b5570", shade="#4f3d55",
                                                     edge="#3b2d40", opacity=0.85))
    for f in range(4):
        world(f"menu_bg_{f}", 1080, 1920, (lambda f: lambda d: menu_bg(d, f))(f))
    world("trajectory_dot", 20, 20, lambda d: d.add(circ(10, 10, 7, fill="#ffffff", stroke=OL, stroke_width=3)))
    world("ring_shield", 180, 180, lambda d: effect_ring(d, "#42e0f0", "#cbfdff"))
    world("ring_invincibility", 180, 180, lambda d: effect_ring(d, "#ffcb3d", "#fff3a0", stars=True))
    world("ring_parabola", 180, 180, lambda d: effect_ring(d, "#6cc934", "#c6f47e", dashed=True))
    world("spinner", 120, 120, draw_spinner)


def finish_flag(d):
    d.add(rect(14, 20, 12, 178, 6, fill="#d3d9e4", stroke=OL, stroke_width=4))
    d.add(circ(20, 16, 10, fill="#ffcb3d", stroke=OL, stroke_width=4))
    fx, fy, fw, fh = 26, 28, 68, 52
    d.add(path(f"M{fx},{fy} Q{fx + fw / 2},{fy - 10} {fx + fw},{fy} V{fy + fh} Q{fx + fw / 2},{fy + fh - 10} "
               f"{fx},{fy + fh} Z", fill="#ffffff", stroke=OL, stroke_width=4, stroke_linejoin="round"))
    sq = fw / 4
    for r in range(3):
        for c in range(4):
            if (r + c) % 2:
                d.add(rect(fx + c * sq, fy + r * fh / 3 + 2 - (3 if c in (1, 2) else 0), sq, fh / 3 - 2,
                           fill=OL))


def shield_floor(d):
    w, h = d.w, d.h
    d.add(rect(3, 3, w - 6, h - 6, (h - 6) / 2, fill=d.lin([(0, "#cbfdff", 0.9), (1, "#42c6f0", 0.7)]),
               stroke="#1592b5", stroke_width=4))
    for i in range(1, 20):
        x = i * w / 20
        d.add(path(f"M{n(x - 6)},{n(h - 8)} L{n(x + 6)},8", stroke="#ffffff", stroke_width=3, opacity=0.45))
    d.add(rect(20, 8, w - 40, 6, 3, fill="#ffffff", opacity=0.7))


def hazard_halo(d, cx, cy, rx, ry, colour, opacity):
    """The soft ring behind an airborne hazard that sets it off against every backdrop."""
    d.add(ell(cx, cy, rx, ry, fill=d.rad([(0, colour, opacity), (0.65, colour, opacity * 0.7),
                                            (1, colour, 0)])))


# Airborne hazards: a thick dark outline and a warm halo, so they read against pale skies,
# snow and lava alike.
HAZARD_OL = "#2a1430"
HAZARD_HALO = "#ff3d6e"


def egg(d):
    hazard_halo(d, 32, 38, 31, 36, HAZARD_HALO, 0.75)
    d.add(path("M32,15 C44,15 50,36 50,44 C50,54 42,59 32,59 C22,59 14,54 14,44 C14,36 20,15 32,15 Z",
               fill=d.lin([(0, "#fff3cf"), (1, "#e8ad55")]), stroke=HAZARD_OL, stroke_width=5))
    for x, y, r in ((26, 32, 3.5), (38, 40, 4.5), (29, 48, 3)):
        d.add(circ(x, y, r, fill="#a5612a", opacity=0.85))
    d.add(ell(25, 25, 3, 5, fill="#ffffff", opacity=0.9))


def snowball(d):
    hazard_halo(d, 42, 42, 41, 41, HAZARD_HALO, 0.75)
    d.add(circ(42, 42, 27, fill=d.rad([(0, "#ffffff"), (0.55, "#cfe7fa"), (1, "#5f9fd8")], cx=0.4, cy=0.35),
               stroke=HAZARD_OL, stroke_width=6))
    for x, y in ((32, 52), (50, 34), (48, 54)):
        d.add(circ(x, y, 3.5, fill="#5f9fd8", opacity=0.8))
    sparkle(d, 32, 32, 7)


def fireball(d):
    w, h = d.w, d.h
    cx, cy = w / 2, h * 0.62
    hazard_halo(d, cx, cy - 6, 46, 52, "#fff3a0", 0.8)
    d.add(path(f"M{n(cx)},{n(cy - 58)} C{n(cx + 10)},{n(cy - 36)} {n(cx + 30)},{n(cy - 26)} {n(cx + 30)},{n(cy)} "
               f"A30,30 0 0 1 {n(cx - 30)},{n(cy)} C{n(cx - 30)},{n(cy - 20)} {n(cx - 18)},{n(cy - 26)} "
               f"{n(cx - 12)},{n(cy - 44)} C{n(cx - 6)},{n(cy - 32)} {n(cx - 2)},{n(cy - 40)} {n(cx)},{n(cy - 58)} Z",
               fill=d.lin([(0, "#ff2a3a"), (1, "#ff7a1f")]), stroke=HAZARD_OL, stroke_width=6,
               stroke_linejoin="round"))
    d.add(path(f"M{n(cx)},{n(cy - 36)} C{n(cx + 8)},{n(cy - 22)} {n(cx + 20)},{n(cy - 14)} {n(cx + 20)},{n(cy + 2)} "
               f"A20,20 0 0 1 {n(cx - 20)},{n(cy + 2)} C{n(cx - 20)},{n(cy - 14)} {n(cx - 6)},{n(cy - 20)} "
               f"{n(cx)},{n(cy - 36)} Z", fill="#ffe14d"))
    d.add(circ(cx, cy + 6, 11, fill="#ffffff"))


def backdrop(d, env):
    W, H = d.w, d.h
    if env == "basic":
        sky(d, W, H, [(0, "#3fb0f0"), (0.6, "#a8e8ff"), (0.78, "#e0f8ff"), (1, "#e0f8ff")])
        d.add(circ(780, 360, 230, fill=d.rad([(0, "#fff6b0", 0.9), (1, "#fff6b0", 0)])))
        d.add(circ(780, 360, 95, fill="#ffe66b"))
        hills(d, W, H, 1330, [(60, 2, 0.4), (30, 3, 1.7)], "#b7e8a2")
        hills(d, W, H, 1470, [(55, 1, 2.3), (28, 4, 0.2)], "#8fd86a")
        hills(d, W, H, 1620, [(40, 3, 1.0), (18, 5, 2.2)], "#6cc934", outline="#4c9e22", sw=6)
        d.add(rect(0, 1760, W, H - 1760, fill=d.lin([(0, "#4c9e22"), (1, "#3b7f1a")])))
    elif env == "snow":
        sky(d, W, H, [(0, "#6fb5ee"), (0.6, "#cfe8fb"), (1, "#f2f9ff")])
        mountains(d, W, H, [(140, 640, 330), (520, 520, 280), (860, 700, 340)], 1500, "#a8bfd8",
                  cap="#ffffff")
        mountains(d, W, H, [(330, 420, 260), (740, 380, 240)], 1580, "#8aa6c4", cap="#f2f9ff")
        hills(d, W, H, 1640, [(40, 2, 0.7), (20, 5, 1.9)], "#ffffff", outline="#bcdcf3", sw=6)
        d.add(rect(0, 1780, W, H - 1780, fill="#e3f4ff"))
        rng = Rng(7)
        for _ in range(70):
            x, y = rng.uni(20, W - 20), rng.uni(20, 1500)
            d.add(circ(x, y, rng.uni(3, 8), fill="#ffffff", opacity=round(rng.uni(0.5, 0.9), 2)))
    else:
        sky(d, W, H, [(0, "#2a1638"), (0.45, "#6e2340"), (0.75, "#c2452a"), (1, "#ff8a2a")])
        d.add(rect(0, 1100, W, 820, fill=d.lin([(0, "#ff8a2a", 0), (1, "#ffb03a", 0.6)])))
        mountains(d, W, H, [(180, 620, 300), (600, 760, 330), (930, 560, 280)], 1520, "#3b2038")
        for x, top in ((600, 1520 - 760), ):
            d.add(ell(x, top + 6, 46, 16, fill="#ff8a1f"))
            d.add(path(f"M{x - 20},{top + 10} q-20,120 -60,260 M{x + 14},{top + 10} q14,90 30,200",
                       stroke="#ff6a1a", stroke_width=10, fill="none", stroke_linecap="round", opacity=0.9))
        hills(d, W, H, 1650, [(30, 3, 0.5), (16, 6, 1.1)], "#2a1f30", outline="#ff6a1a", sw=6)
        d.add(rect(0, 1790, W, H - 1790, fill=d.lin([(0, "#ff6a1a"), (1, "#ffb03a")])))
        rng = Rng(11)
        for _ in range(40):
            x, y = rng.uni(20, W - 20), rng.uni(300, 1500)
            d.add(circ(x, y, rng.uni(2, 6), fill="#ffb03a", opacity=round(rng.uni(0.4, 0.9), 2)))


# The near layer's hills stand in its top 420 pixels; below them the ground reaches down far
# enough to fill the bottom of the run's view.
NEAR_LAYER_H = 1000
NEAR_HILLS_H = 420


def layer(d, env, depth):
    W, H = d.w, d.h
    top = NEAR_HILLS_H
    if env == "basic":
        if depth == "far":
            hills(d, W, H, H * 0.55, [(70, 2, 0.6), (30, 3, 2.0)], "#9ad98a", outline="#79c06a", sw=5)
            for x in (120, 420, 760, 980):
                y = wave_y(x, W, H * 0.55, [(70, 2, 0.6), (30, 3, 2.0)])
                d.add(rect(x - 5, y - 40, 10, 44, 4, fill="#8a5530", opacity=0.8))
                d.add(circ(x, y - 56, 30, fill="#5fb84a", opacity=0.9))
        else:
            hills(d, W, H, top * 0.45, [(45, 3, 0.3), (20, 5, 1.4)], "#6cc934", outline="#3b8a1f", sw=6)
            rng = Rng(21)
            for _ in range(14):
                x = rng.uni(30, W - 30)
                y = wave_y(x, W, top * 0.45, [(45, 3, 0.3), (20, 5, 1.4)]) + rng.uni(30, 200)
                d.add(circ(x, y, 6, fill=["#ffffff", "#ffcb3d", "#ff7ac0"][int(x) % 3], stroke=OL,
                           stroke_width=2))
    elif env == "snow":
        if depth == "far":
            mountains(d, W, H, [(180, 420, 260), (560, 500, 300), (900, 380, 240)], H, "#b9cde2",
                      cap="#ffffff")
        else:
            hills(d, W, H, top * 0.45, [(40, 3, 0.9), (16, 6, 0.2)], "#ffffff", outline="#9cc6e6", sw=6)
            for x in (150, 520, 880):
                y = wave_y(x, W, top * 0.45, [(40, 3, 0.9), (16, 6, 0.2)])
                for k in range(3):
                    d.add(poly([(x - 50 + k * 10, y + 10 - k * 46), (x, y - 60 - k * 46),
                                (x + 50 - k * 10, y + 10 - k * 46)], fill="#2f8f6a", stroke=OL,
                               stroke_width=3, stroke_linejoin="round"))
                    d.add(poly([(x - 22 + k * 4, y - 30 - k * 46), (x, y - 60 - k * 46),
                                (x + 22 - k * 4, y - 30 - k * 46)], fill="#ffffff"))
    else:
        if depth == "far":
            mountains(d, W, H, [(200, 460, 280), (640, 540, 320), (960, 420, 260)], H, "#4a2540")
            d.add(ell(640, H - 540 + 6, 40, 14, fill="#ff8a1f", opacity=0.9))
        else:
            hills(d, W, H, top * 0.5, [(50, 2, 0.2), (22, 5, 1.3)], "#2a1f30", outline="#ff6a1a", sw=6)
            rng = Rng(31)
            for _ in range(8):
                x = rng.uni(40, W - 40)
                y = wave_y(x, W, top * 0.5, [(50, 2, 0.2), (22, 5, 1.3)]) + rng.uni(40, 180)
                d.add(path(f"M{n(x)},{n(y)} l18,-10 l16,12 l14,-6", stroke="#ff8a1f", stroke_width=5,
                           fill="none", stroke_linecap="round", stroke_linejoin="round"))


def menu_bg(d, frame):
    """Four looping frames of the menu backdrop: turning sun rays and bobbing clouds."""
    W, H = d.w, d.h
    sky(d, W, H, [(0, "#5a8cf5"), (0.45, "#58c4f5"), (1, "#b8f0ff")])
    cx, cy = W / 2, H * 0.32
    g = d.rad([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])
    wedges = []
    for i in range(12):
        a = i * 30 + frame * 7.5
        a0, a1 = math.radians(a - 6), math.radians(a + 6)
        R = 1500
        wedges.append(poly([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)),
                            (cx + R * math.cos(a1), cy + R * math.sin(a1))]))
    d.add(group(wedges, fill=g))
    bob = math.sin(frame * math.pi / 2)
    for x, y, w, ph in ((60, 240, 300, 0), (700, 420, 260, 1), (120, 860, 220, 2), (760, 1100, 240, 3)):
        dx = 12 * math.sin(frame * math.pi / 2 + ph)
        dy = 10 * math.cos(frame * math.pi / 2 + ph)
        cloud_shape(d, x + dx, y + dy, w, opacity=0.95)
    hills(d, W, H, 1500 + 6 * bob, [(50, 2, 0.4), (24, 3, 1.5)], "#a6e27c", step=30)
    hills(d, W, H, 1640, [(46, 1, 2.1), (24, 4, 0.3)], "#6cc934", outline="#3b8a1f", sw=8, step=30)
    d.add(rect(0, 1800, W, 120, fill="#4c9e22"))


def effect_ring(d, col, light, stars=False, dashed=False):
    c = d.w / 2
    d.add(circ(c, c, c - 8, fill=d.rad([(0.55, light, 0), (0.85, light, 0.35), (1, col, 0.1)])))
    d.add(circ(c, c, c - 12, fill="none", stroke=col, stroke_width=8, opacity=0.85,
               stroke_dasharray=("14 12" if dashed else None)))
    d.add(circ(c, c, c - 12, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.8))
    if stars:
        for i in range(5):
            a = math.radians(-90 + i * 72)
            sparkle(d, c + (c - 12) * math.cos(a), c + (c - 12) * math.sin(a), 14, fill="#ffffff")


# ----------------------------------------------------------------------------- names & checks

EXPECTED_UI_NAMES = [
    "bg", "Title", "Beams", "settings", "store", "dimondBar", "CoinsBar", "PlusButton", "FreeCoins",
    "removeads", "mainChrachter", "chrachterBtn", "PlayButton", "DailyRewardsButton",
    "DailyRewardsButtonEffect", "settingsPanel", "cross", "on", "off", "shop", "Rectangle 3",
    "Rectangle 3 copy", "store item bd1", "buy button 1", "coins 2x shop", "coins 3 shop",
    "Coins chest 2", "coins bag", "coin bags", "dimonds 2", "dimonds 3", "dimonds chest",
    "dimond s bag", "offer", "offer3", "parabolaForShop", "ShieldForShop", "home small", "card 01",
    "card 3", "card 2", "play btn", "play btn purple", "purpleGift", "popup bg", "CHRAC card bg",
    "arrow  slide", "arrow disable", "lock", "Vector Smart Object3", "Vector Smart Object",
    "WatchAdButton", "daily offer", "COLLECT", "disb", "store item bd", "coins1", "dimonds 1",
    "coins 2x", "dimonds 3 DR", "coins 3", "char", "LoadingBG", "GAMES TEXT", "main chrachter",
    "Loadng bg", "loading fill", "pause", "life bar", "score", "power bar", "parabola", "shield",
    "invincibility", "WalkLeft", "WalkRight", "slider", "PAUSE card bg", "Resume", "REstart", "home",
    "game over_", "Vector Smart Object copy 34", "AnotherChanceButton", "red sad", "3 sad", "4 sad",
    "5 sad", "2 sad", "6 sad", "7 sad", "8 sad", "9 sad", "level complete bg", "next btn blue",
    "next btn purple", "YellowGift", "X2", "red happy", "3 happy", "4 happy", "5 happy", "2 happy",
    "6 happy", "7 happ", "8 happy", "9 happy", "bg blue native", "bg popups native", "btn 01 native",
    "ads icon native", "btn blue native", "settings popup native", "shop popup native",
    "PAUSE popup native", "game over_ popup native", "complete popup native", "charachter",
    "DAILY REWARDS popup", "tutorialBtnn", "powerups", "special offer card", "Shine3", "bg_new",
    "CloseBtn_new", "tuto", "tap_", "card coin", "card char", "card remove ads", "super offer",
    "buy btn_new", "powerup large popup", "Powerups small popup", "powerups selection bg",
    "PowerupBuyPanel", "_PrecisionIcon", "_shieldIcon", "_InvincibilityIcon", "PowerUpBuyBtn",
    "PowerUpUpgradePanel", "PowerupBGOnUpgradeScreen", "PowerupUpgradesBarBG", "alreadyUpgraded",
    "needToBeUpgraded", "specialOffersPopup", "headingImage", "cross2", "tick", "OfferUnselectedBG",
    "OfferToogleOff", "OfferToogleOn", "20 off", "30 off", "SpecialOfferIAPButton", "OfferSelectedBG",
    "daily mission", "home copy", "daily reward bar", "icon bg", "Group 47", "claim", "claimed",
    "timer icon", "icon_golds copy", "progress reward", "overlay", "tick for claimed rewards",
    "level bg un slected", "level bg", "circle 2", "circle", "bar_bg_blue", "bar", "mission",
    "bg_level_progress", "HandIcon", "icon_leaderboard", "i", "InfinitePlayBtn", "dialogueBox2",
    "dictance bar", "leaderboard bg", "black bg LB", "spineer", "gd LB", "sv LB", "bz LB",
    "gold chest LB", "diamond chest LB", "brown chest LB", "overlayLB", "dialogueBox1",
]


def fail(msg):
    print(f"make-art: {msg}", file=sys.stderr)
    sys.exit(1)


def check_names():
    names = [u[0] for u in UI]
    if len(EXPECTED_UI_NAMES) != 193 or len(set(EXPECTED_UI_NAMES)) != 193:
        fail("the interface name list must hold 193 distinct names")
    if names != EXPECTED_UI_NAMES:
        for i, (a, b) in enumerate(zip(names, EXPECTED_UI_NAMES)):
            if a != b:
                fail(f"interface picture {i} is {a!r}, expected {b!r}")
        fail(f"{len(names)} interface pictures drawn, expected {len(EXPECTED_UI_NAMES)}")
    wnames = [w[0] for w in WORLD]
    if len(set(wnames)) != len(wnames):
        fail("duplicate world sprite name")
    for nm in names + wnames:
        if "/" in nm or nm.startswith(".") or nm != nm.strip():
            fail(f"unusable file name {nm!r}")


def check_svg(file_path, w, h):
    try:
        root = ET.parse(file_path).getroot()
    except ET.ParseError as e:
        fail(f"{file_path}: not well-formed: {e}")
    if root.tag != "{http://www.w3.org/2000/svg}svg":
        fail(f"{file_path}: root element is {root.tag}")
    vb = root.get("viewBox", "").split()
    if len(vb) != 4 or [float(v) for v in vb] != [0.0, 0.0, float(w), float(h)]:
        fail(f"{file_path}: viewBox {root.get('viewBox')!r} does not match {w}x{h}")


def file_stem(name):
    """The file name of a picture: its name, with "special" written as "sale"."""
    return name.replace("Special", "Sale").replace("special", "sale")


def write_if_changed(file_path, text):
    old = None
    if os.path.exists(file_path):
        with open(file_path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(file_path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def main():
    art = sys.argv[1] if len(sys.argv) > 1 else ART
    build_ui()
    build_world()
    check_names()
    entries = []
    for folder, table in (("ui", [(u[0], u[1], u[2], u[4], u[3]) for u in UI]),
                          ("world", [(w[0], w[1], w[2], w[3], None) for w in WORLD])):
        out_dir = os.path.join(art, folder)
        os.makedirs(out_dir, exist_ok=True)
        wanted = set()
        for name, w, h, fn, border in table:
            d = Doc(w, h)
            fn(d)
            file_name = file_stem(name) + ".svg"
            wanted.add(file_name)
            fp = os.path.join(out_dir, file_name)
            write_if_changed(fp, d.svg())
            check_svg(fp, w, h)
            entry = {"name": name, "folder": folder, "file": f"{folder}/{file_name}", "width": w,
                     "height": h}
            if folder == "ui":
                entry["border"] = border
            entries.append(entry)
        for stale in sorted(os.listdir(out_dir)):
            if stale.endswith(".svg") and stale not in wanted:
                os.remove(os.path.join(out_dir, stale))
    manifest = {
        "generator": "scripts/make-art.py",
        "ui_reference_size": UI_CANVAS,
        "world_pixels_per_unit": PIXELS_PER_UNIT,
        "ui_order": [u[0] for u in UI],
        "files": entries,
    }
    write_if_changed(os.path.join(art, "manifest.json"), json.dumps(manifest, indent=1) + "\n")
    write_if_changed(os.path.join(art, "LICENSE"),
                     "Original art made for Leapling by scripts/make-art.py; CC0-1.0\n\n"
                     "Every picture in this folder is generated by that script from shapes drawn in\n"
                     "its code. To the extent possible under law, the authors dedicate it to the\n"
                     "public domain: https://creativecommons.org/publicdomain/zero/1.0/\n")
    print(f"make-art: {len(UI)} interface pictures, {len(WORLD)} world sprites written to {art}")


if __name__ == "__main__":
    main()
