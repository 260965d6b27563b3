// src/storage/common_files.cpp - the COMMON project files: kvcomsiz.dat (each block's largest
// size and DIFF mark, carried from a prototype run to the translation run), projexts.h (-COM=m
// storage of the blocks whose size differs) and projextd.c (the definitions, -COM=f).
//
// The storage of a block is overlaid by the C structures of the routines, which are padded and
// aligned as the C compiler lays them out: it is sized from those layouts (and never below the
// FORTRAN size), rounded to 8 bytes, and aligned for any member type.
#include <cstdio>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "storage/common.h"

// The lines of a project file go through Temp, one at a time.
static void put_line(FILE *f, const std::string &text)
{
    ob_reset(Temp);
    ob_puts(text.c_str(), Temp);
    ob_flush_to_file(Temp, f);
}

static void close_file(FILE *f)
{
    if (fclose(f) != 0) starred_fatal("unable to properly close output file");
}

static long storage_size(const comblk &b)
{
    long size = b.size_max > b.layout_max ? b.size_max : b.layout_max;
    return (size + 7) / 8 * 8;
}

static std::string storage_decl(const char *prefix, const comblk &b)
{
    return strf("%sunion { char c_space_[%ld]; long double c_align_; } %s;\n", prefix, storage_size(b), b.label);
}

void read_comsiz(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "r");
    if (!f) {
        notice_warning(strf("can't find '%s'; prototype w/com=m option", path.c_str()));
        return;
    }
    char line[256];
    for (int i = 1; i <= MAX_COMMON_BLOCKS && fgets(line, sizeof line, f); i++) {
        char label[COMMON_LABEL_MAX + 1], mark[16];
        long size;
        if (sscanf(line, "%32s %ld %15s", label, &size, mark) < 3) {
            warn1("aborting read of 'kvcomsiz', expecting 3 fields");
            break;
        }
        comblk &b = comtbl[i];
        free(b.label);
        b.label = dup_text(label);
        b.size_max = size;
        if (mark[0] == 'D' || mark[0] == 'd') b.flags |= CM_DIFF;
    }
    fclose(f);
}

void write_comsiz(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "w");
    if (!f) {
        warn1f("unable to create '%s'", path.c_str());
        return;
    }
    for (int i = 1; i <= MAX_COMMON_BLOCKS && comtbl[i].label; i++) {
        const comblk &b = comtbl[i];
        put_line(f, strf("%s %ld %s\n", b.label, b.size_max, (b.flags & CM_DIFF) ? " DIFF" : "const"));
    }
    close_file(f);
}

static FILE *create_project_file(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "w");
    if (!f) warn1f("unable to create '%s' in the local directory", path.c_str());
    return f;
}

void write_projexts(const std::string &path)
{
    FILE *f = create_project_file(path);
    if (!f) return;
    put_line(f, "/*max. external structure size (common transl)*/\n\n");
    put_line(f, "#ifndef EXTERN\n#  define EXTERN extern\n#endif\n\n");
    for (int i = 1; i <= MAX_COMMON_BLOCKS && comtbl[i].label; i++)
        if (comtbl[i].flags & CM_DIFF) put_line(f, storage_decl("EXTERN ", comtbl[i]));
    close_file(f);
}

void write_projextd(const std::string &path)
{
    FILE *f = create_project_file(path);
    if (!f) return;
    bool max_mode = opt_on(OPT_COM, 'm');
    put_line(f, "/*define max external structure (common transl)*/\n\n");
    if (max_mode) put_line(f, "#define EXTERN \n#include \"projexts.h\"\n\n");
    for (int i = 1; i <= MAX_COMMON_BLOCKS && comtbl[i].label; i++)
        if (!max_mode || !(comtbl[i].flags & CM_DIFF)) put_line(f, storage_decl("", comtbl[i]));
    put_line(f, opt_on(OPT_CT, 'c') ? "\nvoid extl_def_stub( void ) {;}\n" : "\nvoid extl_def_stub() {;}\n");
    close_file(f);
}
