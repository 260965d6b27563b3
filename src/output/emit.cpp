// src/output/emit.cpp - emission helpers: indentation, operator spacing and owned texts.
#include <cstdlib>
#include <cstring>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"

// Writes the -NDNTS unit once per level, so a count of zero or less writes nothing.
void indent(int count, outbuf *ob) {
    for (int i = 0; i < count; ++i) ob_puts(opts.indent_unit.c_str(), ob);
}

// Shrouded output (-S=y) writes no blanks around operators.
static bool blanks() { return !opt_on(OPT_S, 'y'); }

// A blank on both sides unless -S=y; the trailing blank comes from emit_space_after.
void emit_spaced(const char *text, outbuf *ob) {
    if (blanks()) ob_putc(' ', ob);
    emit_space_after(text, ob);
}

void emit_space_before(const char *text, outbuf *ob) {
    if (blanks()) ob_putc(' ', ob);
    ob_puts(text, ob);
}

void emit_space_after(const char *text, outbuf *ob) {
    ob_puts(text, ob);
    if (blanks()) ob_putc(' ', ob);
}

// A null text is copied as an empty one, so the caller always gets a malloc'd string to free().
char *dup_text(const char *text) {
    if (!text) text = "";
    char *copy = strdup(text);
    if (!copy) memory_error_quoted(text);
    return copy;
}

// A null `owned` starts a fresh copy. realloc may move the text, so the caller must use the
// returned pointer in place of `owned`. Copying add+1 bytes brings the NUL along.
char *append_text(char *owned, const char *text) {
    if (!owned) return dup_text(text);
    if (!text) return owned;
    size_t have = strlen(owned), add = strlen(text);
    char *grown = static_cast<char *>(realloc(owned, have + add + 1));
    if (!grown) memory_error("appended string");
    memcpy(grown + have, text, add + 1);
    return grown;
}
