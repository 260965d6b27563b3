// src/input/line_vendor.cpp - what column 1 makes of a line: comments, literal lines, debug
// lines, and the vendor line forms and column-1 meta commands that become preprocessor lines
// or INCLUDE statements.
#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/reader.h"

// Meta command words that become preprocessor lines.
static constexpr const char *hp_pp_words[] = {"ELSE", "ENDIF", "IF", "SET"};
static constexpr const char *ms_pp_words[] = {"ELSEIF", "ELSE", "ENDIF", "IF", "UNDEFINE"};
// Harris listing controls, kept as comments.
static constexpr const char *harris_listing_words[] = {"LIST", "NOLIST", "EJECT"};

template <size_t N> static bool one_of(const std::string &word, const char *const (&words)[N]) {
    for (const char *w : words)
        if (word == w) return true;
    return false;
}

// The letters from `from` on, upper-cased.
static std::string word_at(int from) {
    std::string word;
    for (int i = from; i < card.len && isalpha((unsigned char)card.text[i]); ++i)
        word += (char)toupper((unsigned char)card.text[i]);
    return word;
}

static std::string trimmed(std::string s) {
    size_t from = s.find_first_not_of(" \t");
    if (from == std::string::npos) return "";
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

bool is_cdc_conditional(const char *p) {
    while (*p == ' ')
        ++p;
    return strncasecmp(p, "IF", 2) == 0 || strncasecmp(p, "ELSE", 4) == 0 ||
           strncasecmp(p, "ENDIF", 5) == 0;
}

// Replaces the line by a tab-form INCLUDE statement for `name`; the label field reads it.
static int include_statement(const std::string &name) {
    std::string line = "\tINCLUDE '" + name + "'";
    card.len = (int)(line.size() < (size_t)LINE_MAX_CHARS ? line.size() : LINE_MAX_CHARS);
    memcpy(card.text, line.data(), card.len);
    card.text[card.len] = 0;
    return -1;
}

static int literal_line() {
    card.text[0] = LIT_MARKER;
    return special_line_at(0);
}

static int preprocessor_line() {
    card.text[0] = PP_MARKER;
    return special_line_at(0);
}

// Harris: $ADD name, the name after the first '*' or from column 6.
static std::string harris_add_name() {
    const char *star = strchr(card.text, '*');
    const char *name = star ? star + 1 : card.len > 5 ? card.text + 5 : "";
    return trimmed(name);
}

// PRIME: $INSERT path, cut at "/*", with '>' as the directory separator.
static std::string prime_insert_name() {
    std::string name = card.text + 7;
    size_t cut = name.find("/*");
    if (cut != std::string::npos) name.erase(cut);
    name = trimmed(name);
    for (char &c : name)
        if (c == '>') c = '/';
    return name;
}

// A column-1 meta command (-FX=$). Returns the class, or -1 when it became an INCLUDE statement.
static int directive_line() {
    std::string word = word_at(1);
    bool ms = opts.vendor == VND_MS || opt_on(OPT_FXM, '$');
    if (ms && word == "INCLUDE" && card.len > 8 && card.text[8] == ':') {
        card.text[0] = '\t';
        card.text[8] = ' ';
        return -1;
    }
    if (ms && word == "DEFINE") {
        card.text[1] = 'M'; // the preprocessor's mefine command
        return preprocessor_line();
    }
    if (opts.vendor == VND_HAR && word == "ADD") return include_statement(harris_add_name());
    if (opts.vendor == VND_HP && word == "INCLUDE") {
        card.text[0] = '\t';
        return -1;
    }
    if ((opts.vendor == VND_HP && one_of(word, hp_pp_words)) || (ms && one_of(word, ms_pp_words)))
        return preprocessor_line();
    if (opts.vendor == VND_PRIME && word == "INSERT") return include_statement(prime_insert_name());
    insert_front(LIT_CHAR);
    return literal_line();
}

// Harris ':' lines: the assembler block brackets and listing controls.
static void harris_colon_line() {
    std::string word = word_at(1);
    if (one_of(word, harris_listing_words)) {
        insert_front('*');
        return;
    }
    if (word == "ASSEM") card.assembler_block = true;
    if (word == "END") card.assembler_block = false;
    insert_front(LIT_CHAR);
}

// Column 1 other than blank, tab, digit or the directive character.
static int column1_line() {
    char *t = card.text;
    if (opts.vendor == VND_CDC5 && toupper((unsigned char)t[0]) == 'C' && t[1] == '$' &&
        is_cdc_conditional(t + 2))
        return preprocessor_line();
    if (opts.vendor == VND_DG && t[0] == '%') {
        if (strncasecmp(t, "%INCLUDE", 8) != 0) {
            insert_front('*');
        } else {
            t[0] = '\t';
            for (int i = 7; i < card.len; ++i)
                if (t[i] == ':') t[i] = '/';
            return -1;
        }
    } else if (opts.vendor == VND_IBMVS && t[0] == '@') {
        insert_front(LIT_CHAR);
    } else if (opts.vendor == VND_HAR && t[0] == ':') {
        harris_colon_line();
    }
    char c = (char)toupper((unsigned char)t[0]);
    if (c == 'C' || c == '*' || t[0] == inline_comment_char()) {
        if (t[0] == inline_comment_char()) t[0] = 'C';
        return comment_line();
    }
    if (t[0] == LIT_CHAR) return literal_line();
    card.scan = 0;
    reader_error("invalid char in label field");
}

int vendor_line_form() {
    char *t = card.text;
    char c1 = (char)toupper((unsigned char)t[0]);
    if (opts.vendor == VND_DG5 && c1 == 'X') c1 = 'D';
    if (opts.vendor == VND_HAR && card.assembler_block && t[0] != ':')
        insert_front(LIT_CHAR);
    else if (opt_on(OPT_FXV, 'd') && c1 == 'D')
        t[0] = opt_on(OPT_FX, 'd') ? ' ' : 'C';
    else if (isalpha((unsigned char)c1) && c1 != 'C' && opt_on(OPT_FXM, 'a'))
        insert_front('C');
    if (t[0] == ' ' || t[0] == '\t' || isdigit((unsigned char)t[0])) return -1;
    if (t[0] == DIRECTIVE_CHAR && opt_on(OPT_FX, '$')) return directive_line();
    return column1_line();
}
