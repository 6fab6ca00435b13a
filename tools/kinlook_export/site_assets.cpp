// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/site_assets.h"

// The system's fonts only: nothing is loaded from anywhere else.
const char kSiteStylesheet[] = R"css(/* Written by kinlook-export. */
:root { color-scheme: light; }
body {
  margin: 0 auto;
  max-width: 66rem;
  padding: 0 1rem 1rem;
  font-family: "DejaVu Sans", "Liberation Sans", sans-serif;
  line-height: 1.45;
  color: #111;
  background: #fff;
}
a { color: #0b4fa8; }
a:visited { color: #5a2a8a; }
a:focus-visible { outline: 3px solid #d97600; outline-offset: 1px; }
header { border-bottom: 1px solid #bbb; padding: 0.5rem 0; }
footer { border-top: 1px solid #bbb; margin-top: 2rem; font-size: 0.85rem; color: #444; }
h1 { font-size: 1.7rem; margin: 1rem 0 0.5rem; overflow-wrap: anywhere; }
h2 { font-size: 1.25rem; margin: 1.5rem 0 0.5rem; }
h3 { font-size: 1.05rem; margin: 1rem 0 0.25rem; }
h4 { font-size: 1rem; margin: 0.75rem 0 0.25rem; font-weight: normal; font-style: italic; }
ul { padding-left: 1.25rem; margin: 0.25rem 0; }
li { overflow-wrap: anywhere; }
.facts { display: grid; grid-template-columns: max-content 1fr; gap: 0.15rem 1rem; margin: 0; }
.facts dt { grid-column: 1; font-weight: bold; }
.facts dd { grid-column: 2; margin: 0; overflow-wrap: anywhere; }
.chart { overflow-x: auto; }
/* Narrower than this the chart's texts would be too small to read: it scrolls instead. */
.chart svg { display: block; box-sizing: border-box; width: 100%; min-width: 40rem; height: auto; max-width: 1024px; border: 1px solid #ddd; }
.chart svg a:hover rect, .chart svg a:focus rect { fill: rgba(217, 118, 0, 0.15); }
.chart svg a:focus { outline: none; }
.chart svg a:focus rect { stroke: #d97600; stroke-width: 3px; }
.letters ul { list-style: none; padding: 0; margin: 0; display: flex; flex-wrap: wrap; gap: 0.25rem; }
.letters a { display: inline-block; min-width: 1.6rem; padding: 0.15rem 0.3rem; text-align: center;
  border: 1px solid #bbb; border-radius: 3px; text-decoration: none; }
.search { margin: 1rem 0; }
.search input { font: inherit; width: 100%; max-width: 24rem; box-sizing: border-box; padding: 0.3rem; }
.search label { display: block; font-weight: bold; }
/* One column: laid out in columns, an index of tens of thousands takes a browser a minute. */
#persons ul { list-style: none; padding: 0; }
#persons li { padding: 0.1rem 0; }
[hidden] { display: none !important; }
@media (max-width: 30rem) {
  body { padding: 0 0.5rem 0.5rem; }
  h1 { font-size: 1.35rem; }
  .facts { grid-template-columns: 1fr; }
  .facts dt, .facts dd { grid-column: 1; }
  .facts dd { margin-left: 1rem; }
}
@media print {
  header nav, .search, .chart svg a rect { display: none; }
  body { max-width: none; padding: 0; font-size: 10pt; color: #000; }
  a, a:visited { color: #000; text-decoration: none; }
  .chart { overflow: visible; }
  .chart svg { border: none; break-inside: avoid; min-width: 0; }
  h2, h3 { break-after: avoid; }
}
)css";

// The page must supply the ids search, query, found and persons, with li entries inside section
// groups; if an id is missing, the script returns before it unhides the box. Entry texts are
// folded once at load, so each keystroke folds only the query. Every typed word must occur
// somewhere in an entry, in any order: "mull jur" finds "Jürgen Müller". An empty query leaves no
// words, which every entry matches, so the full index returns and the count is blanked. For a #q=
// link, plus signs become blanks before decoding, so %2B still yields a plus; a malformed escape
// makes decodeURIComponent throw, and the raw text is used.
const char kSiteSearchScript[] = R"js(// Written by kinlook-export. Filters the index of persons as the user types.
(function () {
  "use strict";
  var box = document.getElementById("search");
  var field = document.getElementById("query");
  var found = document.getElementById("found");
  var list = document.getElementById("persons");
  if (!box || !field || !found || !list) return;

  // Case and accents do not count: "jurgen" finds "Jürgen".
  function fold(text) {
    return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }

  var groups = Array.prototype.slice.call(list.querySelectorAll("section"));
  var entries = groups.map(function (group) {
    return Array.prototype.slice.call(group.querySelectorAll("li")).map(function (item) {
      return { item: item, text: fold(item.textContent) };
    });
  });
  var total = entries.reduce(function (sum, group) { return sum + group.length; }, 0);

  function filter() {
    var words = fold(field.value).split(/\s+/).filter(function (word) { return word !== ""; });
    var shown = 0;
    entries.forEach(function (group, g) {
      var inGroup = 0;
      group.forEach(function (entry) {
        var match = words.every(function (word) { return entry.text.indexOf(word) !== -1; });
        // Only what changes is touched: an index may hold tens of thousands.
        if (entry.item.hidden === match) entry.item.hidden = !match;
        if (match) inGroup++;
      });
      if (groups[g].hidden !== (inGroup === 0)) groups[g].hidden = inGroup === 0;
      shown += inGroup;
    });
    found.textContent = words.length === 0 ? "" : shown + " of " + total + " persons";
  }

  box.hidden = false;
  field.addEventListener("input", filter);
  var query = /^#q=(.*)$/.exec(window.location.hash);
  if (query) {
    try {
      field.value = decodeURIComponent(query[1].replace(/\+/g, " "));
    } catch (error) {
      field.value = query[1];
    }
    filter();
  }
})();
)js";
