// src/stmt/banner.cpp - the start-up banner and the banner comment at the head of every C file.
#include "stmt/banner.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "options/options.h"
#include "output/outbuf.h"
#include "pp/macro.h"
#include "stmt/prototypes.h"

constexpr int BANNER_WIDTH = 70;
constexpr int CONTINUATION_INDENT = 19;

// Trims the text's leading and trailing blanks, then left-pads it by half of what is left of the
// 70 columns. For example, the 31-character title gets (70 - 31) / 2 = 19 blanks. Text of 70
// characters or more gets no padding, and text that is all blanks comes back empty.
static std::string centred(const std::string &text) {
    size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    std::string core = b == std::string::npos ? "" : text.substr(b, e - b + 1);
    int pad = (BANNER_WIDTH - static_cast<int>(core.size())) / 2;
    return std::string(pad > 0 ? pad : 0, ' ') + core;
}

void show_banner() {
    std::string version = std::string("Version ") + KORVA_VERSION + ",  Released: " + KORVA_RELEASED;
    fprintf(stderr, "\n%s\n%s\n\n", centred("KORVA - FORTRAN to C Translator").c_str(),
            centred(version).c_str());
}

// A macro's value without its enclosing quotes.
static std::string unquoted_macro(const char *name) {
    const char *v = macro_value(name);
    std::string s = v ? v : "";
    // Strips the quotes only when there are at least two characters and a single quote stands at
    // both ends. A macro that has no value gives "".
    if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') s = s.substr(1, s.size() - 2);
    return s;
}

// Each banner line becomes a comment without its leading blank.
static void comment(const std::string &line) { emit_comment_line(line.c_str() + 1, Hold); }

void write_banner_comment() {
    comment(" Translated by KORVA, v" + std::string(KORVA_VERSION) + " (W), on " +
            unquoted_macro("RUN_DATE_") + " at " + unquoted_macro("RUN_TIME_"));
    std::string line = " KORVA Options SET:";
    bool any = false;
    for (const option_entry &o : option_table) {
        if (!o.opt_given) continue;
        any = true;
        std::string name = o.opt_name;
        for (char &c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        // Option pf is listed by name alone. Every other option is listed as name=value when it
        // has a value.
        std::string item = name == "pf" ? " pf" : " " + name;
        if (name != "pf" && !o.opt_value.empty()) item += "=" + o.opt_value;
        // The wrap test adds the option's name and value lengths to the line so far. Once that
        // total passes 75, the line is written out before this item is appended.
        if (line.size() + strlen(o.opt_name) + o.opt_value.size() > BANNER_OPTION_WIDTH) {
            comment(line);
            // A continuation line starts with 19 blanks. comment() drops the first of them, so the
            // options line up 18 columns in.
            line = std::string(CONTINUATION_INDENT, ' ');
        }
        line += item;
    }
    // The line ends in " none" when no option was given.
    if (!any) line += " none";
    if (protos.in_use) line += " - prototypes";
    comment(line);
}
