// src/storage/data_static.cpp - static initializers: the declaration of an initialised local with
// its value or brace list of values, and the C text of one initial value.
#include <algorithm>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "storage/data.h"
#include "storage/data_internal.h"
#include "symbols/arrays.h"
#include "symbols/params.h"

void data_indent(int level, outbuf *ob)
{
    int base = opt_on(OPT_CT, 'n') ? 1 : 0;
    indent(std::min(1 + level + base, opts.indent_limit), ob);
}

// The characters of a CHARACTER PARAMETER when they are known, else null.
static const char *param_chars(const xnode *v)
{
    return v->code == XN_PARAM && v->type == F_CHAR ? ((const param_rec *)v->sym->obj)->chars : nullptr;
}

// The characters a value stands for in a CHARACTER target: a string, a Hollerith, a CHARACTER
// PARAMETER, or the character whose code an integer constant gives. False when none.
static bool value_chars(const xnode *v, std::string &out)
{
    if (v->code == XN_STR || v->code == XN_HOLL) {
        out = v->text;
        return true;
    }
    if (const char *chars = param_chars(v)) {
        out = chars;
        return true;
    }
    if (v->type >= F_INT1 && v->type <= F_INT8 && isconst(v, false)) {
        out = std::string(1, (char)eval_lexpr(v));
        return true;
    }
    return false;
}

// CHARACTER of length 1: { 'c' }.
static void char1_value(const xnode *v, outbuf *ob)
{
    std::string chars;
    ob_putc('{', ob);
    if (value_chars(v, chars)) {
        gen_char_const(chars.empty() ? ' ' : (unsigned char)chars[0], ob);
    } else {
        ob_putc('*', ob);
        ob_puts(cref(v->sym, 1), ob);
    }
    ob_putc('}', ob);
}

// Fixed-length storage: { 'a','b',' ' } padded to the length.
static void char_array_value(const xnode *v, int n, outbuf *ob)
{
    std::string chars;
    ob_putc('{', ob);
    if (!value_chars(v, chars)) {
        genexpr(v, 1, ob);
    } else {
        chars.resize((size_t)n, ' ');
        for (size_t i = 0; i < chars.size(); i++) {
            if (i) ob_putc(',', ob);
            gen_char_const((unsigned char)chars[i], ob);
        }
    }
    ob_putc('}', ob);
}

// A NUL-terminated string of n characters (0: as long as the value).
static void string_value(const xnode *v, int n, outbuf *ob)
{
    std::string chars;
    if (v->code == XN_PARAM && v->type == F_CHAR && !param_chars(v)) gen_parstr(param_value_text(v->sym), n, ob);
    else if (value_chars(v, chars)) gen_cstring(chars.c_str(), n, ob);
    else ob_puts("?UNKSTR?", ob);
}

// The real and imaginary parts of a COMPLEX constant, "re,im".
static void complex_parts(const xnode *v, outbuf *ob)
{
    genexpr(v->left->left, 1, ob);
    ob_putc(',', ob);
    genexpr(v->left->right, 1, ob);
}

void gen_datval(const xnode *v, int type, int chrlen, outbuf *ob)
{
    if (v->code == XN_CPLX) {
        ob_putc('{', ob);
        complex_parts(v, ob);
        ob_putc('}', ob);
    } else if (type == F_CHAR && chrlen == -1) {
        char1_value(v, ob);
    } else if (type == F_CHAR) {
        if (chrlen < 0) char_array_value(v, -chrlen, ob);
        else string_value(v, chrlen, ob);
    } else if (v->code == XN_HOLL || v->code == XN_STR) {
        // A C constant expression: the characters as the number they make in storage.
        outholl(v, true, ob);
    } else {
        genexpr(v, 1, ob);
    }
}

// The sizes of the rows within rows of a C array, outermost first: the extents of every C
// dimension but the first multiplied out. Empty unless clean C braces the rows and every extent
// is known.
static std::vector<long> row_sizes(const symbol *array)
{
    const dataobj *d = sym_data(array);
    std::vector<long> sizes;
    if (!opt_on(OPT_CT, 'c') || !d || d->ndims < 2 || !d->dims) return sizes;
    long size = 1;
    for (int k = d->ndims - 1; k >= 1; k--) {
        if (d->dims->extents[k] <= 0) return {};
        size *= d->dims->extents[k];
        sizes.insert(sizes.begin(), size);
    }
    return sizes;
}

// An array of more than one dimension is a C array of rows: clean C braces every row (and each
// COMPLEX value); otherwise the values go flat, COMPLEX ones without their own braces, which C
// would take for a row's.
void gen_datlist(const xnode *values, int type, int chrlen, outbuf *ob, const symbol *array)
{
    std::vector<long> rows = row_sizes(array);
    bool flat_rows = array && sym_data(array) && sym_data(array)->ndims > 1 && rows.empty();
    ob_putc('{', ob);
    long n = 0;
    int open = 0;
    for (const xnode *cell = values; cell; cell = cell->right) {
        long count = data_repeat_count(cell->left);
        for (long i = 0; i < count; i++, n++) {
            if (n) {
                ob_putc(',', ob);
                gen_break(ob);
            }
            for (long size : rows)
                if (n % size == 0) ob_putc('{', ob), open++;
            const xnode *v = data_const_of(cell->left);
            if (flat_rows && v->code == XN_CPLX) complex_parts(v, ob);
            else gen_datval(v, type, chrlen, ob);
            for (auto size = rows.rbegin(); size != rows.rend(); ++size)
                if ((n + 1) % *size == 0) ob_putc('}', ob), open--;
        }
    }
    for (; open > 0; open--) ob_putc('}', ob);
    ob_putc('}', ob);
}

// The end of an initializer line: ';', then the name's comment or the newline.
static void initializer_end(const symbol *s, outbuf *ob)
{
    ob_putc(';', ob);
    if (!s->cmt) {
        ob_putc('\n', ob);
        return;
    }
    ob_putc(opt_on(OPT_S, 'i') ? '\t' : ' ', ob);
    emit_comment_line(s->cmt, ob);
}

// The storage length of a CHARACTER local: n+1 for a NUL-terminated string, n without NUL.
static void char_brackets(const symbol *s, outbuf *ob)
{
    ob_puts(strf((s->flags & SF_FIXSTR) ? "[%u]" : "[%u+1]", s->chrlen).c_str(), ob);
}

static int value_length(const symbol *s) { return (s->flags & SF_FIXSTR) ? -(int)s->chrlen : s->chrlen; }

// static <type> <name> = <value>;
static void scalar_initializer(const xnode *g, outbuf *ob)
{
    const symbol *s = g->left->sym;
    data_indent(0, ob);
    ob_puts(strf("static %s %s", typ_cname(s->type), cref(s, 1)).c_str(), ob);
    if (s->type == F_CHAR) char_brackets(s, ob);
    ob_puts(" = ", ob);
    gen_datval(data_const_of(g->right->left), s->type, value_length(s), ob);
    initializer_end(s, ob);
}

// static <type> <name>[...]={<values>};
static void array_initializer(const xnode *g, outbuf *ob)
{
    const symbol *s = g->left->sym;
    data_indent(0, ob);
    ob_puts(strf("static %s ", typ_cname(s->type)).c_str(), ob);
    write_array_declarator(s, false, ob);
    ob_putc('=', ob);
    gen_datlist(g->right, s->type, value_length(s), ob, s);
    initializer_end(s, ob);
}

void gen_cini(outbuf *ob)
{
    for (int i = 0; i < data_groups(); i++) {
        const xnode *g = data_group_at(i);
        if (g->code != XN_DATA) continue;
        if (g->left->code == XN_VAR) scalar_initializer(g, ob);
        else if (g->left->code == XN_ARRAY && xn_has(g->left, XF_WHOLE)) array_initializer(g, ob);
        else internal_warning("gen_cini:obj");
    }
    if (data_once()) {
        data_indent(0, ob);
        ob_puts("static int _aini = 1;\n", ob);
    }
}
