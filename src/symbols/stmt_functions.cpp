// src/symbols/stmt_functions.cpp - statement functions as C macros, and the routine's list of the
// macros it defines (statement functions, array index macros), undefined at END.
#include "symbols/stmt_functions.h"

#include <string>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "symbols/type_parse.h"

// ---- The routine's macro list ----------------------------------------------------------------

static symbol *macros[MAX_ROUTINE_MACROS];
static int nmacros;

void add_routine_macro(symbol *s)
{
    for (int i = 0; i < nmacros; i++)
        if (macros[i] == s) return;
    if (nmacros == MAX_ROUTINE_MACROS) limit_error_at("too many local definitions");
    macros[nmacros++] = s;
}

static bool has_nelem_macro(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return s->cls == CL_ARRAY && d && ((d->oflags & OF_ALLOCATABLE) || (d->aflags & AF_POINTER));
}

void write_macro_undefs(outbuf *ob)
{
    for (int i = nmacros; i-- > 0;) {
        std::string name = cref(macros[i], 1);
        ob_puts(("#undef\t" + name + "\n").c_str(), ob);
        if (has_nelem_macro(macros[i])) ob_puts(("#undef\tNELEM_" + name + "\n").c_str(), ob);
    }
}

void macros_newroutine() { nmacros = 0; }

// ---- Definitions --------------------------------------------------------------------------------

// The dummies of the definition being read. They are names of the routine only while it is
// read: new ones are removed afterwards and existing ones get back what they were, also when
// the definition fails.
struct sf_dummies {
    struct saved {
        symbol *sym;
        uint8_t cls, flags;
        bool created;
    };
    saved list[MAX_SFUNC_ARGS];
    int count = 0;

    ~sf_dummies()
    {
        for (int i = count; i-- > 0;) {
            if (list[i].created) {
                remove_symbol(list[i].sym->name);
            } else {
                list[i].sym->cls = list[i].cls;
                list[i].sym->flags = list[i].flags;
            }
        }
    }

    // A dummy is a macro parameter: no index macro, no pointer.
    void add(const char *name)
    {
        if (count == MAX_SFUNC_ARGS) limit_error_at("too many stmt function arguments");
        symbol *s = lookup(name);
        list[count++] = s ? saved{s, s->cls, s->flags, false} : saved{enter(name), 0, 0, true};
        s = list[count - 1].sym;
        s->cls = CL_SFARG;
        s->flags &= ~(SF_MACRO | SF_BYADDR);
        if (!s->type) implicit_type(s);
    }
};

// '(' [ name { ',' name } ] ')' after the function's name; the '(' is read.
static void read_dummies(sf_dummies &dummies)
{
    char tok[TOKEN_BUF_SIZE];
    if (accept_token(')')) return;
    for (;;) {
        if (next_token(tok) != TK_NAME) error("unexpected character(s)");
        dummies.add(tok);
        int t = next_token(tok);
        if (t == ')') return;
        if (t != ',') error("unexpected character(s)");
        if (peek_token() == ')') error("missing implied stmt funct arg");
    }
}

// Restores the generation state however the macro text ends.
struct macro_text {
    bool was = gx.macro_def;
    macro_text() { gx.macro_def = true; }
    ~macro_text() { gx.macro_def = was; }
};

// "#define F(x,y)\t(" the right side converted to the function's type ")"
static void write_definition(const symbol *f, const sf_dummies &dummies, xnode *rhs)
{
    std::string head = std::string("#define ") + cref(f, 1) + "(";
    for (int i = 0; i < dummies.count; i++) {
        if (i) head += ",";
        head += cref(dummies.list[i].sym, 0);
    }
    head += ")\t(";
    ob_puts(head.c_str(), Hold);
    macro_text in_macro;
    // A CHARACTER value takes the function's length, blank-padded or cut, in the library's ring.
    long len = f->type == F_CHAR && f->chrlen >= 1 && f->chrlen <= CHRLEN_MAX ? f->chrlen : 0;
    if (len > 0) ob_puts("ntSpad(", Hold);
    genexpr(f->type == F_CHAR ? rhs : unode(XN_SFCAST, f->type, rhs), 1, Hold);
    if (len > 0) ob_puts(strf(",%ld)", len).c_str(), Hold);
    ob_putc(')', Hold);
}

// X3.9-1978 8.12: statement function statement, name ( [ d { , d } ] ) = e
void stmt_function(symbol *s)
{
    s->flags = (s->flags & ~SF_DECL) | SF_MACRO;
    add_routine_macro(s);
    if (!accept_token('(')) internal_error("stmtfunc: '('");
    sf_dummies dummies;
    read_dummies(dummies);
    expect_token('=', "expecting '='");
    xnode *rhs = s->type == F_CHAR ? parse_concat() : parse_expr();
    if (!rhs) error("missing RHS of stmt funct, bad expr");
    if (s->type != F_CHAR && rhs->type == F_CHAR)
        error("use conversion function to char type for stmt funct definition");
    write_definition(s, dummies, rhs);
    end_statement();
}

// ---- References ----------------------------------------------------------------------------------

// Raises the call-argument depth while the arguments are written.
struct in_call {
    in_call() { ++gx.call_depth; }
    ~in_call() { --gx.call_depth; }
};

// F() or F( a, b ): every argument is a value; no blanks inside the parentheses with -S=s
// (in subscripts with -S=j).
void write_sfunc_ref(const xnode *ref, outbuf *ob)
{
    ob_puts(cref(ref->sym, 1), ob);
    const xnode *args = ref->right;
    if (!args || args->code == XN_NOARGS) {
        ob_puts("()", ob);
        return;
    }
    bool compact = opt_on(OPT_S, 's') || (gx.subscript_depth && opt_on(OPT_S, 'j'));
    ob_puts(compact ? "(" : "( ", ob);
    in_call call;
    for (const xnode *cell = args; cell; cell = cell->right) {
        if (cell != args) {
            ob_puts(compact ? "," : ", ", ob);
            gen_break(ob);
        }
        const xnode *e = cell->left;
        if (e && e->code == XN_COMMENT) e = e->right;
        genexpr(e, 1, ob);
    }
    ob_puts(compact ? ")" : " )", ob);
}
