// src/exec/assign_table.cpp - the ASSIGN table: the labels ASSIGNed to each variable of the
// routine, and the case-list macros through which assigned GO TOs reach all of them.
//
// An assigned GO TO without a list may come before an ASSIGN of the same variable in the text.
// Its switch therefore names a macro (AGOTO_K for the variable K) that the routine's assembly
// defines once every ASSIGN has been read.
#include <cctype>
#include <cstdlib>
#include <string>

#include "diag/diag.h"
#include "exec/branches.h"
#include "exec/do_loops.h"
#include "output/outbuf.h"
#include "symbols/typestmt.h"

constexpr long INT2_LABEL_MAX = 32767;

static assign_entry table[MAX_ASSIGN_VARS];
static int used;

static assign_entry *find(const symbol *var) {
    for (int i = 0; i < used; ++i)
        if (table[i].var == var) return &table[i];
    return nullptr;
}

const assign_entry *assign_find(const symbol *var) { return find(var); }

// An unclassified or data-object name becomes a scalar variable of its implicit type; it must
// be an integer.
symbol *assign_variable(const char *name) {
    symbol *s = lookup(name);
    if (!s) s = enter(name);
    if (s->cls == CL_NONE || s->cls == CL_DATA) {
        if (!s->obj) s->obj = new_dataobj();
        s->cls = CL_VAR;
    }
    if (s->cls != CL_VAR) error("name used in conflicting classification");
    implicit_type(s);
    if (!typ_is_int(s->type)) error("expecting INTEGER assigned variable");
    return s;
}

static bool short_integer(int type) {
    return type == F_INT1 || type == F_INT2 || type == F_LOG1 || type == F_LOG2;
}

static void append_label(assign_entry &e, long label) {
    for (int i = 0; i < e.count; ++i)
        if (e.labels[i] == label) return;
    if (e.count == MAX_ASSIGN_LABELS) limit_error("too many labels ASSIGN'd to variable");
    long *grown = static_cast<long *>(realloc(e.labels, (e.count + 1) * sizeof(long)));
    if (!grown) memory_error("assigned variable label");
    e.labels = grown;
    e.labels[e.count++] = label;
}

// The variable's entry, new when the table does not hold it yet.
static assign_entry &entry_of(symbol *s) {
    if (assign_entry *e = find(s)) return *e;
    if (used == MAX_ASSIGN_VARS) limit_error("too many ASSIGN'd variables");
    table[used] = {s, nullptr, 0, false};
    return table[used++];
}

symbol *assign_record(const char *name, long label) {
    symbol *s = assign_variable(name);
    if (short_integer(s->type) && label > INT2_LABEL_MAX)
        warn2("label trunction with INTEGER*2 assigned variable");
    s->flags |= SF_USED | SF_SET;
    do_check(s);
    append_label(entry_of(s), label);
    return s;
}

std::string assign_macro_name(const symbol *var) {
    std::string name = "AGOTO_";
    for (const char *p = var->name; *p; ++p)
        name += (char)toupper((unsigned char)*p);
    return name;
}

void assign_goto_macro(symbol *var) { entry_of(var).in_goto = true; }

void assign_check_end() {
    for (int i = 0; i < used; ++i)
        if (table[i].in_goto && table[i].count == 0)
            error_continue("must supply assigned goto list when variable not previously assigned");
}

void write_assign_macros(outbuf *ob) {
    for (int i = 0; i < used; ++i) {
        if (!table[i].in_goto) continue;
        ob_puts(("#define " + assign_macro_name(table[i].var)).c_str(), ob);
        for (int k = 0; k < table[i].count; ++k)
            ob_puts(strf(" \\\n\tcase %ld: goto L_%ld;", table[i].labels[k], table[i].labels[k])
                        .c_str(),
                    ob);
        ob_putc('\n', ob);
    }
}

void write_assign_undefs(outbuf *ob) {
    for (int i = 0; i < used; ++i)
        if (table[i].in_goto)
            ob_puts(("#undef\t" + assign_macro_name(table[i].var) + "\n").c_str(), ob);
}

void assign_newroutine() {
    for (int i = 0; i < used; ++i)
        free(table[i].labels);
    used = 0;
}
