// src/io/positioning.cpp - BACKSPACE, END FILE, REWIND and UNLOCK, and the VAX DELETE and FIND.
#include <string>

#include "diag/diag.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "io/file_statements.h"

// The unit written straight after the keyword: REWIND 10.
static void unit_only(io_ctl &ctl, io_kind kind)
{
    // The unit is parsed as an arithmetic expression and placed in the UNIT row; every other row
    // stays null, so this form never carries ERR= or IOSTAT=.
    xnode *unit = parse_arith();
    if (!unit) error("expecting integer expr");
    io_unitchk(unit, kind);
    ctl.kind = kind;
    ctl.rows = ini_iolist(kind);
    ctl.values.assign(ctl.rows.size(), nullptr);
    for (size_t i = 0; i < ctl.rows.size(); i++)
        if (ctl.rows[i]->id == IOS_UNIT) ctl.values[i] = unit;
    ctl.unit = unit;
}

void posn_stmt(io_kind kind)
{
    io_ctl ctl;
    // Only the parenthesised form can carry ERR= and IOSTAT=.
    if (io_accept('(')) io_ctlist(ctl, kind);
    else unit_only(ctl, kind);
    file_begin(ctl);
    std::string u = io_unit(ctl.unit);
    switch (kind) {
    case IOK_REWIND:
        io_line(0);
        // REWIND is written inline and does not call io_catch, unlike the other kinds.
        io_puts("rewind( UFP(" + u + ") );\tURESETF( " + u + " );");
        break;
    case IOK_BACKSPACE: io_catch(); io_call("bkspunit(", {u}); break;
    case IOK_ENDFILE: io_catch(); io_call("endfil(", {u}); break;
    // UNLOCK, and any other kind passed in, falls here.
    default: io_catch(); io_call("rec_unlock(", {u}); break;
    }
    file_end(ctl, true);
}

void delete_stmt()
{
    io_ctl ctl;
    paren_ctlist(ctl, IOK_DELETE, "missing '(' in DELETE stmt");
    file_begin(ctl);
    std::string u = io_unit(ctl.unit);
    io_catch();
    // REC= selects the delete by record number; without it ndx_delete takes only the unit.
    if (const xnode *rec = ctl.value(IOS_REC)) io_call("rel_delete(", {u, io_record(rec)});
    else io_call("ndx_delete(", {u});
    file_end(ctl, true);
}

// FIND positions a direct-access file at a record and sets its associated variable.
void find_stmt()
{
    io_ctl ctl;
    paren_ctlist(ctl, IOK_FIND, "missing '('");
    const xnode *rec = ctl.value(IOS_REC);
    if (!rec) error("expecting REC= in FIND");
    file_begin(ctl);
    std::string u = io_unit(ctl.unit), r = io_record(rec);
    // Seeks to the offset UOS gives for the record; the associated variable is then set to the
    // record expression only when the unit has one.
    io_call("fseek(", {"UFP(" + u + ")", "UOS(" + u + "," + r + ")", "SEEK_SET"});
    io_line(0);
    io_puts("if( unit_s[" + u + "].assocvar )");
    io_line(1);
    io_puts("*unit_s[" + u + "].assocvar = " + io_expr(rec) + ";");
    file_end(ctl, true);
}
