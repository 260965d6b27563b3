// src/stmt/braces.h - the brace and parenthesis style of block statements (-S=b, -S=n, -S=w,
// -S=o).
#pragma once

struct outbuf;

// "{" on the same line; with -S=b or -S=n on a new line (one level deeper with -S=n).
void open_brace(outbuf *ob);
// "( " and " )" around a condition; " (" and ") " with -S=o.
const char *paren_open();
const char *paren_close();
