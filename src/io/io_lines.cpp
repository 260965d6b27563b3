// src/io/io_lines.cpp - the C lines of an I/O statement: each line starts at the statement's
// indentation plus a delta; the last one ends with the statement's trailing comment. Calls are
// laid out as the opening text, the arguments joined by commas (wrapped past column 65) and
// the closing " );".
#include <string>
#include <vector>

#include "io/io.h"
#include "io/io_links.h"
#include "options/settings.h"
#include "output/outbuf.h"

io_state ios;

static bool line_open;   // a line has been started and not yet ended

void io_begin_lines(outbuf *ob)
{
    ios.ob = ob;
    line_open = false;
}

void io_close_line()
{
    if (line_open) ob_putc('\n', ios.ob);
    line_open = false;
}

void io_line_written() { line_open = true; }

void io_line(int delta)
{
    io_close_line();
    io_newline_indent(delta, ios.ob);
    line_open = true;
}

void io_puts(const std::string &text) { ob_puts(text.c_str(), ios.ob); }

void io_end_lines()
{
    if (!line_open) return;
    line_open = false;
    if (ios.ob == Hold) io_end_statement();
    else ob_putc('\n', ios.ob);
}

// -S=s and -S=j write argument lists without blanks, -S=y writes no blanks at all.
static bool compact_args() { return opt_on(OPT_S, 's') || opt_on(OPT_S, 'j') || opt_on(OPT_S, 'y'); }

void io_call(const std::string &opening, const std::vector<std::string> &args)
{
    bool compact = compact_args();
    io_line(ios.depth);
    io_puts(opening);
    if (!compact) io_puts(" ");
    for (size_t i = 0; i < args.size(); i++) {
        io_puts(args[i]);
        if (i + 1 == args.size()) break;
        io_puts(",");
        if (ob_column(ios.ob, opts.tab_width) > CALL_WRAP_COLUMN) {
            ob_putc('\n', ios.ob);
            io_newline_indent(ios.depth, ios.ob);
            io_puts("  ");
        } else if (!compact) {
            io_puts(" ");
        }
    }
    io_puts(compact ? ");" : " );");
}

void io_catch()
{
    if (!ios.catches || ios.caught) return;
    ios.caught = true;
    io_line(0);
    io_puts(ios.catches);
}

// The body of an unbraced logical IF that writes several C statements gets braces.
static bool braced;

void io_open_braces()
{
    braced = io_logif_body();
    if (!braced) return;
    io_line(0);
    io_puts("{");
}

void io_close_braces()
{
    if (!braced) return;
    braced = false;
    io_line(0);
    io_puts("}");
}
