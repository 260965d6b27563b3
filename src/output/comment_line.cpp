// src/output/comment_line.cpp - FORTRAN comment text made safe to stand inside a C comment, and
// one line of it written as a C comment.
#include <string>

#include "options/settings.h"
#include "output/outbuf.h"

// What could end the C comment early, open another or carry it onto the next line is
// rewritten: `/*` and `*/` become `<*` and `*>` (also where a rewritten pair meets the next
// character, as in `/*/`), control characters (line ends among them) '?', a '/' at the start
// (after " *" it would close a block comment) gets a blank before it, and a backslash at the
// end (it would join the next line to a // comment) becomes '?'.
std::string comment_safe(const std::string &text) {
    std::string body = text.size() > 0 && text[0] == '/' ? " " : "";
    for (char c : text) {
        char last = body.empty() ? 0 : body.back();
        if (last == '/' && c == '*') {
            body.back() = '<';
            body += c;
        } else if (last == '*' && c == '/') {
            body += '>';
        } else if ((unsigned char)c < ' ' && c != '\t') {
            body += '?';
        } else {
            body += c;
        }
    }
    if (!body.empty() && body.back() == '\\') body.back() = '?';
    return body;
}

// `/*` text `*/` (or `//` text with -S=p) and a newline.
void emit_comment_line(const char *text, outbuf *ob) {
    bool line_comment = opt_on(OPT_S, 'p');
    ob_puts(line_comment ? "//" : "/*", ob);
    ob_puts(comment_safe(text).c_str(), ob);
    ob_puts(line_comment ? "\n" : "*/\n", ob);
}
