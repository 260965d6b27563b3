// src/stmt/return_stmt.cpp - RETURN, and the return of a function's value.
#include "diag/diag.h"
#include "options/settings.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"
#include "stmt/units.h"
#include "symbols/arrays.h"

static std::string return_value_text(int entry)
{
    return strf("return(%s);", cref(ue.ep[entry]->value, 0));
}

void write_return_value(int entry, outbuf *ob)
{
    decl_indent(ob);
    ob_puts(return_value_text(entry).c_str(), ob);
    ob_putc('\n', ob);
}

static bool expression_follows()
{
    int c = peek_char();
    return c != '\n' && c != ';' && c != TK_EOF;
}

// SUBROUTINE: RETURN [ integer-expression ], the expression stored for the caller's test.
static void alternate_return(outbuf *ob)
{
    if (!expression_follows()) return;
    if (!ue.altret) error("no alternate return defined");
    if (!ulink.return_assign(ue.altret, ob)) error("expecting integer expr");
    ue.altret->flags |= SF_USED | SF_SET;
}

// The C return statement, without its line end.
static std::string final_text(int unit_kind, outbuf *ob)
{
    switch (unit_kind) {
    case SC_FUNCTION: return return_value_text(0);
    case SC_PROGRAM: warn2("F77 main shouldn't contain RETURN"); return "return;";
    case SC_SUBROUTINE: alternate_return(ob); return "return;";
    default: return "return;";
    }
}

static int line_count(const outbuf *ob)
{
    int n = 0;
    for (const char *p = ob_text(ob); *p; p++) n += *p == '\n';
    return n;
}

// X3.9-1978 15.8: RETURN. What precedes the return (temporaries released, allocations freed,
// the -CD dump, the alternate-return value) is collected first, so that the body of an unbraced
// logical IF gets braces when it is more than one C statement.
void stmt_return(int unit_kind)
{
    ob_reset(Temp);
    write_chrtmp_release(Temp);
    write_alloc_free(Temp);
    if (opt_given(OPT_CD)) write_return_dump(unit_kind, Temp);
    std::string last = final_text(unit_kind, Temp);
    bool braces = logif_body() && line_count(Temp) > 0;
    if (braces) {
        newline_indent(0, Hold);
        ob_puts("{\n", Hold);
    }
    ob_append(Hold, Temp);
    newline_indent(0, Hold);
    ob_puts(last.c_str(), Hold);
    if (braces) {
        ob_putc('\n', Hold);
        newline_indent(0, Hold);
        ob_putc('}', Hold);
    }
    end_statement();
}
