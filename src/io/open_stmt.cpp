// src/io/open_stmt.cpp - OPEN: the run-time open_unit call (open_sequnit with POSITION=, the
// v/ndx/indx forms of the VAX keywords), the unit-setting calls, and the inline fopen of -IO=o.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "io/file_statements.h"
#include "options/settings.h"

// STATUS classes; a STATUS that is no constant of these has none.
enum status_class { ST_NONE, ST_OLD, ST_NEW, ST_SCRATCH, ST_UNKNOWN };

// Indexed by status_class, so the order must match the enum; entry 0 is never matched, and
// inline_open, which writes these names, is reached only when the class is not ST_NONE.
static const char *const class_names[] = {"", "OLD", "NEW", "SCRATCH", "UNKNOWN"};

// A CHARACTER constant's text compared without regard to case or trailing blanks.
static bool constant_is(const xnode *v, const char *word)
{
    // An absent or non-constant value never matches. Only blanks beyond the word's length are
    // trimmed, and each character is upper-cased before comparing, so `word` must be upper case.
    // Example: 'old  ' trims from 5 to 3 characters and matches "OLD".
    if (!v || v->code != XN_STR) return false;
    size_t n = strlen(word), len = strlen(v->text);
    while (len > n && v->text[len - 1] == ' ') len--;
    if (len != n) return false;
    for (size_t i = 0; i < n; i++)
        if (toupper((unsigned char)v->text[i]) != word[i]) return false;
    return true;
}

static status_class classify_status(const xnode *status)
{
    // No STATUS= counts as UNKNOWN; a non-constant STATUS, or a constant that names none of the
    // four, gives ST_NONE.
    if (!status) return ST_UNKNOWN;
    for (int c = ST_OLD; c <= ST_UNKNOWN; c++)
        if (constant_is(status, class_names[c])) return (status_class)c;
    return ST_NONE;
}

// Worked out once by open_stmt and passed to every helper; `unit` is the unit's C text and
// `read_only` is set when ACTION is the constant READ.
struct open_facts {
    std::string unit;
    status_class cls;
    bool read_only;
    int access_id;        // ACCESS, or ORGANIZATION when ACCESS is not given
};

static std::string file_arg(const io_ctl &ctl)
{
    // Without FILE= the call gets an empty string and only a warning is given.
    if (!ctl.has(IOS_FILE)) warn2("missing filename in OPEN list - temp name will be used");
    return spec_text(ctl, IOS_FILE, "\"\"");
}

static std::string status_arg(const io_ctl &ctl, const open_facts &f)
{
    // A read-only open passes "RO" in place of STATUS.
    return f.read_only ? "\"RO\"" : spec_text(ctl, IOS_STATUS, "\"\"");
}

// ---- Unit-setting calls ----------------------------------------------------------------------

struct setting_row {
    int id;
    const char *name;
};
// Each row pairs a specifier with the name setu_call receives; a specifier that is absent writes
// nothing.
static const setting_row setting_rows[] = {
    {IOS_BLANK, "blank"},         {IOS_PAD, "pad"},         {IOS_ASSOCVAR, "assocvar"},
    {IOS_BLOCKSIZE, "blocksize"}, {IOS_CARRIAGECONTROL, "crrgcntl"},
    {IOS_DISPOSE, "dispose"},     {IOS_RECORDTYPE, "recordtype"},
};
static const setting_row dg_setting_rows[] = {
    {IOS_DELIMITER, "delimiter"}, {IOS_ERRORLOG, "errorlog"}, {IOS_EXCLUSIVE, "exclusive"},
};

static void setting(const io_ctl &ctl, const open_facts &f, const setting_row &r)
{
    if (!ctl.has(r.id)) return;
    const xnode *v = ctl.value(r.id);
    setu_call(f.unit, r.name, r.id == IOS_ASSOCVAR ? io_address(v) : spec_text(ctl, r.id, ""));
}

// ASSOCIATEVARIABLE passes the variable's address.
static void unit_settings(const io_ctl &ctl, const open_facts &f)
{
    for (const setting_row &r : setting_rows) setting(ctl, f, r);
    // The rows in dg_setting_rows are written only for the DG dialects, matching the DG rows that
    // ini_iolist adds to OPEN's list.
    if (opts.vendor == VND_DG || opts.vendor == VND_DG5)
        for (const setting_row &r : dg_setting_rows) setting(ctl, f, r);
}

// ---- The run-time open -------------------------------------------------------------------------

static std::string key_direction(const xnode *dir)
{
    // Anything other than XN_KEYDESC, an absent direction included, gives ASCEND.
    return dir && dir->code == XN_KEYDESC ? "DESCEND" : "ASCEND";
}

// first, last, direction of a KEY= field.
static std::vector<std::string> key_field_args(const xnode *field)
{
    // Follows the layout key_spec builds: the field's left is the start cell, that cell's right is
    // the end cell, and the end cell's right is the direction node.
    const xnode *first = field->left, *last = first->right;
    return {io_int_arg(first->left), io_int_arg(last->left), key_direction(last->right)};
}

static void general_open(const io_ctl &ctl, const open_facts &f)
{
    const xnode *key = ctl.value(IOS_KEY);
    // A KEY= value that is not a parsed key field is ignored as though KEY= were absent.
    if (key && key->code != XN_KEYFIELD) key = nullptr;
    // The keyed forms take SHARED and USEROPEN too, so only an open without KEY= needs "v".
    bool vax = ctl.has(IOS_SHARED) || ctl.has(IOS_USEROPEN);
    // Example: KEY=(1:10:INTEGER) makes the call indxopen_unit, KEY=(1:10) makes ndxopen_unit,
    // SHARED without KEY= makes vopen_unit.
    std::string name = key ? (key->type == F_CHAR ? "ndx" : "indx") : vax ? "v" : "";
    std::vector<std::string> args{f.unit, file_arg(ctl), status_arg(ctl, f),
                                  spec_text(ctl, IOS_FORM, "\"\""), spec_text(ctl, f.access_id, "\"\""),
                                  spec_text(ctl, IOS_RECL, "0")};
    // Every keyed or VAX form adds the share flag and the USEROPEN routine, or NULL.
    if (vax || key) {
        args.push_back(ctl.has(IOS_SHARED) ? "SHARE" : "0");
        const xnode *user = ctl.value(IOS_USEROPEN);
        args.push_back(user ? cref(user->sym, 0) : "NULL");
    }
    // Only the first key field goes into the open call itself.
    if (key)
        for (const std::string &a : key_field_args(key)) args.push_back(a);
    io_catch();
    io_call(name + "open_unit(", args);
    // Each further key field becomes an altkey call (ialtkey when not CHARACTER), written after
    // the open so that the unit exists.
    for (const xnode *k = key ? key->right : nullptr; k; k = k->right) {
        std::vector<std::string> a{f.unit};
        for (const std::string &s : key_field_args(k)) a.push_back(s);
        io_call(std::string(k->type == F_CHAR ? "" : "i") + "altkey(", a);
    }
}

static void sequential_open(const io_ctl &ctl, const open_facts &f)
{
    io_catch();
    // This form passes no ACCESS, RECL or VAX specifiers.
    io_call("open_sequnit(", {f.unit, file_arg(ctl), status_arg(ctl, f), spec_text(ctl, IOS_FORM, "\"\""),
                              spec_text(ctl, IOS_POSITION, "\"\"")});
}

// ---- -IO=o: the inline fopen -------------------------------------------------------------------

static bool constant_or_absent(const xnode *v) { return !v || v->code == XN_STR; }

static bool inline_open_allowed(const io_ctl &ctl, const open_facts &f)
{
    const xnode *file = ctl.value(IOS_FILE);
    // The inline fopen needs -IO=o, a constant FILE name shorter than MAX_INLINE_FILENAME, a
    // constant or absent FORM and ACCESS, a recognised STATUS, and none of SHARED, USEROPEN or
    // KEY.
    return opt_on(OPT_IO, 'o') && file && file->code == XN_STR &&
           strlen(file->text) < MAX_INLINE_FILENAME && constant_or_absent(ctl.value(IOS_FORM)) &&
           constant_or_absent(ctl.value(f.access_id)) && f.cls != ST_NONE && !ctl.has(IOS_SHARED) &&
           !ctl.has(IOS_USEROPEN) && !ctl.has(IOS_KEY);
}

// A new file is created exclusively ("x"), so that an existing file is reported, not emptied.
static std::string open_mode(const open_facts &f, const std::string &b)
{
    // Example: STATUS='NEW' with FORM='UNFORMATTED' gives "w+bx"; STATUS='SCRATCH' gives "w+"; OLD
    // and UNKNOWN use "r+", which does not create a file.
    if (f.read_only) return "r" + b;
    if (f.cls == ST_OLD || f.cls == ST_UNKNOWN) return "r+" + b;
    if (f.cls == ST_NEW) return "w+" + b + "x";
    return "w+" + b;
}

static const char *open_error(const open_facts &f)
{
    // Read-only is tested first, so its message wins over any STATUS class.
    if (f.read_only) return "UNABLE_TO_OPEN_READONLY";
    switch (f.cls) {
    case ST_NEW: return "UNABLE_TO_CREATE_NEW";
    case ST_OLD: return "UNABLE_TO_OPEN_OLD";
    case ST_SCRATCH: return "UNABLE_TO_CREATE_SCRATCH";
    case ST_UNKNOWN: return "UNABLE_TO_OPEN_UNKNOWN";
    default: return "UNABLE_TO_OPEN";
    }
}

static void inline_open(const io_ctl &ctl, const open_facts &f)
{
    const xnode *form = ctl.value(IOS_FORM);
    // With FORM= given, only UNFORMATTED is binary; without FORM=, ACCESS (or ORGANIZATION) equal
    // to DIRECT is binary.
    bool binary = form ? constant_is(form, "UNFORMATTED") : constant_is(ctl.value(f.access_id), "DIRECT");
    std::string b = binary ? "b" : "", u = f.unit, file = io_value(ctl.value(IOS_FILE));
    io_call("ini_unitstru(", {u, file, spec_text(ctl, IOS_FORM, "\"\""), spec_text(ctl, f.access_id, "\"\""),
                              spec_text(ctl, IOS_RECL, "0")});
    io_line(0);
    io_puts("Uf77typ(" + u + ") = " + class_names[f.cls] + ";");
    io_line(0);
    io_puts("if( (Ufp(" + u + ")=fopen(" + file + ",\"" + open_mode(f, b) + "\")) == NULL ){");
    int deeper = 1;
    // An UNKNOWN file that "r+" could not open is created with "w+"; UERR is set only when that
    // second fopen also fails, which is why the error line is indented one level deeper.
    if (f.cls == ST_UNKNOWN && !f.read_only) {
        io_line(1);
        io_puts("if( (Ufp(" + u + ")=fopen(" + file + ",\"w+" + b + "\")) == NULL )");
        deeper = 2;
    }
    io_line(deeper);
    io_puts("UERR(" + u + ") = " + open_error(f) + ";");
    io_line(0);
    io_puts("}");
}

void open_stmt()
{
    io_ctl ctl;
    paren_ctlist(ctl, IOK_OPEN, "missing '(' in OPEN stmt");
    // The facts are taken from the control list before anything is written, and every path below
    // reads them.
    open_facts f{io_unit(ctl.unit), classify_status(ctl.value(IOS_STATUS)),
                 constant_is(ctl.value(IOS_ACTION), "READ"),
                 ctl.has(IOS_ACCESS) ? IOS_ACCESS : IOS_ORGANIZATION};
    file_begin(ctl);
    if (ctl.has(IOS_DEFAULTFILE)) setu_call(f.unit, "defaultfilespec", spec_text(ctl, IOS_DEFAULTFILE, ""));
    // -CT=4 writes the unit settings before the open; otherwise they follow it.
    if (opt_on(OPT_CT, '4')) unit_settings(ctl, f);
    // POSITION= takes precedence over the inline fopen, which takes precedence over the general
    // open_unit call.
    if (ctl.has(IOS_POSITION)) sequential_open(ctl, f);
    else if (inline_open_allowed(ctl, f)) inline_open(ctl, f);
    else general_open(ctl, f);
    // A read-only ACTION has already gone as the "RO" status, so only other actions are set here.
    if (ctl.has(IOS_ACTION) && !f.read_only) setu_call(f.unit, "action", spec_text(ctl, IOS_ACTION, ""));
    if (!opt_on(OPT_CT, '4')) unit_settings(ctl, f);
    file_end(ctl, true);
}
