// src/stmt/stmt_lines.cpp - starting C lines (pending label, indentation), the end of a
// statement with its trailing comment, and FORTRAN comment lines carried into C comments.
#include <string>
#include <vector>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/reader.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/include_names.h"
#include "stmt/routine.h"
#include "stmt/stmt_comments.h"

static int depth_of(int delta) {
    int depth = delta + cs.top + fst.base_indent;
    return depth > opts.indent_limit ? opts.indent_limit : depth;
}

int statement_depth() { return depth_of(0); }

void newline_indent(int delta, outbuf *ob) {
    if (!rt.pending_label.empty()) {
        ob_puts(("L_" + rt.pending_label + ":\n").c_str(), ob);
        rt.pending_label.clear();
    }
    indent(depth_of(delta), ob);
}

void c_line(int delta, const std::string &text) {
    newline_indent(delta, Hold);
    ob_puts(text.c_str(), Hold);
    ob_putc('\n', Hold);
}

void c_stmt_line(int delta, const std::string &text) {
    newline_indent(delta, Hold);
    ob_puts(text.c_str(), Hold);
    end_statement();
}

std::string comment_text(const std::string &raw) {
    size_t b = raw.empty() ? 0 : raw.find_first_not_of(" \t", 1);
    return b == std::string::npos ? "" : raw.substr(b);
}

// A token pushed back whole (an operator such as .LT.) is shown by its first character.
static int first_char(int c) {
    const char *spelling = c > 255 ? token_spelling(c) : nullptr;
    return spelling ? spelling[0] : c;
}

void end_statement() {
    int c = peek_char();
    if (c != '\n' && c != ';' && c != TK_EOF)
        errorf("unexpected char(s) following statement: %c", first_char(c));
    const char *first = peek_comment();
    if (first && first[0] == opts.comment_char) {
        ob_putc(opt_on(OPT_S, 'i') ? '\t' : ' ', Hold);
        emit_comment_line(comment_text(take_comment()).c_str(), Hold);
        return;
    }
    ob_putc('\n', Hold);
}

// One block comment for a run of comment lines: "/*" first line, " *" (or two blanks with
// -S=c) before each further line, " */" on its own line.
static void write_block(const std::vector<std::string> &lines, outbuf *ob) {
    const char *lead = opt_on(OPT_S, 'c') ? "  " : " *";
    for (size_t i = 0; i < lines.size(); ++i) {
        ob_puts(i == 0 ? "/*" : lead, ob);
        ob_puts(comment_safe(lines[i]).c_str(), ob);
        ob_putc('\n', ob);
    }
    ob_puts(" */\n", ob);
}

// Writes a run of comment lines; blank ones become blank lines, or are dropped when asked.
static void write_run(std::vector<std::string> &run, outbuf *ob) {
    if (run.empty()) return;
    if (run.size() == 1 || opt_on(OPT_S, 'e') || opt_on(OPT_S, 'p'))
        for (const std::string &t : run) emit_comment_line(t.c_str(), ob);
    else
        write_block(run, ob);
    run.clear();
}

// A comment of an include file translated as a header goes with that header.
static bool header_comment() {
    int level;
    const char *origin = peek_comment_origin(&level);
    int slot = slot_of_file(origin, level);
    if (!slot) return false;
    include_comment(slot, comment_text(take_comment()), false);
    return true;
}

void write_pending_comments(outbuf *ob, bool drop_blank) {
    std::vector<std::string> run;
    while (pending_comments() > 0) {
        if (header_comment()) continue;
        std::string text = comment_text(take_comment());
        if (!text.empty()) {
            run.push_back(text);
            continue;
        }
        write_run(run, ob);
        if (!drop_blank) ob_putc('\n', ob);
    }
    write_run(run, ob);
}
