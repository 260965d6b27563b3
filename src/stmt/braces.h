// src/stmt/braces.h - the brace and parenthesis style of block statements (-S=b, -S=n, -S=w,
// -S=o).
#pragma once

struct outbuf;

// "{" on the same line; with -S=b or -S=n on a new line, indented like the statement it opens
// (one level deeper with -S=n). `delta` is that statement's indentation relative to the control
// stack: -1 when the construct's own entry is already on it.
void open_brace(outbuf *ob, int delta = 0);
// "( " and " )" around a condition; " (" and ") " with -S=o.
const char *paren_open();
const char *paren_close();
