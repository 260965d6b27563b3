// src/io/format_table.cpp - the routine's FORMAT table: labels in order of first appearance with
// their texts, written as one static table (or, with -IO=z, one string per FORMAT); and the
// format argument of transfers whose FORMAT holds variable expressions.
#include <cstdlib>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "input/reader.h"
#include "input/token.h"
#include "expr/parser.h"
#include "io/io.h"
#include "io/io_links.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/temps.h"

struct format_entry {
    long label = 0;
    int refcount = 0;
    bool defined = false;    // the FORMAT statement has been read
    std::string text;        // its normalized text, as C string text
    std::string plain;       // the same without C escapes (C-format mode reads it)
    std::string varexprs;    // variable format expressions, joined by commas
};

static std::vector<format_entry> table;
static bool table_used;     // a transfer's format argument names the table

static format_entry *find(long label)
{
    for (format_entry &e : table)
        if (e.label == label) return &e;
    return nullptr;
}

static format_entry &find_or_add(long label)
{
    if (format_entry *e = find(label)) return *e;
    if ((int)table.size() >= MAX_FORMATS) fatal("too many formats");
    format_entry e;
    e.label = label;
    table.push_back(e);
    return table.back();
}

void format_reset()
{
    table.clear();
    table_used = false;
}

void format_used() { table_used = true; }

void format_ref(long label) { find_or_add(label).refcount++; }

void format_define_check(long label)
{
    if (format_entry *e = find(label); e && e->defined) error("format label previously used");
}

void format_define(long label, const std::string &text, const std::string &plain,
                   const std::string &vars)
{
    format_entry &e = find_or_add(label);
    if (!vars.empty() && e.refcount > 0)
        errorf("ref prior to definition of FORMAT %ld with variable format expr\n%s", label,
               "(move the variable FORMAT before the WRITE statement)");
    e.defined = true;
    e.text = text;
    e.plain = plain;
    e.varexprs = vars;
}

const char *format_text(long label, bool *vars)
{
    format_entry *e = find(label);
    if (!e || !e->defined) return nullptr;
    if (vars) *vars = !e->varexprs.empty();
    return e->text.c_str();
}

const char *format_varexprs(long label)
{
    format_entry *e = find(label);
    return e && !e->varexprs.empty() ? e->varexprs.c_str() : nullptr;
}

bool format_defined(long label) { return format_text(label, nullptr) != nullptr; }

std::string format_plain(long label)
{
    format_entry *e = find(label);
    return e ? e->plain : "";
}

// ---- The table in the declarations -------------------------------------------------------------

static std::string entry_text(const format_entry &e)
{
    if (e.defined) return e.text;
    warn1f("missing format %ld", e.label);
    return "?missing format?";
}

static std::string varexpr_comment(const format_entry &e)
{
    return e.varexprs.empty() ? "" : " /*%d: " + comment_safe(e.varexprs) + "*/";
}

void gen_fmts(outbuf *ob)
{
    if (table.empty() || !table_used) return;
    if (opt_on(OPT_IO, 'z')) {
        io_decl_indent(ob);
        ob_puts("static char\n", ob);
        for (size_t i = 0; i < table.size(); i++) {
            const format_entry &e = table[i];
            io_decl_indent(ob);
            std::string line = strf("  _F%ld[] = \"", e.label) + entry_text(e) + "\"" + varexpr_comment(e);
            ob_puts((line + (i + 1 < table.size() ? ",\n" : ";\n")).c_str(), ob);
        }
        return;
    }
    // Clean C braces each row, which -Wmissing-braces asks for.
    bool braced = opt_on(OPT_CT, 'c');
    const char *open = braced ? "{ " : "", *close = braced ? " }" : "";
    io_decl_indent(ob);
    ob_puts("static F77FMT _fmts[] = {", ob);
    for (const format_entry &e : table) {
        ob_putc('\n', ob);
        io_decl_indent(ob);
        ob_puts((strf("  %s%ld, \"", open, e.label) + entry_text(e) + "\"" + close + "," +
                 varexpr_comment(e)).c_str(), ob);
    }
    ob_putc('\n', ob);
    io_decl_indent(ob);
    ob_puts(strf("  %s0L,\"\"%s };\n", open, close).c_str(), ob);
}

// ---- Variable formats ------------------------------------------------------------------------

// `_ftmp`, the text of a variable FORMAT: a NUL-terminated CHARACTER*1319, which snprintf fills.
static symbol *ftmp()
{
    symbol *s = getknown_tmp("_ftmp", F_CHAR);
    s->chrlen = FTMP_LEN;
    s->flags = (uint8_t)((s->flags | SF_USED) & ~SF_FIXSTR);
    return s;
}

// snprintf( _ftmp, sizeof(_ftmp), format, (short)(e1), ... ); the expressions are read again
// from their text.
static void fill_ftmp(const std::string &format, const std::string &exprs)
{
    std::string name = cref(ftmp(), 0);
    std::vector<std::string> args{name, "sizeof(" + name + ")", format};
    push_text((exprs + "\n").c_str());
    for (;;) {
        xnode *e = parse_arith();
        if (!e || (!typ_is_int(e->type) && !(e->type >= F_REAL && e->type <= F_QUAD)))
            error("unexpected char(s) in var. format expr");
        args.push_back(io_expr(unode(XN_CAST, F_INT2, e)));
        if (!io_accept(',')) break;
    }
    char rest[TOKEN_BUF_SIZE];
    if (next_token(rest) != TK_EOS) error("unexpected char(s) in var. format expr");
    io_call("snprintf(", args);
}

bool format_labelarg(xnode *fmt)
{
    long label;
    if (!io_const_int(fmt, &label)) return false;
    const char *vars = format_varexprs(label);
    if (!vars) return false;
    fill_ftmp(genfmt(fmt), vars);
    return true;
}

// The constant's text replaced by its normalized text.
static void set_node_text(xnode *n, const std::string &text)
{
    if (n->xflags & XF_OWNTEXT) free(n->text);
    n->text = dup_text(text.c_str());
    n->xflags |= XF_OWNTEXT;
    n->len = (uint16_t)text.size();
}

bool fmtcod(xnode *fmt)
{
    push_text((std::string(fmt->text) + "\n").c_str());
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != '(') error("missing '(' in FORMAT string");
    std::string vars;
    std::vector<std::string> pieces = read_format_pieces({"missing ')' in FORMAT string", true}, vars);
    int c = next_token(tok);
    if (c != TK_EOS) {
        warn1("unexpected char(s) following closing ')' in FORMAT string");
        while (c != TK_EOS && c != TK_EOF) c = next_token(tok);
    }
    std::string text;
    for (const std::string &p : pieces) {
        if (vars.empty() || p == "%hd") text += p;
        else
            for (char ch : p) text += ch == '%' ? std::string("%%") : std::string(1, ch);
    }
    set_node_text(fmt, text);
    if (vars.empty()) return false;
    fill_ftmp(genfmt(fmt), vars);
    return true;
}
