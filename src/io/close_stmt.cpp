// src/io/close_stmt.cpp - CLOSE: the run-time close_unit call, or with -IO=o and no STATUS the
// inline fclose that deletes a scratch file.
#include <string>

#include "io/file_statements.h"
#include "options/settings.h"

static void inline_close(const std::string &u)
{
    io_line(0);
    io_puts("if( UFP(" + u + ") && !UPREOPEN(" + u + ") ){");
    io_line(1);
    io_puts("fclose( UFP(" + u + ") );");
    io_line(1);
    io_puts("if( UF77TYP(" + u + ")==SCRATCH ){");
    io_line(2);
    io_puts("if( remove(UFNAME(" + u + ")) )");
    io_line(3);
    io_puts("UERR(" + u + ")=UNABLE_TO_DELETE;");
    io_line(2);
    io_puts("}");
    io_line(1);
    io_puts("reset_unit( " + u + " );");
    io_line(0);
    io_puts("}");
}

void close_stmt()
{
    io_ctl ctl;
    paren_ctlist(ctl, IOK_CLOSE, "missing '(' in CLOSE stmt");
    file_begin(ctl);
    std::string u = io_unit(ctl.unit);
    if (opt_on(OPT_IO, 'o') && !ctl.has(IOS_STATUS)) {
        inline_close(u);
    } else {
        io_catch();
        io_call("close_unit(", {u, spec_text(ctl, IOS_STATUS, "\"\"")});
    }
    file_end(ctl, false);
}
