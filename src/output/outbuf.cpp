// src/output/outbuf.cpp - output buffers: appending, spilling to files, joining buffers.
//
// A buffer is an array filled by pointer. After each newline at least LINESIZ bytes stay free,
// otherwise the buffer spills its text into its file (the C output file for Passthru, a scratch
// file for the others that may spill) or, for the rest, doubles its storage.
#include "output/outbuf.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "diag/diag.h"

outbuf *Hold, *Incl, *Passthru, *Temp, *Tempeqv, *Tempio, *Temparam, *TmpRec, *Tempcda;

struct buffer_spec {
    outbuf **slot;
    int size;
    const char *name;
};

// Starting sizes only. Buffers that may not spill double their storage when full.
static const buffer_spec buffer_specs[] = {
    {&Hold, 65500, "Hold"},       {&Incl, 2048, "Incl"},       {&Passthru, 32765, "Passthru"},
    {&Temp, 4096, "Temp"},        {&Tempeqv, 2048, "Tempeqv"}, {&Tempio, 2048, "Tempio"},
    {&Temparam, 2048, "Temparam"}, {&TmpRec, 2048, "TmpRec"},  {&Tempcda, 4096, "Tempcda"},
};

outbuf *create_outbuf(int size, const char *name) {
    // The size must leave room for the LINESIZ bytes kept free after each newline, plus the
    // overflow byte.
    if (size < OUTBUF_MIN) ini_error("insufficient OUTBUF size (< 3*LINESIZ)");
    outbuf *ob = static_cast<outbuf *>(calloc(1, sizeof(outbuf)));
    if (!ob) memory_error(std::string("outbuf struct -- ") + name);
    // calloc zeroes the storage, so the empty buffer is already a NUL-terminated empty text.
    ob->ob_start = static_cast<char *>(calloc(size, 1));
    if (!ob->ob_start) memory_error(std::string("space for outbuf -- ") + name);
    // put spills once ob_cur reaches ob_last, so ob_last stays free for the terminating NUL.
    ob->ob_last = ob->ob_start + size - 1;
    ob->ob_cur = ob->ob_line = ob->ob_start;
    ob->ob_flags = OB_ENABLED;
    snprintf(ob->ob_name, sizeof ob->ob_name, "%s", name);
    return ob;
}

// Only empty slots are filled, so a second call keeps the buffers and their text.
void create_buffers() {
    for (const buffer_spec &b : buffer_specs)
        if (!*b.slot) *b.slot = create_outbuf(b.size, b.name);
}

static void empty(outbuf *ob) {
    ob->ob_cur = ob->ob_line = ob->ob_start;
    *ob->ob_cur = '\0';
}

// Only a scratch file is closed; a file the buffer was merely given (Passthru's C file) stays open
// and attached.
static void drop_scratch(outbuf *ob) {
    if (ob->ob_file && (ob->ob_flags & OB_SCRATCH)) fclose(ob->ob_file);
    if (ob->ob_flags & OB_SCRATCH) ob->ob_file = nullptr;
    ob->ob_flags &= ~OB_SCRATCH;
}

void ob_reset(outbuf *ob) {
    if (!ob) return;
    drop_scratch(ob);
    memset(ob->ob_start, 0, ob->ob_last - ob->ob_start + 1);
    empty(ob);
    ob->ob_flags &= ~OB_SPILLED;
}

// Every buffer is emptied and loses its file and spill flags before the three output buffers get
// their own flags. This way no scratch file or held state carries over from the previous file.
void setup_buffers_for_file(FILE *cfile) {
    for (const buffer_spec &b : buffer_specs) {
        outbuf *ob = *b.slot;
        ob_reset(ob);
        ob->ob_file = nullptr;
        ob->ob_flags = OB_ENABLED;
    }
    for (outbuf *ob : {Passthru, Hold, Incl}) ob->ob_flags = cfile ? OB_ENABLED | OB_MAYSPILL : 0;
    Passthru->ob_file = cfile;
}

void ob_set_enabled(outbuf *ob, bool on) {
    if (on)
        ob->ob_flags |= OB_ENABLED;
    else
        ob->ob_flags &= ~OB_ENABLED;
}

bool ob_enabled(const outbuf *ob) { return ob && (ob->ob_flags & OB_ENABLED); }

const char *ob_text(const outbuf *ob) { return ob->ob_start; }

// Writes the in-memory text and empties the buffer. An empty buffer or a null file does nothing,
// and a short write is fatal.
void ob_flush_to_file(outbuf *ob, FILE *f) {
    if (!ob || !f || ob->ob_cur == ob->ob_start) return;
    size_t n = ob->ob_cur - ob->ob_start;
    if (fwrite(ob->ob_start, 1, n, f) != n) starred_fatal("writing to file");
    empty(ob);
}

// A scratch spill file in the system's temporary directory, unlinked at once so that nobody
// else can reach it and it disappears when closed.
static FILE *open_scratch(const outbuf *ob) {
    const char *dir = getenv("TMPDIR");
    // mkstemp replaces the trailing XXXXXX with a unique suffix and creates the file.
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/korv-" + ob->ob_name + "-XXXXXX";
    int fd = mkstemp(path.data());
    if (fd < 0) cannot_create(std::string(ob->ob_name) + ".tmp");
    unlink(path.c_str());
    FILE *f = fdopen(fd, "w+b");
    if (!f) cannot_create(std::string(ob->ob_name) + ".tmp");
    return f;
}

// Twice the storage, the text and the positions in it kept.
static void grow(outbuf *ob) {
    // The positions are taken as offsets before realloc, because the storage may move.
    size_t size = ob->ob_last - ob->ob_start + 1, cur = ob->ob_cur - ob->ob_start,
           line = ob->ob_line - ob->ob_start;
    char *start = static_cast<char *>(realloc(ob->ob_start, 2 * size));
    if (!start) memory_error(std::string("space for outbuf -- ") + ob->ob_name);
    // The new half is zeroed, like calloc's storage.
    memset(start + size, 0, size);
    ob->ob_start = start;
    ob->ob_last = start + 2 * size - 1;
    ob->ob_cur = start + cur;
    ob->ob_line = start + line;
}

// A buffer without OB_MAYSPILL (also a held one) grows instead. A spilling buffer writes into its
// own file, Passthru's C file or a scratch file opened on first need, and is then empty.
static void spill(outbuf *ob) {
    *ob->ob_cur = '\0';
    if (!(ob->ob_flags & OB_MAYSPILL)) {
        grow(ob);
        return;
    }
    if (!ob->ob_file) {
        ob->ob_file = open_scratch(ob);
        ob->ob_flags |= OB_SCRATCH;
    }
    ob_flush_to_file(ob, ob->ob_file);
    ob->ob_flags |= OB_SPILLED;
}

// After a newline at least LINESIZ bytes must stay free. With size 2048, ob_last is start+2047; a
// newline at offset 1950 leaves ob_cur at start+1951, and 1951+100 > 2047, so the buffer spills.
static inline void put(int c, outbuf *ob) {
    *ob->ob_cur++ = static_cast<char>(c);
    if (c == '\n') {
        ob->ob_line = ob->ob_cur;
        if (ob->ob_last < ob->ob_cur + LINESIZ) spill(ob);
    }
    if (ob->ob_cur >= ob->ob_last) spill(ob);
}

void ob_puts(const char *text, outbuf *ob) {
    if (!text || !ob_enabled(ob)) return;
    for (const char *p = text; *p; ++p) put(*p, ob);
    *ob->ob_cur = '\0';
}

void ob_putc(int c, outbuf *ob) {
    // A NUL is refused because it would end the held text early.
    if (c == '\0' || !ob_enabled(ob)) return;
    put(c, ob);
    *ob->ob_cur = '\0';
}

// Reads back what the source spilled, in chunks, into the destination.
static void append_spilled(outbuf *dst, outbuf *src) {
    // The remaining memory text is flushed first, so the file holds the whole text in order. NUL
    // bytes read back are skipped.
    FILE *f = src->ob_file;
    ob_flush_to_file(src, f);
    rewind(f);
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0)
        for (size_t i = 0; i < n; ++i)
            if (chunk[i]) put(chunk[i], dst);
    if (!feof(f)) starred_fatal("reading from file to buffer");
    rewind(f);
    drop_scratch(src);
}

// A disabled destination leaves the source untouched. Otherwise the source ends empty and
// unspilled, and the destination may itself spill or grow while taking the text.
void ob_append(outbuf *dst, outbuf *src) {
    if (!src || !ob_enabled(dst)) return;
    if (src->ob_flags & OB_SPILLED)
        append_spilled(dst, src);
    else
        for (const char *p = src->ob_start; p < src->ob_cur; ++p) put(*p, dst);
    *dst->ob_cur = '\0';
    empty(src);
    src->ob_flags &= ~OB_SPILLED;
}

// Clearing OB_MAYSPILL makes overflow grow the storage, so the returned offset keeps pointing into
// memory until ob_rewrite_from.
long ob_hold(outbuf *ob) {
    if (ob->ob_flags & OB_MAYSPILL) ob->ob_flags = (ob->ob_flags & ~OB_MAYSPILL) | OB_HELD;
    return ob->ob_cur - ob->ob_start;
}

void ob_rewrite_from(outbuf *ob, long from, const std::string &text) {
    ob->ob_cur = ob->ob_start + from;
    *ob->ob_cur = '\0';
    // ob_line is found again by scanning the kept text, since the cut may fall before the old last
    // newline.
    ob->ob_line = ob->ob_start;
    for (char *p = ob->ob_start; p < ob->ob_cur; ++p)
        if (*p == '\n') ob->ob_line = p + 1;
    if (ob->ob_flags & OB_HELD) ob->ob_flags = (ob->ob_flags & ~OB_HELD) | OB_MAYSPILL;
    ob_puts(text.c_str(), ob);
}

// For a buffer writing into a given file, the file position plus the text still in memory. For
// scratch files or none, only the memory text counts.
long ob_offset(const outbuf *ob) {
    long held = ob->ob_cur - ob->ob_start;
    if (!ob->ob_file || (ob->ob_flags & OB_SCRATCH)) return held;
    return ftell(ob->ob_file) + held;
}

// Counts from the last newline. With tab_width 4, "ab\tc" gives 1, 2, (2/4+1)*4 = 4, then 5.
int ob_column(const outbuf *ob, int tab_width) {
    int col = 0;
    for (const char *p = ob->ob_line; p < ob->ob_cur; ++p)
        col = *p == '\t' ? (col / tab_width + 1) * tab_width : col + 1;
    return col;
}
