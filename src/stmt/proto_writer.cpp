// src/stmt/proto_writer.cpp - the project prototype header written at the end of a -PRO run, the
// parameter list text of one prototype, and the list of procedures used without a prototype.
#include <ctime>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/prototypes.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

// With -CT=_ every written name gets a trailing underscore, e.g. "calc" becomes "calc_".
static std::string c_name(const std::string &name) { return opt_on(OPT_CT, '_') ? name + "_" : name; }

static const char *result_name(int type) { return type == F_CHAR ? "STRING" : typ_cname(type); }

// The named forms first, then a C type with its declarator.
static std::string param_text(const proto_slot &a)
{
    int type = slot_type(a);
    // The flag forms are checked before the type, so an alternate-return or GLOBALREF slot never
    // shows its type.
    if (a.word & PA_ALTRET) return "ALTRETN";
    if (a.word & PA_GLOBALREF) return "GLOBALREF";
    if (type == F_RECORD) return "structp";
    // A CHARACTER value that is not a procedure is "STRING" when passed by value (NUL-terminated,
    // no length), else "CHAR_INT".
    if (type == F_CHAR && !(a.word & PA_PROC)) return (a.word & PA_BYVAL) ? "STRING" : "CHAR_INT";
    std::string t = type == F_CHAR ? "STRING" : typ_cname(type);
    if (a.word & PA_PROC) return opt_on(OPT_CT, 'c') ? "void(*)(void)" : t + "(*)()";
    if (a.word & PA_POINTER) return t + "*";
    // The first extent is left empty because it may be unknown; ndims 3 with extents {0,5,4} gives
    // t "[][5][4]".
    if (a.ndims > 0) {
        t += "[]";
        for (int k = 1; k < a.ndims; ++k) t += strf("[%ld]", (long)a.extents[k]);
        return t;
    }
    // A scalar passed by address is written as a pointer to its C type.
    return (a.word & PA_BYVAL) ? t : t + "*";
}

void write_prototype_params(const prototype *p, outbuf *ob)
{
    ob_putc('(', ob);
    // An empty argument list is written "(void)".
    if (p->args.empty()) ob_puts("void", ob);
    for (size_t k = 0; k < p->args.size(); ++k) {
        // A line break is written before every seventh parameter, so the eighth (k 7) starts
        // ",\n\t".
        if (k) ob_puts(k % 7 == 0 ? ",\n\t" : ",", ob);
        ob_puts(param_text(p->args[k]).c_str(), ob);
    }
    ob_putc(')', ob);
}

void write_prototype_args(const prototype *p, outbuf *ob)
{
    ob_puts(c_name(p->name).c_str(), ob);
    write_prototype_params(p, ob);
}

static bool complex_slot(int type) { return type == F_CPLX || type == F_DCPLX; }

static bool uses_complex(const prototype *p)
{
    if (complex_slot(proto_type(p))) return true;
    for (const proto_slot &a : p->args)
        if (complex_slot(slot_type(a))) return true;
    return false;
}

static void marker_lines(outbuf *ob)
{
    ob_puts(opt_on(OPT_NO, 'p') ? "/*<NP+> NO type promotion*/\n" : "/*<NP->*/\n", ob);
    if (opt_on(OPT_FX, '8')) ob_puts("/*<I8> default to INTEGER*8 - Cray 64 bit FORTRAN/C*/\n", ob);
    else if (typ_default_int() == F_INT4) ob_puts("/*<I4> default to INTEGER*4*/\n", ob);
    else ob_puts("/*<I2> default to INTEGER*2*/\n", ob);
}

static void record_line(prototype *p, outbuf *ob)
{
    int type = proto_type(p);
    // A record without a result type is written as a subroutine. The settled type is stored back
    // into the flags, so the record itself changes.
    if (!type) type = F_SUBR;
    else if (type != F_SUBR) type = typ_promote(type);
    p->flags = (uint16_t)((p->flags & ~PF_TYPE) | type);
    ob_puts(result_name(type), ob);
    ob_putc(' ', ob);
    // Without known argument slots only "()" follows the name.
    if (p->flags & PF_ARGINFO) {
        write_prototype_args(p, ob);
    } else {
        ob_puts(c_name(p->name).c_str(), ob);
        ob_puts("()", ob);
    }
    ob_puts(";\n", ob);
}

void write_prototype_file(FILE *f)
{
    outbuf *ob = Temp;
    ob_reset(ob);
    ob_puts("#ifdef __cplusplus\n extern \"C\" {\n#endif\n\n", ob);
    marker_lines(ob);
    bool complex_included = false;
    for (prototype *p : proto_sorted()) {
        // Records from read-only files are never written back.
        if (p->flags & PF_READONLY) continue;
        // <complx.h> is written once, just before the first record that uses a complex type.
        if (!complex_included && uses_complex(p)) {
            ob_puts("#include <complx.h>\n", ob);
            complex_included = true;
        }
        record_line(p, ob);
        ob_flush_to_file(ob, f);
    }
    ob_puts("\n#ifdef __cplusplus\n }\n#endif\n", ob);
    ob_flush_to_file(ob, f);
}

void write_unprototyped_list(FILE *f)
{
    outbuf *ob = Temp;
    ob_reset(ob);
    char date[64];
    time_t now = time(nullptr);
    // The heading carries the local time of the run.
    strftime(date, sizeof date, "%a %b %d %H:%M:%S %Y", localtime(&now));
    ob_puts(strf("/*UNprototyped functions from KORVA run, %s*/\n", date).c_str(), ob);
    for (const auto &u : protos.unprototyped) {
        // Each line is the reference count, right-aligned in three columns, then the name with
        // "()".
        ob_puts(strf("%3ld   %s()\n", u.count, u.name.c_str()).c_str(), ob);
        ob_flush_to_file(ob, f);
    }
    ob_flush_to_file(ob, f);
}
