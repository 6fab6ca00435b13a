#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web site of kinlook-export checked from outside, on the fixture of every field and hostile texts.

  site_check.py valid   EXPORT MKDB FIXTURE   every page parses as HTML without an error (html5lib,
                                              strict) and passes tidy; every link and resource leads
                                              to a file of the site (and a fragment to an id in it);
                                              lang, landmarks and headings in order
  site_check.py browser EXPORT MKDB FIXTURE   the pages in headless Chromium: a person's page shows
                                              its name and the chart; the index filters by the query
                                              in its address, and shows everyone without it
Exits 77 (skipped) where tidy or Chromium is not installed.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

import html5lib

SKIP = 77

# tidy 5.6 reads the svg element's links as HTML links, and calls their SVG 2 attributes its own.
TIDY_SVG_GAPS = re.compile(r'<a> proprietary attribute "(href|aria-label)"')


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def make_site(work, export_tool, mkdb, fixture):
    database = os.path.join(work, "db")
    site = os.path.join(work, "site")
    subprocess.run([mkdb, fixture, database], check=True, stdout=subprocess.DEVNULL)
    run = subprocess.run([export_tool, database, "--site", site], capture_output=True, text=True)
    if run.returncode != 0:
        fail("kinlook-export --site failed: " + run.stderr)
    return site


def pages(site):
    for folder, _, files in os.walk(site):
        for name in sorted(files):
            if name.endswith(".html"):
                yield os.path.join(folder, name)


def parse(path):
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
    with open(path, "rb") as f:
        try:
            return parser.parse(f)
        except html5lib.html5parser.ParseError as error:
            fail("%s does not parse as HTML: %s" % (path, error))


def ids_of(tree):
    return {element.get("id") for element in tree.iter() if element.get("id")}


def check_tidy(path):
    run = subprocess.run(["tidy", "-q", "-e", "-utf8", path], capture_output=True, text=True)
    complaints = [line for line in run.stderr.splitlines() if line.strip() and not TIDY_SVG_GAPS.search(line)]
    if run.returncode >= 2 or complaints:
        fail("tidy finds fault with %s:\n%s" % (path, "\n".join(complaints)))


def tag(element):
    return element.tag.split("}")[-1] if isinstance(element.tag, str) else ""


def check_structure(path, tree):
    if not tree.get("lang"):
        fail(path + ": the html element sets no lang")
    tags = [tag(e) for e in tree.iter()]
    for landmark in ("header", "main", "footer"):
        if tags.count(landmark) != 1:
            fail("%s: %d %s elements" % (path, tags.count(landmark), landmark))
    levels = [int(t[1]) for t in tags if re.fullmatch(r"h[1-6]", t)]
    if not levels or levels[0] != 1 or levels.count(1) != 1:
        fail("%s: not one h1 first: %s" % (path, levels))
    for before, after in zip(levels, levels[1:]):
        if after > before + 1:
            fail("%s: a heading h%d follows h%d" % (path, after, before))
    stylesheets = [e for e in tree.iter() if tag(e) == "link"]
    if len(stylesheets) != 1 or stylesheets[0].get("rel") != "stylesheet":
        fail(path + ": not one stylesheet")
    for element in tree.iter():
        if tag(element) in ("img", "iframe", "object", "embed", "video", "audio", "source", "style"):
            fail("%s: a %s element" % (path, tag(element)))
        if element.get("style") is not None:
            fail(path + ": a style attribute")
        if tag(element) == "script" and (element.text or "").strip():
            fail(path + ": a script in the page")
    # Every link of the chart has a name.
    for element in tree.iter():
        if tag(element) == "a" and not (element.get("aria-label") or "".join(element.itertext()).strip()):
            fail(path + ": a link without a name")


def check_links(site, trees):
    root = os.path.realpath(site)
    for path, tree in trees.items():
        for element in tree.iter():
            for attribute in ("href", "src"):
                target = element.get(attribute)
                if target is None:
                    continue
                parts = urllib.parse.urlsplit(target)
                if parts.scheme or parts.netloc or target.startswith("/"):
                    fail("%s: %s is not a relative link" % (path, target))
                file = os.path.realpath(os.path.join(os.path.dirname(path), parts.path)) if parts.path else path
                if not file.startswith(root + os.sep) or not os.path.isfile(file):
                    fail("%s: %s leads to no file of the site" % (path, target))
                if parts.fragment and file in trees and parts.fragment not in ids_of(trees[file]):
                    fail("%s: %s leads to no element" % (path, target))


def valid(site):
    if shutil.which("tidy") is None:
        print("SKIP: tidy is not installed")
        sys.exit(SKIP)
    trees = {}
    for path in pages(site):
        tree = parse(path)
        check_tidy(path)
        check_structure(path, tree)
        trees[os.path.realpath(path)] = tree
    if len(trees) != 11:
        fail("%d pages, not the index and 10 persons" % len(trees))
    check_links(site, trees)


def chromium_command(work, *arguments):
    command = ["chromium", "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--hide-scrollbars",
               "--user-data-dir=" + tempfile.mkdtemp(dir=work)]
    # Root has no sandbox for it to drop into.
    if os.geteuid() == 0:
        command.append("--no-sandbox")
    return command + list(arguments)


def chromium(work, *arguments):
    run = subprocess.run(chromium_command(work, *arguments), capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        fail("chromium failed: " + run.stderr[-2000:])
    return run.stdout


def dump_dom(work, url):
    return chromium(work, "--dump-dom", url)


def count_colour(image, colour):
    """The pixels of exactly that colour (ImageMagick)."""
    run = subprocess.run(["convert", image, "-alpha", "off", "-fill", "black", "+opaque", colour, "-fill", "white",
                          "-opaque", colour, "-format", "%[fx:mean*w*h]", "info:"],
                         capture_output=True, text=True, check=True)
    return float(run.stdout)


def shown_entries(dom):
    """The index entries the filter left shown, and its count line."""
    persons = dom[dom.index('<div id="persons">'):]
    shown = re.findall(r'<li><a href="p/(\d+)\.html">', persons)
    found = re.search(r'<p id="found" aria-live="polite">([^<]*)</p>', dom)
    return sorted(int(rin) for rin in shown), found.group(1) if found else None


def browser(work, site):
    if shutil.which("chromium") is None:
        print("SKIP: chromium is not installed")
        sys.exit(SKIP)
    os.environ.update(HOME=os.path.join(work, "home"), XDG_CONFIG_HOME=os.path.join(work, "home/.config"),
                      XDG_CACHE_HOME=os.path.join(work, "home/.cache"))
    os.makedirs(os.environ["HOME"])
    page = "file://" + urllib.parse.quote(os.path.join(site, "p/1.html"))
    index = "file://" + urllib.parse.quote(os.path.join(site, "index.html"))

    dom = dump_dom(work, page)
    if "<h1>Anna Maria Luise QUELLENBROCKART</h1>" not in dom or '<a href="2.html" aria-label="Karl' not in dom:
        fail("the person's page does not show her name and the chart's links:\n" + dom[:2000])
    shot = os.path.join(work, "page.png")
    chromium(work, "--window-size=1100,1400", "--screenshot=" + shot, page)
    # The chart paints the names in pure blue and its lines in black.
    if count_colour(shot, "#0000FF") < 200 or count_colour(shot, "#000000") < 2000:
        fail("the screenshot of the person's page shows no chart")
    narrow = os.path.join(work, "narrow.png")
    chromium(work, "--window-size=320,2400", "--screenshot=" + narrow, page)

    # Without a query every entry is shown; the script shows the search field.
    dom = dump_dom(work, index)
    shown, found = shown_entries(dom)
    if shown != list(range(1, 11)) or found != "" or 'id="search" class="search" role="search" hidden' in dom:
        fail("the index does not show everyone and the search field: %s %r" % (shown, found))
    for query, expected, line in (("quellen", [1, 2, 4, 7], "4 of 10 persons"),
                                  ("jurgen", [8], "1 of 10 persons"),  # accents do not count
                                  ("anna%201942", [1], "1 of 10 persons"),
                                  ("%3C%2Fscript", [3], "1 of 10 persons"),
                                  ("nobody", [], "0 of 10 persons")):
        dom = dump_dom(work, index + "#q=" + query)
        visible, found = shown_entries(dom)
        persons = dom[dom.index('<div id="persons">'):]
        hidden = sorted(int(rin) for rin in re.findall(r'<li hidden=""><a href="p/(\d+)\.html">', persons))
        if visible != expected or sorted(visible + hidden) != list(range(1, 11)) or found != line:
            fail("the query %s shows %s (%r), not %s" % (query, visible, found, expected))
    return shot, narrow


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("valid", "browser"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    mode, export_tool, mkdb, fixture = sys.argv[1:]
    with tempfile.TemporaryDirectory() as work:
        site = make_site(work, export_tool, mkdb, fixture)
        if mode == "valid":
            valid(site)
        else:
            shots = browser(work, site)
            keep = os.environ.get("KINLOOK_SITE_SCREENSHOTS")
            for shot in shots if keep else ():
                shutil.copy(shot, keep)
    print("site %s: passed" % mode)


if __name__ == "__main__":
    main()
