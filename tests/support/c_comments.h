// tests/support/c_comments.h - generated C split into its live text and its comment text the
// way a C compiler sees it (lines joined by backslash-newline first), and what would make a
// comment end or go on elsewhere than where its writer closed it.
#pragma once

#include <string>
#include <vector>

struct c_text {
    std::string live;      // the C without its comments (each comment a blank)
    std::string comments;  // the text of every comment, each followed by a newline
    std::string fault;     // empty, or what is wrong with a comment
};

inline c_text split_c_comments(const std::string &raw) {
    std::string c;              // the lines joined
    std::vector<bool> joined;   // a join happened before this character of c
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == '\n') {
            joined.resize(c.size() + 1), joined[c.size()] = true, ++i;
            continue;
        }
        c += raw[i];
    }
    joined.resize(c.size() + 1);
    enum { CODE, STRING, CHAR, BLOCK, LINE } state = CODE;
    c_text t;
    auto fail = [&t](const char *what) {
        if (t.fault.empty()) t.fault = what;
    };
    for (size_t i = 0; i < c.size(); ++i) {
        char ch = c[i], next = i + 1 < c.size() ? c[i + 1] : 0;
        if (state == LINE && joined[i]) fail("a // comment is continued by a backslash");
        switch (state) {
        case CODE:
            if (ch == '/' && next == '*') state = BLOCK, t.live += ' ', ++i;
            else if (ch == '/' && next == '/') state = LINE, t.live += ' ', ++i;
            else if (ch == '*' && next == '/') fail("'*/' outside a comment"), t.live += ch;
            else {
                if (ch == '"') state = STRING;
                if (ch == '\'') state = CHAR;
                t.live += ch;
            }
            break;
        case STRING:
        case CHAR:
            t.live += ch;
            if (ch == '\\' && next != 0) t.live += next, ++i;
            else if (ch == (state == STRING ? '"' : '\'') || ch == '\n') state = CODE;
            break;
        case BLOCK:
            if (ch == '*' && next == '/') {
                state = CODE, t.comments += '\n', ++i;
                break;
            }
            if (ch == '/' && next == '*' && (i + 2 >= c.size() || c[i + 2] != '/'))
                fail("'/*' inside a comment");   // "/*/" only ends the comment
            if ((unsigned char)ch < ' ' && ch != '\t' && ch != '\n') fail("a control character in a comment");
            t.comments += ch;
            break;
        case LINE:
            if (ch == '\n') {
                state = CODE, t.comments += '\n', t.live += '\n';
                break;
            }
            if ((unsigned char)ch < ' ' && ch != '\t') fail("a control character in a comment");
            t.comments += ch;
            break;
        }
    }
    if (state == LINE && joined[c.size()]) fail("a // comment is continued by a backslash");
    if (state == BLOCK) fail("a comment is not closed");
    return t;
}
