// src/output/comment_line.cpp - one line of text written as a C comment.
#include <string>

#include "options/settings.h"
#include "output/outbuf.h"

// Comment brackets inside the text become `<*` and `*>` so that the text cannot end the comment
// early.
static std::string defused(const char *text) {
    std::string body;
    for (const char *p = text; *p; ++p) {
        if (p[0] == '/' && p[1] == '*') {
            body += "<*";
            ++p;
        } else if (p[0] == '*' && p[1] == '/') {
            body += "*>";
            ++p;
        } else {
            body += *p;
        }
    }
    return body;
}

std::string comment_safe(const std::string &text) {
    std::string body = defused(text.c_str());
    for (char &c : body)
        if (c == '\n' || c == '\r') c = '?';
    return body;
}

// `/*` text `*/` (or `//` text with -S=p) and a newline.
void emit_comment_line(const char *text, outbuf *ob) {
    std::string body = defused(text);
    bool line_comment = opt_on(OPT_S, 'p');
    ob_puts(line_comment ? "//" : "/*", ob);
    ob_puts(body.c_str(), ob);
    ob_puts(line_comment ? "\n" : "*/\n", ob);
}
