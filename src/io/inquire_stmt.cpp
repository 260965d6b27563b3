// src/io/inquire_stmt.cpp - INQUIRE: by file (the unit found by inqu_unit) or by unit, one line
// per specifier that stores an answer.
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/xtree.h"
#include "io/file_statements.h"
#include "options/settings.h"
#include "symbols/temps.h"

static symbol *object_symbol(const xnode *v)
{
    if (v->code == XN_SUBSTR) v = v->right;
    return v->sym;
}

// The string inquiries: the answer, then blank padding to the variable's length.
struct string_row {
    int id;
    const char *name;
};
static const string_row string_rows[] = {
    {IOS_ACCESS, "inqu_acc"},       {IOS_BLANK, "inqu_blank"}, {IOS_DIRECT, "inqu_dir"},
    {IOS_FORM, "inqu_form"},        {IOS_FORMATTED, "inqu_fmt"}, {IOS_NAME, "inqu_name"},
    {IOS_SEQUENTIAL, "inqu_seq"},   {IOS_UNFORMATTED, "inqu_unf"},
};

static const char *string_inquiry(int id)
{
    for (const string_row &r : string_rows)
        if (r.id == id) return r.name;
    return nullptr;
}

static void assign_line(const xnode *v, const std::string &value)
{
    io_line(0);
    io_puts(io_expr(v) + " = " + value + ";");
}

// strpad fills exactly the variable's length: a NUL-terminated CHARACTER variable of the routine
// gets its NUL back, which nothing else may have written yet (a dummy may be a substring).
static void terminate_answer(const xnode *v, const std::string &var)
{
    if (v->type != F_CHAR || v->code != XN_VAR || (v->sym->flags & (SF_FIXSTR | SF_DUMMY))) return;
    int len = chr_const_len(v);
    if (len < 1) return;
    io_puts(" " + var + "[" + std::to_string(len) + "] = '\\0';");
}

// One specifier's line; `by_file` the INQUIRE names a FILE, `unit` the unit's C text.
static void inquiry(const io_ctl &ctl, const io_spec *row, const xnode *v, bool by_file,
                    const std::string &unit)
{
    if (const char *name = string_inquiry(row->id)) {
        io_catch();
        std::string var = io_address(v);
        io_line(0);
        io_puts(std::string(name) + "( " + unit + ", " + var + " )");
        if (v->type == F_CHAR) io_puts(";  strpad(" + var + ",' '," + io_chrlen(v) + ")");
        io_puts(";");
        terminate_answer(v, var);
        return;
    }
    switch (row->id) {
    case IOS_EXIST:
        if (by_file) return assign_line(v, "!access(prep_fn(" + io_value(ctl.value(IOS_FILE)) + "), 0 )");
        io_catch();
        return assign_line(v, "inqu_existu(" + unit + ")");
    case IOS_NAMED:
        if (by_file && opt_given(OPT_FAITHFUL)) return assign_line(v, "1");  // a file has its name
        io_catch();
        return assign_line(v, "inqu_named(" + unit + ")");
    case IOS_OPENED: io_catch(); return assign_line(v, "inqu_opened(" + unit + ")");
    case IOS_RECL: return assign_line(v, "URECLW(" + unit + ")");
    case IOS_NEXTREC:
        return assign_line(v, "ftell(UFP(" + unit + "))/URECL(" + unit + ") + 1");
    case IOS_NUMBER:
        if (by_file) return;
        warn2("NUMBER inquiry normally used with FILE (not UNIT)");
        if (is_internal_unit(ctl.unit)) error("illegal NUMBER inquiry with internal unit");
        if (opt_given(OPT_FAITHFUL)) {  // -1 for a unit not connected, as gfortran answers
            io_catch();
            return assign_line(v, "inqu_opened(" + unit + ") ? " + unit + " : -1");
        }
        if (!sametree(v, ctl.unit)) assign_line(v, io_expr(ctl.unit));
        return;
    }
    internal_error("inqucod:bad iotok");
}

void inqucod()
{
    io_ctl ctl;
    paren_ctlist(ctl, IOK_INQUIRE, "missing '(' in INQUIRE stmt");
    file_begin(ctl);
    bool by_file = ctl.has(IOS_FILE);
    if (by_file) {
        xnode *number = ctl.value(IOS_NUMBER);
        if (!number) number = vnode(gettmp(F_INT2));
        object_symbol(number)->flags |= SF_SET;
        io_catch();
        assign_line(number, "inqu_unit(" + io_value(ctl.value(IOS_FILE)) + ")");
        ctl.unit = number;
    }
    std::string unit = io_unit(ctl.unit);
    for (size_t i = 0; i < ctl.rows.size(); i++) {
        const io_spec *row = ctl.rows[i];
        xnode *v = ctl.values[i];
        if (!v || row->id == IOS_ERR || row->id == IOS_IOSTAT || row->id == IOS_FILE || row->id == IOS_UNIT)
            continue;
        object_symbol(v)->flags |= SF_SET;
        inquiry(ctl, row, v, by_file, unit);
    }
    file_end(ctl, true);
}
