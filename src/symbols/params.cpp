// src/symbols/params.cpp - the file's table of named constants: records by macro name, the
// value accessors, and the #define lines of a routine's constants.
#include "symbols/params.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/expr_links.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "pp/macro.h"
#include "symbols/c_library_names.h"

// Hash table of all records for the current source file, each bucket a singly linked chain through
// next, keyed by macro name.
static param_rec *buckets[PARAM_BUCKETS];

static param_rec *find(const char *macro)
{
    for (param_rec *r = buckets[sym_hash(macro, PARAM_BUCKETS)]; r; r = r->next)
        if (strcmp(r->macro, macro) == 0) return r;
    return nullptr;
}

// Upper-cases the name character by character, then appends "_" when clashes_with_c_macro reports
// a clash; for example "xyz" gives "XYZ", or "XYZ_" if flagged.
static std::string macro_name(const char *name)
{
    std::string macro;
    for (const char *p = name; *p; p++) macro += (char)toupper((unsigned char)*p);
    return clashes_with_c_macro(macro) ? macro + "_" : macro;
}

static int primary_file() { return 0; }
// Defaults to slot 0, the primary file, until another module installs its own function.
int (*param_include_slot)() = primary_file;

param_rec *param_record(const char *name)
{
    std::string upper = macro_name(name);
    const char *macro = upper.c_str();
    // The lookup uses the converted macro name, so "n" and "N" share one record.
    if (param_rec *r = find(macro)) return r;
    // calloc zeroes the record: text and chars are null, pending and redefined are false, and ival
    // and dval are 0.
    param_rec *r = (param_rec *)calloc(1, sizeof(param_rec));
    if (!r) memory_error_quoted_at(macro);
    r->macro = dup_text(macro);
    // The new record is pushed onto the head of its bucket's chain.
    unsigned b = sym_hash(macro, PARAM_BUCKETS);
    r->next = buckets[b];
    buckets[b] = r;
    return r;
}

static const param_rec *record_of(const symbol *s)
{
    // Yields null for a null symbol or one of another class, which the accessors turn into null or
    // 0.
    return s && s->cls == CL_PARAM ? (const param_rec *)s->obj : nullptr;
}

static bool real_valued(int type) { return type == F_REAL || type == F_DBL; }

const char *param_value_text(const symbol *s)
{
    const param_rec *r = record_of(s);
    return r ? r->text : nullptr;
}

int64_t param_int(const symbol *s)
{
    const param_rec *r = record_of(s);
    if (!r) return 0;
    // Real values are converted by the cast, which drops the fraction: a dval of 2.7 gives 2.
    return real_valued(r->type) ? (int64_t)r->dval : r->ival;
}

double param_dbl(const symbol *s)
{
    const param_rec *r = record_of(s);
    if (!r) return 0;
    return real_valued(r->type) ? r->dval : (double)r->ival;
}

// C$ IF expressions (CDC): an integer or logical constant of the file, by its FORTRAN name.
static bool pp_value(const char *name, long *value)
{
    const param_rec *r = find(macro_name(name).c_str());
    // Accepts only records that already have value text and whose type lies between F_LOG1 and
    // F_INT8 in F_* order.
    if (!r || !r->text || r->type < F_LOG1 || r->type > F_INT8) return false;
    *value = (long)r->ival;
    return true;
}

void params_newfile()
{
    // Each chain is unlinked from its head, so every bucket is null afterwards.
    for (param_rec *&head : buckets) {
        while (param_rec *r = head) {
            head = r->next;
            free(r->macro);
            free(r->text);
            free(r->chars);
            free(r);
        }
    }
    // The hooks are installed again at each new file.
    xlink.param_int = param_int;
    xlink.param_dbl = param_dbl;
    xlink.param_text = param_value_text;
    pp_parameter_value = pp_value;
}

// One #define line, with the constant's declaration comment (-S=z) at its end.
static void define_line(const symbol *s, param_rec *r, outbuf *ob)
{
    if (r->redefined) ob_puts(strf("#undef\t%s\n", r->macro).c_str(), ob);
    ob_puts(strf("#define\t%s\t%s", r->macro, r->text).c_str(), ob);
    if (s->cmt) {
        ob_putc(opt_on(OPT_S, 'i') ? '\t' : ' ', ob);
        emit_comment_line(s->cmt, ob);
    } else {
        ob_putc('\n', ob);
    }
    // Cleared so that later calls write nothing for this record until a new definition sets these
    // flags again.
    r->pending = r->redefined = false;
}

void write_parameters(int slot, outbuf *ob)
{
    bool verbose = opt_on(OPT_S, 'v'), any = false;
    // Symbols are numbered from 1 through nsymbols inclusive.
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        param_rec *r = s->cls == CL_PARAM ? (param_rec *)s->obj : nullptr;
        if (!r || !r->pending || r->slot != slot) continue;
        // Unused constants are skipped but stay pending.
        if (slot == 0 && opt_on(OPT_OP, 'n') && !(s->flags & SF_USED)) continue;
        if (!any && verbose) ob_puts("\t/*PARAMETER translations*/\n", ob);
        any = true;
        define_line(s, r, ob);
    }
    // When nothing was written, no trailing blank line is added.
    if (!any) return;
    if (verbose) ob_puts("\t/*end of PARAMETER translations*/\n", ob);
    ob_putc('\n', ob);
}
