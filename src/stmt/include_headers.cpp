// src/stmt/include_headers.cpp - the C headers made from include files: written once per run,
// marked as KORVA's so that no other file is ever overwritten, with their guards, C++ brackets,
// comments and the declarations read from the include file; and the #include lines.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "options/options.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/include_names.h"
#include "storage/common.h"
#include "storage/structures.h"
#include "symbols/params.h"

// The first line of every header; a file that does not begin with it is not overwritten.
static const char HEADER_MARK[] = "/*KORVA header:";

// The guard macro: the header's name without directory and without a plain ".h", upper case,
// identifier characters only; a name another header of the run took gets the slot's number.
static std::string guard_name(const std::string &path, int slot)
{
    std::string base = last_path_component(path);
    if (base.size() > 2 && strcasecmp(base.c_str() + base.size() - 2, ".h") == 0) base.resize(base.size() - 2);
    std::string macro = base.empty() || isdigit((unsigned char)base[0]) ? "_" : "";
    for (char c : base) macro += isalnum((unsigned char)c) ? (char)toupper((unsigned char)c) : '_';
    for (int i = 1; i < include_slots(); i++)
        if (i != slot && slot_at(i).guard == macro) return strf("%s_%d", macro.c_str(), slot);
    return macro;
}

// An existing file is overwritten only when KORVA wrote it.
static void check_ours(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "r");
    if (!f) return;
    char first[sizeof HEADER_MARK] = {};
    size_t n = fread(first, 1, sizeof HEADER_MARK - 1, f);
    fclose(f);
    if (n != sizeof HEADER_MARK - 1 || strcmp(first, HEADER_MARK) != 0)
        fatal("not overwriting " + path + ": the file exists and is no header written by KORVA");
}

static void comment_lines(const std::vector<std::string> &lines, outbuf *ob)
{
    for (const std::string &text : lines) {
        if (text.empty()) ob_putc('\n', ob);
        else emit_comment_line(text.c_str(), ob);
    }
}

// What the include file declared: its PARAMETER constants, structures and derived types, and
// COMMON blocks. Without a buffer the pending marks are cleared, nothing is written (the header
// exists already).
static void contents(int slot, bool main_routine, outbuf *ob)
{
    if (!ob) {
        bool on = ob_enabled(Incl);
        ob_set_enabled(Incl, false);
        write_parameters(slot, Incl);
        ob_set_enabled(Incl, on);
        struct_mark_declared(slot);
        return;
    }
    write_parameters(slot, ob);
    gen_structs(slot, ob);
    gen_dtstructs(slot, ob);
    gencomdecls(main_routine, slot, ob);
}

static void header_text(int slot, bool main_routine, const std::string &path, outbuf *ob)
{
    include_slot &s = slot_at(slot);
    s.guard = guard_name(path, slot);
    const std::string &guard = s.guard;
    std::string name = comment_safe(last_path_component(path));
    ob_puts(strf("%s %s*/\n", HEADER_MARK, comment_safe(s.fortran).c_str()).c_str(), ob);
    if (opt_on(OPT_CT, 'm')) ob_puts(strf("#ifndef %s_H\n#define %s_H\n", guard.c_str(), guard.c_str()).c_str(), ob);
    ob_puts(strf("/* %s */\n", name.c_str()).c_str(), ob);
    ob_puts("#ifdef __cplusplus\n extern \"C\" {\n#endif\n", ob);
    comment_lines(s.leading, ob);
    s.written = true;
    contents(slot, main_routine, ob);
    comment_lines(s.trailing, ob);
    ob_puts("#ifdef __cplusplus\n }\n#endif\n", ob);
    if (opt_on(OPT_CT, 'm')) ob_puts(strf("#endif /*%s_H*/\n", guard.c_str()).c_str(), ob);
}

// The first writing of a header (none with -PRO, where no C is written).
static void write_header(int slot, bool main_routine)
{
    const std::string &path = header_name(slot);
    if (opt_given(OPT_PRO)) {
        slot_at(slot).written = true;
        return contents(slot, main_routine, nullptr);
    }
    check_ours(path);
    FILE *f = fopen(path.c_str(), opt_on(OPT_S, 'u') ? "wb" : "w");
    if (!f) cannot_create(path);
    unsigned flags = Incl->ob_flags;
    ob_reset(Incl);
    Incl->ob_flags = OB_ENABLED | OB_MAYSPILL;
    Incl->ob_file = f;
    header_text(slot, main_routine, path, Incl);
    ob_flush_to_file(Incl, f);
    Incl->ob_file = nullptr;
    ob_reset(Incl);
    Incl->ob_flags = flags;
    if (fclose(f) != 0) starred_fatal("unable to properly close output file");
}

// A slot's header and #include line, after those of the files it included itself, whose
// declarations its own may use.
static void include_slot_header(int slot, bool main_routine, outbuf *ob)
{
    include_slot &s = slot_at(slot);
    if (!s.used || s.included) return;
    s.included = true;
    for (int inner = 1; inner < include_slots(); inner++)
        if (slot_at(inner).parent == slot) include_slot_header(inner, main_routine, ob);
    if (s.written) contents(slot, main_routine, nullptr);
    else write_header(slot, main_routine);
    ob_puts(strf("#include \"%s\"\n", last_path_component(header_name(slot)).c_str()).c_str(), ob);
}

void write_include_headers(bool main_routine, outbuf *ob)
{
    if (opt_on(OPT_NO, 'n')) return;
    for (int slot = 1; slot < include_slots(); slot++) include_slot_header(slot, main_routine, ob);
}
