// src/io/io.h - input/output statements: READ, WRITE, REWRITE, PRINT and their control and I/O
// lists, FORMAT statements and the routine's FORMAT table, OPEN, CLOSE, INQUIRE, the positioning
// statements, DELETE, FIND, STOP and PAUSE.
//
// A transfer becomes calls of the run-time library: the unit, the format (a FORMAT stays a text
// the library interprets), a type string that names the type of every following argument, and
// the items. A statement with ERR=, END= or IOSTAT= tells the library so with "IOCATCH();"
// before its first library call; without it, the library stops the program on an error or end
// of file, as FORTRAN does.
#pragma once

#include <string>
#include <vector>

struct outbuf;
struct symbol;
struct xnode;

// ---- Limits -------------------------------------------------------------------------------
constexpr int MAX_FORMATS = 1024;          // FORMAT labels of one routine
constexpr int MAX_TYPESTR = 2048;          // formatted and list-directed type strings
constexpr int MAX_UNF_TYPESTR = 256;       // unformatted type strings
constexpr int FTMP_LEN = 1319;             // `_ftmp`, the text of a variable FORMAT
constexpr int CFMT_MAX_NEST = 7;           // group levels of the C-format interpreter
constexpr int CALL_WRAP_COLUMN = 65;       // argument lists wrap after a comma past this column
constexpr int FORMAT_LINE_FIRST = 60;      // FORMAT text split: first line of the C string
constexpr int FORMAT_LINE_LATER = 70;      // later lines
constexpr int MAX_INLINE_FILENAME = 80;    // -IO=o: longest FILE constant opened inline

// ---- Node kinds (xnode::code) ---------------------------------------------------------------
// An implied DO of an I/O list is an XN_IMPDO of the expression tree (xtree.h): left the DO
// variable's symbol, right its control chain of the tree's DO kinds, whose XN_DOINCR cell holds
// the first item cell in `right`.
enum : int {
    XN_DEBUGUNIT = 1950,  // unit ?: the debugging output stream
    XN_LISTFMT = 1951,    // format *: list-directed
    XN_KEYDESC = 1952,    // KEY= field direction DESCENDING
    XN_KEYASC = 1953,     // KEY= field direction ASCENDING
    XN_KEYFIELD = 1954,   // one KEY= field: type the key type; left first, right last; the
                          // last position's `right` holds the direction node, then the next field
    XN_INTUNIT = 1955,    // the internal file opened by the internal-file begin call
    XN_STDOUT = 1956,     // unit * on output
    XN_STDIN = 1957,      // unit * on input
    XN_SPECUNIT = 1958,   // the unit named by the SPEC_UNIT macro
    XN_IOITEM = 1959,     // I/O list cell: left the item (none: split), right the next cell
    XN_NMLGRP = 1960,     // NAMELIST group: left the group name text
};

// ---- Specifiers ---------------------------------------------------------------------------
// Ids of the control-list rows (the numbers are data).
enum : int {
    IOS_ACCESS = 1, IOS_BLANK = 2, IOS_DIRECT = 3, IOS_END = 4, IOS_ERR = 5, IOS_EXIST = 6,
    IOS_FILE = 7, IOS_FMT = 8, IOS_FORM = 9, IOS_FORMATTED = 10, IOS_IOSTAT = 11, IOS_NAME = 12,
    IOS_NAMED = 13, IOS_NEXTREC = 14, IOS_NUMBER = 15, IOS_OPENED = 16, IOS_REC = 17,
    IOS_RECL = 18, IOS_STATUS = 19, IOS_SEQUENTIAL = 20, IOS_UNFORMATTED = 21, IOS_UNIT = 22,
    IOS_ACTION = 23, IOS_NML = 25, IOS_PAD = 26, IOS_POSITION = 27, IOS_ASSOCVAR = 30,
    IOS_BLOCKSIZE = 31, IOS_CARRIAGECONTROL = 32, IOS_DEFAULTFILE = 33, IOS_DISPOSE = 34,
    IOS_ORGANIZATION = 36, IOS_RECORDTYPE = 38, IOS_SHARED = 39, IOS_USEROPEN = 40,
    IOS_KEY = 41, IOS_KEYEQ = 42, IOS_KEYGE = 43, IOS_KEYGT = 44, IOS_KEYID = 45,
    IOS_DELIMITER = 46, IOS_ERRORLOG = 47, IOS_EXCLUSIVE = 48, IOS_RETURNRECL = 49,
};
// Expected value types.
enum : int { IOT_NONE = 0, IOT_CHAR = 1, IOT_LOGICAL = 3, IOT_INTEGER = 7 };
// Modes: an input value, a variable the statement stores into, a synonym of an earlier row.
enum : int { IOM_VALUE = 0, IOM_STORE = 1, IOM_SYNONYM = 3 };

// Statement kinds of io_ctlist.
enum io_kind : int {
    IOK_BACKSPACE = 1, IOK_CLOSE = 2, IOK_ENDFILE = 3, IOK_OPEN = 4, IOK_REWIND = 5,
    IOK_READ = 6, IOK_WRITE = 7, IOK_INQUIRE = 8, IOK_DELETE = 9, IOK_UNLOCK = 11,
    IOK_FIND = 12,  // FIND is parsed like READ
};

struct io_spec {
    const char *keyword;
    int id;
    int type;   // IOT_*
    int mode;   // IOM_*
};

// The parsed control list of one statement: the statement's rows and their values.
struct io_ctl {
    io_kind kind = IOK_READ;
    std::vector<const io_spec *> rows;
    std::vector<xnode *> values;
    xnode *unit = nullptr;
    // The value of the first row with this id, or null.
    xnode *value(int id) const;
    bool has(int id) const { return value(id) != nullptr; }
};

// ---- State of one transfer statement ----------------------------------------------------------
struct io_state {
    outbuf *ob = nullptr;      // where the statement's C goes
    int depth = 0;             // generated loops around the current call
    bool continues = false;    // the next call continues the record of an earlier one
    bool offset = false;       // `_o` holds the running offset of a record buffer
    bool cformat = false;      // C-format mode (-IO=c, -IO=p) for this statement
    bool begun = false;        // the first call of the transfer was written
    const char *catches = nullptr;  // ERR=, END= or IOSTAT=: the IOCATCH call written before the
                                    // first library call
    bool caught = false;       // IOCATCH() has been written
};
extern io_state ios;

// ---- Token look-ahead (io_tokens.cpp) ---------------------------------------------------------
bool io_accept(int cls);          // takes the next token when it is of class `cls`
bool keyword_item_follows();      // a name and '=' follow
bool impdo_follows();             // '(' follows whose text holds '=' at its own level

// ---- Specifier tables and the control list (specifier_tables.cpp, control_list.cpp) -----------
// The statement's rows, joined from its standard and extra table once and kept for the run.
const std::vector<const io_spec *> &ini_iolist(io_kind kind);
// After the '(': the control list up to and including its ')'; returns the unit (INQUIRE:
// the unit or the file).
xnode *io_ctlist(io_ctl &ctl, io_kind kind);
void io_unitchk(xnode *unit, io_kind kind);
void io_fmtchk(xnode *fmt);
// The format of PRINT, TYPE and the short READ: *, a NAMELIST group with -FX=n, or a format.
xnode *io_short_format();

// ---- I/O lists (io_list.cpp) ------------------------------------------------------------------
xnode *io_list(bool input, bool formatted);
xnode *io_impldo(bool input, bool formatted);
bool is_internal_unit(const xnode *unit);
// The XN_DOINCR cell of an implied DO; its `right` is the first item cell of the loop body.
xnode *impdo_incr(xnode *impdo);

// ---- Arguments of the library calls (io_operands.cpp) -------------------------------------------
std::string io_unit(const xnode *unit);
// The stream: dir 'r' reading, 'w' writing, any other the stream itself (UFP).
std::string io_fp(const xnode *unit, char dir);
std::string genfmt(const xnode *fmt);
std::string io_record(const xnode *rec);      // "(long)" unless INTEGER*4
std::string io_label(const xnode *label);     // a label's digits without a trailing L
std::string io_expr(const xnode *t);          // an expression's C text
std::string io_nelem(const symbol *s);        // an array's element count as C text
bool numeric_array_format(const xnode *fmt);  // a whole numeric array holds the FORMAT
std::string io_value(const xnode *item);      // an output item's value
std::string io_address(const xnode *item);    // an input item's address
std::string io_chrlen(const xnode *item);     // a CHARACTER item's length
bool io_const_int(const xnode *t, long *value);

// ---- Type strings (type_strings.cpp) ------------------------------------------------------------
enum ts_kind : int {
    TS_UNF_OUT, TS_UNF_IN,   // unformatted
    TS_FMT_OUT,              // formatted output
    TS_IN,                   // formatted and list-directed input
    TS_LD_OUT,               // list-directed output: a printf format
    TS_SCANF,                // C-format input (-IO=c): a scanf format
};
constexpr unsigned TSF_CONTINUES_IN = 0x1;   // "%+ " first: the call continues an earlier record
constexpr unsigned TSF_CONTINUES_OUT = 0x2;  // "%+" last: a later call continues the record
constexpr unsigned TSF_ENDS = 0x4;           // "\\n" last: the record ends in this call
// One item's conversion, "%" and its letters followed by a blank.
std::string ts_item(ts_kind kind, const xnode *item);
// The type string of a call's items as one C string literal.
std::string ts_string(ts_kind kind, const std::vector<const xnode *> &items, unsigned flags);

// ---- Lines and calls (io_lines.cpp) ---------------------------------------------------------------
// Starts a C line at the statement's indentation plus `delta`; the previous line is ended.
void io_line(int delta);
void io_close_line();     // ends the open line (before a line that others write)
void io_line_written();   // others wrote a line and left it open
void io_puts(const std::string &text);
// Ends the statement's last line (its trailing comment, or a newline).
void io_end_lines();
void io_begin_lines(outbuf *ob);
// A call on its own line: opening text (with its '('), the arguments, " );".
void io_call(const std::string &opening, const std::vector<std::string> &args);
// IOCATCH(); once, before the first library call of a statement that catches its conditions.
void io_catch();
// The logical-IF braces of a statement that writes several C statements.
void io_open_braces();
void io_close_braces();

// ---- Transfers (transfer.cpp, transfer_calls.cpp, list_directed.cpp, cformat.cpp) ---------------
struct io_transfer_req {
    const io_ctl *ctl;
    xnode *fmt;       // null: unformatted
    xnode *list;      // first XN_IOITEM cell, or null
    bool input;
    bool rewrite;
};
void io_transfer(const io_transfer_req &req);

// ---- Status checks (io_status.cpp) --------------------------------------------------------------
bool io_catches(const io_ctl &ctl);
// The IOCATCH call of a statement that catches its conditions, or null: a transfer with ERR=
// alone leaves an end of file to stop the program, with END= alone an error.
const char *io_catch_call(const io_ctl &ctl, bool transfer);
// After the transfer: IOSTAT=, ERR=, END= (`stream`: ERR also tests the stream); after a
// list-directed READ the checks read scanlderr().
void io_status(const io_ctl &ctl, const xnode *unit, bool stream, bool list_read);

// ---- Statements (rw_statements.cpp, file_statements.cpp, stop_pause.cpp) ---------------------------
void read_stmt();
void write_stmt(bool rewrite);
void print_stmt();
// OPEN, CLOSE, INQUIRE, BACKSPACE, END FILE, REWIND, DELETE, FIND, UNLOCK by statement code.
void file_stmt(int code);
void open_stmt();
void close_stmt();
void inqucod();
void posn_stmt(io_kind kind);
void delete_stmt();
void find_stmt();
// STOP (790) and PAUSE (785).
void stop_pause_stmt(int code);
// -CD: a WRITE given as text after its keyword, translated into `ob`.
void write_stmt_text(const char *text, outbuf *ob);
// OPEN: the KEY= specification, and one unit-setting call.
xnode *key_spec();
void setu_call(const std::string &unit, const char *name, const std::string &value);

// ---- FORMAT (format_stmt.cpp, format_table.cpp) --------------------------------------------------
void format_stmt(long label);
// Reading a FORMAT text after its '(' up to its closing ')': the pieces of the normalized text
// (names in lower case, Hollerith as quoted strings, <e> as %hd with e's text added to `vars`).
struct format_read {
    const char *missing_close;   // the error when the statement ends first
    bool angles;                 // <e> is a variable format expression
};
std::vector<std::string> read_format_pieces(const format_read &how, std::string &vars);
void format_define_check(long label);   // a FORMAT of this label already read is an error
void format_define(long label, const std::string &text, const std::string &plain,
                   const std::string &vars);
void format_ref(long label);
// The stored text of a label (null while only referenced); `vars` set when it has variable
// format expressions.
const char *format_text(long label, bool *vars);
const char *format_varexprs(long label);
bool format_defined(long label);
std::string format_plain(long label);   // the text without C escapes
void format_reset();
void format_used();   // a transfer's format argument names the FORMAT table
void gen_fmts(outbuf *ob);
// The format argument of a transfer whose format is a label or CHARACTER constant: writes the
// sprintf line of a variable format and returns true when `_ftmp` is used.
bool format_labelarg(xnode *fmt);
bool fmtcod(xnode *fmt);

// ---- C-format mode (cformat.cpp) ----------------------------------------------------------------
// -IO=c or -IO=p applies to this transfer: its FORMAT is known here (a WRITE), or -IO=c (a READ).
bool cformat_mode(const xnode *fmt, bool input, bool rewrite, bool internal);
std::string cformat_text(const xnode *fmt);   // the FORMAT text the WRITE's calls follow
void cfmt_begin(const char *text, bool newline_at_end);
// The printf format of one WRITE call's items, quoted, with the items' arguments added to
// `args`; `ends`: the list ends in this call.
std::string cfmt_write(const std::vector<const xnode *> &items, bool ends,
                       std::vector<std::string> &args);
