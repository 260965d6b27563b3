// src/output/outbuf.h - the named output buffers that collect C text, their spill files, and the
// emission helpers for spacing, indentation and owned texts.
#pragma once

#include <cstdio>
#include <string>

struct symbol;

constexpr int LINESIZ = 100;         // longest C line the emitters write
constexpr int OUTBUF_MIN = 3 * LINESIZ;

enum : unsigned {
    OB_ENABLED = 0x01,   // text is kept; off, text goes nowhere
    OB_MAYSPILL = 0x02,  // overflow goes to a file instead of growing the storage
    OB_SPILLED = 0x04,   // part of the text is in the spill file
    OB_SCRATCH = 0x08,   // the spill file is a scratch file owned by the buffer
    OB_HELD = 0x10,      // may spill, held in memory until ob_rewrite_from
};

struct outbuf {
    char *ob_start;      // first byte of the storage
    char *ob_last;       // last byte of the storage
    char *ob_cur;        // where the next character goes; the text is NUL-terminated there
    char *ob_line;       // just after the last newline written
    unsigned ob_flags;
    FILE *ob_file;       // spill file
    char ob_name[9];
};

// The nine buffers, created by create_buffers() in this order.
extern outbuf *Hold, *Incl, *Passthru, *Temp, *Tempeqv, *Tempio, *Temparam, *TmpRec, *Tempcda;

outbuf *create_outbuf(int size, const char *name);
void create_buffers();
// Empty every buffer; with a C output file, Passthru spills into it and Hold and Incl may spill
// to scratch files; without one (macro files, -PRO) those three are switched off.
void setup_buffers_for_file(FILE *cfile);
void ob_set_enabled(outbuf *ob, bool on);
bool ob_enabled(const outbuf *ob);

void ob_puts(const char *text, outbuf *ob);
void ob_putc(int c, outbuf *ob);
void ob_reset(outbuf *ob);
void ob_flush_to_file(outbuf *ob, FILE *f);
void ob_append(outbuf *dst, outbuf *src);
int ob_column(const outbuf *ob, int tab_width);
// Where the next character lands in the buffer's own file (Passthru: the C file).
long ob_offset(const outbuf *ob);
// The buffer's text still held in memory (not what it spilled).
const char *ob_text(const outbuf *ob);

// A buffer that may spill keeps its text in memory from here on; ob_rewrite_from then replaces
// the text from the offset ob_hold returned by `text` and lets the buffer spill again.
long ob_hold(outbuf *ob);
void ob_rewrite_from(outbuf *ob, long from, const std::string &text);

// Clean C (unused_names.cpp): the C text of finished functions with "(void)name;" after the
// declarations of each block for every parameter and local that the block never reads.
std::string void_unused_names(const std::string &c_text);

// Emission helpers.
void indent(int count, outbuf *ob);
void emit_spaced(const char *text, outbuf *ob);
void emit_space_before(const char *text, outbuf *ob);
void emit_space_after(const char *text, outbuf *ob);
void emit_name(const symbol *sym, outbuf *ob);
// One line of text as a C comment: /*text*/ or //text (-S=p), the text made comment_safe.
void emit_comment_line(const char *text, outbuf *ob);
// Text that may stand inside a C comment, also after a " *" line start and in a // comment:
// /* and */ defused as <* and *>, control characters (line ends) shown as '?', a leading '/'
// preceded by a blank, a trailing backslash shown as '?'. Every comment text goes through it.
std::string comment_safe(const std::string &text);

// Owned texts (malloc'd; free with free()).
char *dup_text(const char *text);
char *append_text(char *owned, const char *text);
