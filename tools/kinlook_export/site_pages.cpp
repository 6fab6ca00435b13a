// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/site_pages.h"

#include "tools/kinlook_export/site_html.h"

namespace {

// Builds the HTML of the site's pages in memory: a page for one person, and the index of the
// persons in people.order. PersonPage and IndexPage append the parts of a page in reading order,
// with AppendHead opening the body and AppendFoot closing it. Texts of the database are escaped on
// the way in, while labels and the finished chart go in as they are, so those must already be
// valid markup. RINs index people.persons directly and must lie within it.
constexpr const char* kNotRecorded = "not recorded";

// The top of every page, up to and with the body's start. prefix leads from the page to the site's folder.
void AppendHead(std::string& html, std::string_view title, std::string_view prefix, bool script) {
    html +=
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    AppendEscaped(html, title);
    // A person's page passes "../", which gives "../site.css"; the index passes an empty prefix.
    html += "</title>\n<link rel=\"stylesheet\" href=\"";
    html += prefix;
    html += "site.css\">\n";
    if (script) {
        html += "<script src=\"";
        html += prefix;
        html += "search.js\" defer></script>\n";
    }
    html += "</head>\n<body>\n";
}

void AppendFoot(std::string& html) { html += "<footer><p>Written by kinlook-export.</p></footer>\n</body>\n</html>\n"; }

// A link to the person's page from another person's page, with the years of life after it.
void AppendPersonLink(std::string& html, const SitePeople& people, uint16_t rin, std::string_view folder) {
    const SitePerson& p = people.persons[rin];
    // The links hold only references to persons; anything else would lead to no page.
    if (!p.present) {
        html += kNotRecorded;
        return;
    }
    html += "<a href=\"";
    html += folder;
    html += std::to_string(rin) + ".html\">";
    AppendEscaped(html, p.name);
    html += "</a>";
    if (const std::string years = LifeYears(p); !years.empty()) {
        html += ' ';
        AppendEscaped(html, years);
    }
}

// Both pages lie in the same folder, so the link needs no folder before it. RIN 0 stands for no
// person and is not looked up.
void AppendRelative(std::string& html, const SitePeople& people, const char* role, uint16_t rin) {
    html += "<li>";
    html += role;
    html += ": ";
    if (rin == 0) html += kNotRecorded;
    else AppendPersonLink(html, people, rin, "");
    html += "</li>\n";
}

// One title is followed by one or two values, date before place; an event with neither writes
// nothing, so no title stands alone.
void AppendEventRows(std::string& html, const char* title, const SiteEvent& e) {
    if (e.date.empty() && e.place.empty()) return;
    html += "<dt>";
    html += title;
    html += "</dt>";
    for (const std::string* text : {&e.date, &e.place}) {
        if (text->empty()) continue;
        html += "<dd>";
        AppendEscaped(html, *text);
        html += "</dd>";
    }
    html += '\n';
}

void AppendRow(std::string& html, const char* title, std::string_view value) {
    if (value.empty()) return;
    html += "<dt>";
    html += title;
    html += "</dt><dd>";
    AppendEscaped(html, value);
    html += "</dd>\n";
}

const char* SexName(char sex) {
    switch (sex) {
    case 'M':
        return "Male";
    case 'F':
        return "Female";
    default:
        return "Unknown";
    }
}

void AppendFacts(std::string& html, const SitePerson& p, uint16_t rin) {
    html += "<section aria-labelledby=\"facts\">\n<h2 id=\"facts\">Facts</h2>\n<dl class=\"facts\">\n";
    AppendRow(html, "Given names", p.given);
    AppendRow(html, "Surname", p.surname);
    // SexName answers "Unknown" for other letters, never an empty text, so this row always
    // appears, while an empty name above leaves its row out.
    AppendRow(html, "Sex", SexName(p.sex));
    AppendEventRows(html, "Birth", p.birth);
    AppendEventRows(html, "Christening", p.christening);
    AppendEventRows(html, "Death", p.death);
    AppendEventRows(html, "Burial", p.burial);
    AppendRow(html, "RIN", std::to_string(rin));
    html += "</dl>\n</section>\n";
}

void AppendPersonList(std::string& html, const SitePeople& people, const std::vector<uint16_t>& rins,
                      const char* title) {
    // title is markup that holds the list's heading, so returning here keeps a heading from
    // standing over an empty list.
    if (rins.empty()) return;
    html += title;
    html += "<ul>\n";
    for (uint16_t rin : rins) {
        html += "<li>";
        AppendPersonLink(html, people, rin, "");
        html += "</li>\n";
    }
    html += "</ul>\n";
}

void AppendFamily(std::string& html, const SitePeople& people, const SitePerson& p) {
    const PERSON_FAMILY& family = p.family;
    html += "<section aria-labelledby=\"family\">\n<h2 id=\"family\">Family</h2>\n<h3>Parents</h3>\n";
    // When ParentsMRIN is 0, one line stands for both parents; otherwise each gets a line, so one
    // of them can be missing alone.
    if (family.ParentsMRIN == 0) {
        html += "<p>Parents: not recorded</p>\n";
    } else {
        html += "<ul>\n";
        AppendRelative(html, people, "Father", family.Father);
        AppendRelative(html, people, "Mother", family.Mother);
        html += "</ul>\n";
    }
    for (size_t k = 0; k < family.Marriages.size(); k++) {
        const FAMILY_MARRIAGE& marriage = family.Marriages[k];
        html += "<h3>Marriage";
        if (marriage.Spouse != 0) {
            html += " with ";
            AppendEscaped(html, people.persons[marriage.Spouse].name);
        }
        html += "</h3>\n<ul>\n";
        AppendRelative(html, people, "Spouse", marriage.Spouse);
        // p.marriages runs parallel to family.Marriages: the same k must mean the same marriage in
        // both, and p.marriages must be at least as long.
        const SiteEvent& m = p.marriages[k];
        if (!m.date.empty()) html += "<li>Date: " + Escaped(m.date) + "</li>\n";
        if (!m.place.empty()) html += "<li>Place: " + Escaped(m.place) + "</li>\n";
        html += "</ul>\n";
        AppendPersonList(html, people, marriage.Children, "<h4>Children</h4>\n");
    }
    AppendPersonList(html, people, family.Siblings, "<h3>Siblings</h3>\n");
    html += "</section>\n";
}

}  // namespace

std::string PersonPage(const SitePeople& people, uint16_t rin, std::string_view chart) {
    const SitePerson& p = people.persons[rin];
    std::string html;
    html.reserve(chart.size() + 8192);
    AppendHead(html, p.name, "../", false);
    html +=
        "<header><nav aria-label=\"Site\"><a href=\"../index.html\">Index of persons</a></nav></header>\n"
        "<main>\n<h1>";
    AppendEscaped(html, p.name);
    html += "</h1>\n";
    AppendFacts(html, p, rin);
    html += "<section aria-labelledby=\"pedigree\">\n<h2 id=\"pedigree\">Pedigree</h2>\n<div class=\"chart\">\n";
    // The chart is markup already, so escaping it would show its source as text. Its links are
    // bare page names such as "12.html", which work only because this page lies in the same folder
    // as the others.
    html += chart;
    html += "</div>\n</section>\n";
    AppendFamily(html, people, p);
    html += "</main>\n";
    AppendFoot(html);
    return html;
}

std::string IndexPage(const SitePeople& people) {
    std::string bar;
    std::string groups;
    // Points into people, which does not change here, at the group of the section now open; null
    // until the first person.
    const std::string* group = nullptr;
    int groupCount = 0;
    for (uint16_t rin : people.order) {
        const SitePerson& p = people.persons[rin];
        // A section starts wherever the group differs from the one before, so people.order must
        // keep a group's persons together; a group that came back would get a second section and a
        // second link.
        if (group == nullptr || p.group != *group) {
            if (group != nullptr) groups += "</ul>\n</section>\n";
            group = &p.group;
            // The ids come from a count, so they do not depend on the group's text: the first
            // section is "g1" and its heading "hg1".
            const std::string id = "g" + std::to_string(++groupCount);
            const std::string title = Escaped(p.group);
            bar += "<li><a href=\"#" + id + "\">" + title + "</a></li>\n";
            groups += "<section id=\"" + id + "\" aria-labelledby=\"h" + id + "\">\n<h2 id=\"h" + id + "\">" + title +
                      "</h2>\n<ul>\n";
        }
        groups += "<li><a href=\"p/" + std::to_string(rin) + ".html\">";
        AppendEscaped(groups, p.entry);
        groups += "</a></li>\n";
    }
    if (group != nullptr) groups += "</ul>\n</section>\n";

    std::string html;
    html.reserve(groups.size() + bar.size() + 4096);
    AppendHead(html, "Index of persons", "", true);
    html += "<header>\n";
    if (!bar.empty()) html += "<nav aria-label=\"Letters\" class=\"letters\">\n<ul>\n" + bar + "</ul>\n</nav>\n";
    html += "</header>\n<main>\n<h1>Index of persons</h1>\n";
    if (people.persons.size() > 1 && people.persons[1].present) {
        html += "<p class=\"primary\">Primary person: ";
        AppendPersonLink(html, people, 1, "p/");
        html += "</p>\n";
    }
    // The box carries hidden, so a browser that runs no scripts does not show a search field that
    // would do nothing.
    html +=
        "<div id=\"search\" class=\"search\" role=\"search\" hidden>\n<label for=\"query\">Search the index</label>\n"
        "<input type=\"search\" id=\"query\" autocomplete=\"off\" spellcheck=\"false\">\n"
        "<p id=\"found\" aria-live=\"polite\"></p>\n</div>\n<div id=\"persons\">\n";
    html += groups;
    // Only exactly 1 takes the singular; an empty index says "0 persons".
    html += "</div>\n<p class=\"count\">" + GroupedNumber(static_cast<unsigned>(people.order.size())) +
            (people.order.size() == 1 ? " person" : " persons") + "</p>\n</main>\n";
    AppendFoot(html);
    return html;
}
