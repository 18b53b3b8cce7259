#!/usr/bin/env python3
"""Extends a 16:9 backdrop SVG so it covers every screen shape the game fills.

The view of a 16:9 backdrop W x H grows to 1.25 W on 20:9 screens and 4/3 H on 4:3 screens. This wraps
the picture's drawing, unchanged in its own rectangle, in a canvas of 1.25 W x 4/3 H: the sides are the
picture mirrored at its left and right edges (landscapes and rooms continue without a seam), the bands
above and below repeat its top and bottom rows. Draw the result 1.25 times as wide and 4/3 as tall as
before, at the same centre.

usage: extend_backdrop.py [--stretch-sides] [--mirror-top] [--inset PX] [--deep ROWS] [--scale S] FILE.svg...
  rewrites each file in place; refuses one already extended. --stretch-sides repeats the edge columns
  instead of mirroring (pictures of horizontal bands: sky, sea, sand); --mirror-top mirrors the top instead
  of repeating its top row (something that reaches the top edge: smoke, a tower). --inset takes the repeated rows
  and columns PX inside the edges, past an outline drawn along them. --deep makes the band below ROWS
  tall instead of a sixth of the height (water in front of a view): the picture's middle then lies
  (ROWS - height / 6) / 2 rows above the result's centre. --scale S renders the result S times as many
  pixels across (0.8 keeps a 4096-wide picture 4096 wide).

The game's pictures made with it, and their options:
  --inset 2            ui/menus/{menu,selection}_background (the menu's border then has its mirrored sun
                       covered by sky), ui/results/results_background, world/workshop/assembly_background,
                       world/heli/heli_house_inside, world/police/police_{bank,shop}_inside
  --stretch-sides --inset 1|2|4|8|16
                       world/heli/heli_street_backdrop (1), world/workshop/wash_background (2),
                       ui/menus/loading_background (4; then its band above painted plain sky, over
                       the sun's ray that reaches the top), ui/boat/boat_sorting_background (8),
                       world/workshop/wash_dock_background (16)
  --inset 12 --deep 300                  world/workshop/wash_dock_water_front
  --inset 2 --scale 0.8                  world/stadium/stadium_burning
  --inset 2 --scale 0.8 --mirror-top     world/stadium/stadium_inside{,_burning}
                       (world/stadium/stadium_inside_smoke is stadium_inside_burning without its flames)
"""
import re
import sys


def extend(text, name, stretch_sides, mirror_top, inset, deep, scale):
    if 'id="rs-art"' in text:
        sys.exit(f"{name}: already extended")
    m = re.match(r'\s*<svg\b([^>]*)>(.*)</svg>\s*$', text, re.S)
    if not m:
        sys.exit(f"{name}: not a single <svg> element")
    attrs, body = m.group(1), m.group(2)
    w = float(re.search(r'\bwidth="([0-9.]+)"', attrs).group(1))
    h = float(re.search(r'\bheight="([0-9.]+)"', attrs).group(1))
    vb = re.search(r'\bviewBox="([^"]+)"', attrs)
    if vb and [float(v) for v in vb.group(1).split()] != [0, 0, w, h]:
        sys.exit(f"{name}: viewBox other than 0 0 width height")
    defs = ''
    d = re.match(r'\s*(<defs>.*?</defs>)(.*)$', body, re.S)
    if d:
        defs, body = d.group(1)[len('<defs>'):-len('</defs>')], d.group(2)
    side, band = w * 0.125, h / 6.0
    below = deep if deep else band
    W, H = w + 2 * side, h + band + below
    clips, copies = sides(w, h, side, inset, stretch_sides)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{g(round(W * scale))}" height="{g(round(H * scale))}" viewBox="{g(-side)} {g(-band)} {g(W)} {g(H)}"><defs>{defs}'
        f'<clipPath id="rs-inside"><rect x="0" y="0" width="{g(w)}" height="{g(h)}"/></clipPath>'
        + clips + f'<g id="rs-art" clip-path="url(#rs-inside)">{body}</g>'
        f'<g id="rs-wide"><use xlink:href="#rs-art"/>' + copies + '</g></defs>'
        f'<use xlink:href="#rs-wide"/>'
        + ends(w, h, side, band, below, inset, mirror_top) +
        f'</svg>\n')


def g(v):
    return f"{v:g}"


def ends(w, h, side, band, below, inset, mirror_top):
    """The bands above and below the widened picture, as SVG."""
    W = w + 2 * side
    if mirror_top:
        top = (f'<clipPath id="rs-top"><rect x="{g(-side)}" y="0" width="{g(W)}" height="{g(band)}"/></clipPath>'
               f'<g transform="scale(1,-1)"><use xlink:href="#rs-wide" clip-path="url(#rs-top)"/></g>')
    else:
        top = (f'<clipPath id="rs-top"><rect x="{g(-side)}" y="{g(inset)}" width="{g(W)}" height="1"/></clipPath>'
               f'<g transform="translate(0,{g(-band)}) scale(1,{g(band + inset + 1)}) translate(0,{g(-inset)})">'
               f'<use xlink:href="#rs-wide" clip-path="url(#rs-top)"/></g>')
    return top + (
        f'<clipPath id="rs-bottom"><rect x="{g(-side)}" y="{g(h - inset - 1)}" width="{g(W)}" height="1"/>'
        f'</clipPath><g transform="translate(0,{g(h - inset - 1)}) scale(1,{g(below + inset + 1)}) '
        f'translate(0,{g(-(h - inset - 1))})"><use xlink:href="#rs-wide" clip-path="url(#rs-bottom)"/></g>')


def sides(w, h, side, inset, stretch):
    """The picture's continuation left and right of it: the clip paths, then the copies, as SVG."""
    if not stretch:
        # Mirrored about lines `inset` inside the edges, so an outline along an edge is not doubled.
        a, b = inset, w - inset
        return (f'<clipPath id="rs-left"><rect x="{g(a)}" y="0" width="{g(side)}" height="{g(h)}"/></clipPath>'
                f'<clipPath id="rs-right"><rect x="{g(b - side)}" y="0" width="{g(side)}" height="{g(h)}"/></clipPath>',
                f'<g transform="translate({g(2 * a)},0) scale(-1,1)"><use xlink:href="#rs-art" clip-path="url(#rs-left)"/></g>'
                f'<g transform="translate({g(2 * b)},0) scale(-1,1)">'
                f'<use xlink:href="#rs-art" clip-path="url(#rs-right)"/></g>')
    a, b = inset, w - inset - 1
    return (f'<clipPath id="rs-left"><rect x="{g(a)}" y="0" width="1" height="{g(h)}"/></clipPath>'
            f'<clipPath id="rs-right"><rect x="{g(b)}" y="0" width="1" height="{g(h)}"/></clipPath>',
            f'<g transform="translate({g(-side)},0) scale({g(side + inset + 1)},1) translate({g(-a)},0)">'
            f'<use xlink:href="#rs-art" clip-path="url(#rs-left)"/></g>'
            f'<g transform="translate({g(b)},0) scale({g(side + inset + 1)},1) translate({g(-b)},0)">'
            f'<use xlink:href="#rs-art" clip-path="url(#rs-right)"/></g>')


args = sys.argv[1:]
stretch_sides = '--stretch-sides' in args
mirror_top = '--mirror-top' in args
args = [a for a in args if a not in ('--stretch-sides', '--mirror-top')]
def option(name):
    if name not in args:
        return 0.0
    i = args.index(name)
    value = float(args[i + 1])
    del args[i:i + 2]
    return value


inset, deep, scale = option('--inset'), option('--deep'), option('--scale') or 1.0
for path in args:
    with open(path) as f:
        out = extend(f.read(), path, stretch_sides, mirror_top, inset, deep, scale)
    with open(path, 'w') as f:
        f.write(out)
