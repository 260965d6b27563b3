// src/io/io_status.cpp - the IOSTAT=, ERR= and END= checks written after an I/O statement's
// calls.
#include <string>

#include "expr/xtree.h"
#include "io/io.h"
#include "options/settings.h"

// True when the statement has any of ERR=, END= or IOSTAT=; it decides whether io_catch_call
// returns a call and whether the internal-file warning in rw_statements applies.
bool io_catches(const io_ctl &ctl)
{
    return ctl.has(IOS_ERR) || ctl.has(IOS_END) || ctl.has(IOS_IOSTAT);
}

const char *io_catch_call(const io_ctl &ctl, bool transfer)
{
    if (!io_catches(ctl)) return nullptr;
    // A transfer with ERR= alone gets IOCATCH_ERR and one with END= alone gets IOCATCH_END; any
    // mix, or IOSTAT=, falls to IOCATCH. Example: ERR= and END= without IOSTAT= fails both
    // narrowed tests. Non-transfer statements always get IOCATCH when anything is caught.
    if (transfer && !ctl.has(IOS_IOSTAT) && !ctl.has(IOS_END)) return "IOCATCH_ERR();";
    if (transfer && !ctl.has(IOS_IOSTAT) && !ctl.has(IOS_ERR)) return "IOCATCH_END();";
    return "IOCATCH();";
}

// "if( condition )\tgoto L_label;" with the -S=o parenthesis style.
static void jump_if(const std::string &condition, const xnode *label)
{
    // Example with condition c and label 5: -S=o gives "if (c) \tgoto L_5;", otherwise "if( c
    // )\tgoto L_5;".
    bool outside = opt_on(OPT_S, 'o');
    io_line(0);
    io_puts(std::string("if") + (outside ? " (" : "( ") + condition + (outside ? ") " : " )") +
            "\tgoto L_" + io_label(label) + ";");
}

void io_status(const io_ctl &ctl, const xnode *unit, bool stream, bool list_read)
{
    std::string u = io_unit(unit), fp = "UFP(" + u + ")";
    bool internal = is_internal_unit(unit);
    // IOSTAT is stored before either jump is tested, so the variable holds the status even when
    // ERR= or END= is taken.
    if (const xnode *v = ctl.value(IOS_IOSTAT)) {
        io_line(0);
        io_puts(io_expr(v) + (list_read ? " = scanlderr();" : " = UERR(" + u + ");"));
    }
    if (const xnode *l = ctl.value(IOS_ERR)) {
        std::string test = "UERR(" + u + ") > 0";
        // For a stream unit that is not internal, a stream error also counts, tested only when UFP
        // is nonzero.
        if (stream && !internal) test += " || (" + fp + " && ferror(" + fp + "))";
        if (list_read) {
            io_line(0);
            io_puts("if( scanlderr() > 0 ) goto L_" + io_label(l) + ";");
        } else {
            jump_if(test, l);
        }
    }
    if (const xnode *l = ctl.value(IOS_END)) {
        // A list-directed read reports through scanlderr: above zero is an error, below zero is
        // end of file.
        if (list_read) {
            io_line(0);
            io_puts("if( scanlderr() < 0 ) goto L_" + io_label(l) + ";");
        } else {
            jump_if(internal ? "UEOF(" + u + ")" : fp + " && feof(" + fp + ")", l);
        }
    }
}
