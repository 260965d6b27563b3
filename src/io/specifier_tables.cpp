// src/io/specifier_tables.cpp - the specifier tables of the I/O statements and the working
// list that each statement kind builds from them once.
#include <iterator>

#include "diag/diag.h"
#include "io/io.h"
#include "options/settings.h"

// READ (and FIND, which is parsed like it).
static const io_spec read_rows[] = {
    {"end", IOS_END, IOT_INTEGER, IOM_STORE},
    {"err", IOS_ERR, IOT_INTEGER, IOM_STORE},
    {"fmt", IOS_FMT, IOT_INTEGER, IOM_VALUE},
    {"iostat", IOS_IOSTAT, IOT_INTEGER, IOM_STORE},
    {"rec", IOS_REC, IOT_INTEGER, IOM_VALUE},
    {"unit", IOS_UNIT, IOT_INTEGER, IOM_VALUE},
    {"keyeq", IOS_KEYEQ, IOT_CHAR, IOM_VALUE},
    {"keyge", IOS_KEYGE, IOT_CHAR, IOM_VALUE},
    {"keygt", IOS_KEYGT, IOT_CHAR, IOM_VALUE},
    {"keyid", IOS_KEYID, IOT_INTEGER, IOM_VALUE},
    {"nml", IOS_NML, IOT_NONE, IOM_STORE},
    {"returnrecl", IOS_RETURNRECL, IOT_INTEGER, IOM_STORE},
    {"key", IOS_KEYEQ, IOT_CHAR, IOM_SYNONYM},
};

// WRITE, REWRITE and PRINT.
static const io_spec write_rows[] = {
    {"err", IOS_ERR, IOT_INTEGER, IOM_STORE},
    {"fmt", IOS_FMT, IOT_INTEGER, IOM_VALUE},
    {"iostat", IOS_IOSTAT, IOT_INTEGER, IOM_STORE},
    {"rec", IOS_REC, IOT_INTEGER, IOM_VALUE},
    {"unit", IOS_UNIT, IOT_INTEGER, IOM_VALUE},
    {"nml", IOS_NML, IOT_NONE, IOM_STORE},
    {"returnrecl", IOS_RETURNRECL, IOT_INTEGER, IOM_STORE},
};

// IOM_SYNONYM rows reuse the id of an earlier row under another keyword, for example "name" for
// IOS_FILE and "type" for IOS_STATUS.
static const io_spec open_rows[] = {
    {"access", IOS_ACCESS, IOT_CHAR, IOM_VALUE},
    {"blank", IOS_BLANK, IOT_CHAR, IOM_VALUE},
    {"err", IOS_ERR, IOT_INTEGER, IOM_STORE},
    {"file", IOS_FILE, IOT_CHAR, IOM_VALUE},
    {"form", IOS_FORM, IOT_CHAR, IOM_VALUE},
    {"iostat", IOS_IOSTAT, IOT_INTEGER, IOM_STORE},
    {"recl", IOS_RECL, IOT_INTEGER, IOM_VALUE},
    {"status", IOS_STATUS, IOT_CHAR, IOM_VALUE},
    {"unit", IOS_UNIT, IOT_INTEGER, IOM_VALUE},
    {"action", IOS_ACTION, IOT_CHAR, IOM_VALUE},
    {"pad", IOS_PAD, IOT_CHAR, IOM_VALUE},
    {"position", IOS_POSITION, IOT_CHAR, IOM_VALUE},
    {"associatevariable", IOS_ASSOCVAR, IOT_INTEGER, IOM_STORE},
    {"blocksize", IOS_BLOCKSIZE, IOT_INTEGER, IOM_VALUE},
    {"carriagecontrol", IOS_CARRIAGECONTROL, IOT_CHAR, IOM_VALUE},
    {"defaultfile", IOS_DEFAULTFILE, IOT_CHAR, IOM_VALUE},
    {"dispose", IOS_DISPOSE, IOT_CHAR, IOM_VALUE},
    {"key", IOS_KEY, IOT_CHAR, IOM_VALUE},
    {"organization", IOS_ORGANIZATION, IOT_CHAR, IOM_VALUE},
    {"recordtype", IOS_RECORDTYPE, IOT_CHAR, IOM_VALUE},
    {"shared", IOS_SHARED, IOT_CHAR, IOM_VALUE},
    {"useropen", IOS_USEROPEN, IOT_CHAR, IOM_VALUE},
    {"associatedvariable", IOS_ASSOCVAR, IOT_INTEGER, IOM_SYNONYM},
    {"name", IOS_FILE, IOT_CHAR, IOM_SYNONYM},
    {"iointent", IOS_ACTION, IOT_CHAR, IOM_SYNONYM},
    {"maxrecl", IOS_RECL, IOT_INTEGER, IOM_SYNONYM},
    {"recordsize", IOS_RECL, IOT_INTEGER, IOM_SYNONYM},
    {"type", IOS_STATUS, IOT_CHAR, IOM_SYNONYM},
    {"disp", IOS_DISPOSE, IOT_CHAR, IOM_SYNONYM},
};

// DG: further OPEN rows.
static const io_spec open_dg_rows[] = {
    {"delimiter", IOS_DELIMITER, IOT_CHAR, IOM_VALUE},
    {"errorlog", IOS_ERRORLOG, IOT_CHAR, IOM_VALUE},
    {"exclusive", IOS_EXCLUSIVE, IOT_CHAR, IOM_VALUE},
};

// Both "disp" and "dispose" are synonyms of STATUS here, whereas in OPEN "dispose" has its own id.
static const io_spec close_rows[] = {
    {"err", IOS_ERR, IOT_INTEGER, IOM_STORE},
    {"iostat", IOS_IOSTAT, IOT_INTEGER, IOM_STORE},
    {"status", IOS_STATUS, IOT_CHAR, IOM_VALUE},
    {"unit", IOS_UNIT, IOT_INTEGER, IOM_VALUE},
    {"disp", IOS_STATUS, IOT_CHAR, IOM_SYNONYM},
    {"dispose", IOS_STATUS, IOT_CHAR, IOM_SYNONYM},
};

// Unlike OPEN's rows of the same names, ACCESS, BLANK, FORM and RECL are IOM_STORE here; FILE and
// UNIT are the only IOM_VALUE rows.
static const io_spec inquire_rows[] = {
    {"access", IOS_ACCESS, IOT_CHAR, IOM_STORE},
    {"blank", IOS_BLANK, IOT_CHAR, IOM_STORE},
    {"direct", IOS_DIRECT, IOT_CHAR, IOM_STORE},
    {"err", IOS_ERR, IOT_INTEGER, IOM_STORE},
    {"exist", IOS_EXIST, IOT_LOGICAL, IOM_STORE},
    {"file", IOS_FILE, IOT_CHAR, IOM_VALUE},
    {"form", IOS_FORM, IOT_CHAR, IOM_STORE},
    {"formatted", IOS_FORMATTED, IOT_CHAR, IOM_STORE},
    {"iostat", IOS_IOSTAT, IOT_INTEGER, IOM_STORE},
    {"name", IOS_NAME, IOT_CHAR, IOM_STORE},
    {"named", IOS_NAMED, IOT_LOGICAL, IOM_STORE},
    {"nextrec", IOS_NEXTREC, IOT_INTEGER, IOM_STORE},
    {"number", IOS_NUMBER, IOT_INTEGER, IOM_STORE},
    {"opened", IOS_OPENED, IOT_LOGICAL, IOM_STORE},
    {"recl", IOS_RECL, IOT_INTEGER, IOM_STORE},
    {"sequential", IOS_SEQUENTIAL, IOT_CHAR, IOM_STORE},
    {"unformatted", IOS_UNFORMATTED, IOT_CHAR, IOM_STORE},
    {"unit", IOS_UNIT, IOT_INTEGER, IOM_VALUE},
};

// BACKSPACE, END FILE, REWIND and UNLOCK.
static const io_spec position_rows[] = {
    {"err", IOS_ERR, IOT_INTEGER, IOM_STORE},
    {"iostat", IOS_IOSTAT, IOT_INTEGER, IOM_STORE},
    {"unit", IOS_UNIT, IOT_INTEGER, IOM_VALUE},
};

// DELETE and FIND.
static const io_spec record_rows[] = {
    {"err", IOS_ERR, IOT_INTEGER, IOM_STORE},
    {"iostat", IOS_IOSTAT, IOT_INTEGER, IOM_STORE},
    {"rec", IOS_REC, IOT_INTEGER, IOM_VALUE},
    {"unit", IOS_UNIT, IOT_INTEGER, IOM_VALUE},
};

struct table_view {
    const io_spec *rows;
    size_t count;
};

// The count is deduced from the array's type, so it cannot drift from the table's length.
template <size_t N> static constexpr table_view view(const io_spec (&t)[N]) { return {t, N}; }

static table_view standard_table(io_kind kind)
{
    switch (kind) {
    case IOK_READ: return view(read_rows);
    case IOK_WRITE: return view(write_rows);
    case IOK_OPEN: return view(open_rows);
    case IOK_CLOSE: return view(close_rows);
    case IOK_INQUIRE: return view(inquire_rows);
    // DELETE and FIND share one table.
    case IOK_DELETE: case IOK_FIND: return view(record_rows);
    case IOK_BACKSPACE: case IOK_ENDFILE: case IOK_REWIND: case IOK_UNLOCK:
        return view(position_rows);
    }
    // A kind missing from the switch gives an empty view, which join_tables stops with
    // internal_error.
    return {nullptr, 0};
}

static bool dg_dialect() { return opts.vendor == VND_DG || opts.vendor == VND_DG5; }

// Joins a standard table and an optional extra one into one list of row pointers.
static std::vector<const io_spec *> join_tables(table_view std_rows, table_view extra)
{
    // An empty standard table stops here, so a list returned by ini_iolist is never empty.
    if (!std_rows.rows || !std_rows.count) internal_error("ini_iolist:null_std_iolist");
    std::vector<const io_spec *> list;
    // Standard rows come first and extra rows after; the pointers address static arrays, so they
    // stay valid for the program's life.
    for (size_t i = 0; i < std_rows.count; i++) list.push_back(&std_rows.rows[i]);
    for (size_t i = 0; i < extra.count; i++) list.push_back(&extra.rows[i]);
    return list;
}

// Lists by kind, built on first use; OPEN keeps one list per dialect choice.
const std::vector<const io_spec *> &ini_iolist(io_kind kind)
{
    // One cached list for each kind value from 0 through IOK_FIND; kind indexes this array
    // directly.
    static std::vector<const io_spec *> lists[IOK_FIND + 1];
    static std::vector<const io_spec *> open_dg;
    // The dialect is checked on every call, and the DG list for OPEN is cached apart from
    // lists[IOK_OPEN], so each dialect gets its own OPEN list.
    if (kind == IOK_OPEN && dg_dialect()) {
        if (open_dg.empty()) open_dg = join_tables(view(open_rows), view(open_dg_rows));
        return open_dg;
    }
    std::vector<const io_spec *> &list = lists[kind];
    // An empty slot means not yet built, since a built list is never empty; callers receive a
    // reference to the cached list.
    if (list.empty()) list = join_tables(standard_table(kind), {nullptr, 0});
    return list;
}

xnode *io_ctl::value(int id) const
{
    // Finds the first row with this id that holds a value; rows that share an id through
    // IOM_SYNONYM are all searched, and an absent specifier gives nullptr.
    for (size_t i = 0; i < rows.size(); i++)
        if (rows[i]->id == id && values[i]) return values[i];
    return nullptr;
}
