// src/diag/diag.cpp - message forms, the location block, error counting and the error limit.
#include "diag/diag.h"

#include <cstdarg>
#include <cstdio>

#include "options/options.h"
#include "options/settings.h"
#include "output/outbuf.h"

// Hooks filled in by the reader side: `position` supplies the current source position, and
// `skip_line` and `pp_skip_line` drop the rest of a statement or preprocessor line after an error.
// Each hook is checked for null before it is called.
diag_hooks diag_hook;
diag_state diag;

const char *const TERMINATION_NOTE = "\n\n\tError encountered by KORVA - C output terminated\n";

// The first vsnprintf only measures and uses up `ap`, so the copy does the real formatting.
// Writing size+1 lets the NUL go into the string's own terminator slot. A negative count from a
// formatting failure yields an empty string.
static std::string vstrf(const char *fmt, va_list ap) {
    va_list again;
    va_copy(again, ap);
    int n = vsnprintf(nullptr, 0, fmt, ap);
    std::string out(n > 0 ? n : 0, '\0');
    if (n > 0) vsnprintf(out.data(), out.size() + 1, fmt, again);
    va_end(again);
    return out;
}

std::string strf(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vstrf(fmt, ap);
    va_end(ap);
    return s;
}

// Declares `ap` and `msg` in the caller's scope, so it can be used once per variadic function,
// right after that function's last named parameter.
#define FORMAT_ARGS(fmt) \
    va_list ap;          \
    va_start(ap, fmt);   \
    std::string msg = vstrf(fmt, ap); \
    va_end(ap)

static void out(const std::string &s) { fputs(s.c_str(), stdout); }

// The current source position; false when no source is being read.
static bool current_position(src_position &pos) {
    // No hook, a false result, or a null file name all count as having no position.
    return diag_hook.position && diag_hook.position(pos) && pos.file;
}

// "File %s, Line #%ld%s", then the echoed line and a caret under the scan column.
static void location_block(const src_position &pos) {
    out(strf("File %s, Line #%ld%s\n", pos.file, pos.prior ? pos.line - 1 : pos.line,
             pos.prior ? " (or prior)" : ""));
    if (pos.prior) return;
    std::string caret;
    // Tabs are copied so the caret lines up under the same column however the terminal expands
    // them. The loop also stops at the end of the text if the column is past it.
    for (int i = 0; i < pos.column && pos.text[i]; ++i) caret += pos.text[i] == '\t' ? '\t' : ' ';
    out(strf("%s\n%s^\n", pos.text, caret.c_str()));
}

// A position is new unless level, column and line equal the last positioned message's.
static bool take_new_position(const src_position &pos) {
    // A second message at the same level, line and column is appended after a blank instead of
    // opening a new location block.
    if (diag.have_last && diag.last_level == pos.level && diag.last_line == pos.line &&
        diag.last_column == pos.column)
        return false;
    diag.have_last = true;
    diag.last_level = pos.level;
    diag.last_line = pos.line;
    diag.last_column = pos.column;
    return true;
}

// The error and warning forms: a newline first at a new position (then the location block),
// a blank otherwise.
static void positioned(const char *form, const std::string &msg) {
    src_position pos;
    bool have = current_position(pos);
    // With no position every message counts as fresh, so it starts on a new line and has no
    // location block.
    bool fresh = !have || take_new_position(pos);
    out(strf(form, fresh ? '\n' : ' ', msg.c_str()));
    if (have && fresh) location_block(pos);
}

// The caller that catches `run_end` gets status 1 and whether cleanup should run.
[[noreturn]] static void end_run(bool cleanup) { throw run_end{1, cleanup}; }

// Count one error; the count reaching the limit aborts the run.
static void count_error() {
    // The count is raised before the test. With a limit of 10, the tenth error prints "Over 9
    // errors" and ends the run.
    if (++diag.error_count >= diag.error_limit) {
        out(strf("*Over %d errors have been encountered - aborting*\n", diag.error_count - 1));
        end_run(true);
    }
}

// The termination note ends the routine body's C text, and nothing more is kept of it.
static void terminate_output() {
    // With no `Hold` buffer there is no routine text to cut off.
    if (!Hold) return;
    ob_puts(TERMINATION_NOTE, Hold);
    ob_set_enabled(Hold, false);
}

// The note armed for the next error, "" when none.
static std::string pending_note;

void note_options_needed(const std::string &form) {
    std::string needed = options_needed(form);
    // The note is only armed when `options_needed` returns something, and it replaces any note
    // armed earlier. It is printed once, after the next counted error.
    if (!needed.empty()) pending_note = "NOTE: " + form + " needs " + needed + "\n";
}

void drop_options_note() { pending_note.clear(); }

void warn1_needing(const std::string &msg, const std::string &form, const std::string &needed) {
    // Uses the same gate as `warn1`, so the note never appears without its warning.
    if (opts.warning_level <= 0) return;
    warn1(msg);
    out("NOTE: " + form + " needs " + needed + "\n");
}

static void counted_error(const std::string &msg) {
    // The order is message, then armed note, then count. If the count aborts the run, its message
    // comes after the note.
    positioned("%cERROR: %s\n", msg);
    out(pending_note);
    pending_note.clear();
    count_error();
}

void error_continue(const std::string &msg) {
    counted_error(msg);
    terminate_output();
}

void errorf_continue(const char *fmt, const char *a, const char *b) {
    error_continue(strf(fmt, a, b));
}

// After being counted, the statement's output is cut off, its rest is skipped, and `stmt_abort`
// unwinds to whoever catches it.
void error(const std::string &msg) {
    error_continue(msg);
    if (diag_hook.skip_line) diag_hook.skip_line();
    throw stmt_abort{};
}

void error_needing(const std::string &msg, const std::string &form) {
    note_options_needed(form);
    error(msg);
}

void errorf(const char *fmt, ...) {
    FORMAT_ARGS(fmt);
    error(msg);
}

// Unlike `error`, this leaves the C output enabled.
void reader_error(const std::string &msg) {
    counted_error(msg);
    throw reader_abort{};
}

void pp_error(const std::string &msg) {
    counted_error(msg);
    if (diag_hook.pp_skip_line) diag_hook.pp_skip_line();
    throw pp_abort{};
}

static void warning_at_level(int level, int needed, const std::string &msg) {
    // `warn1` needs level 1 or more, and `warn2` needs level 2 or more.
    if (level > needed) positioned("%cWARNING: %s\n", msg);
}

void warn1(const std::string &msg) { warning_at_level(opts.warning_level, 0, msg); }
void warn2(const std::string &msg) { warning_at_level(opts.warning_level, 1, msg); }
void reader_warn1(const std::string &msg) { warning_at_level(diag.frontend_warning_level, 0, msg); }
void reader_warn2(const std::string &msg) { warning_at_level(diag.frontend_warning_level, 1, msg); }

void warn1f(const char *fmt, ...) {
    FORMAT_ARGS(fmt);
    warn1(msg);
}

void warn2f(const char *fmt, ...) {
    FORMAT_ARGS(fmt);
    warn2(msg);
}

void internal_warning(const std::string &msg) {
    src_position pos;
    bool have = current_position(pos);
    // With no position the file is printed empty and the line as 0.
    out(strf("<iWARNING:Call Velmora> %s,%ld: %s\n", have ? pos.file : "", have ? pos.line : 0L,
             msg.c_str()));
}

void internal_warningf(const char *fmt, ...) {
    FORMAT_ARGS(fmt);
    internal_warning(msg);
}

void notice_warning(const std::string &msg) { out("\nWARNING: " + msg + "\n"); }

// Terminating forms.
static void located() {
    src_position pos;
    if (current_position(pos)) location_block(pos);
}

void fatal(const std::string &msg) {
    out(" FATAL ERROR: " + msg + "\n");
    // `fatal` asks for cleanup, while the starred, INI, prototype, internal, limit and memory
    // forms end the run without it.
    end_run(true);
}

void fatal_at(const std::string &msg) {
    located();
    fatal(msg);
}

void starred_fatal(const std::string &msg) {
    out(" *FATAL* ERROR: " + msg + "\n");
    end_run(false);
}

void ini_error(const std::string &msg) {
    out("\nINI ERROR: " + msg + "\n");
    end_run(false);
}

// Prototype files: their own location line, then the message.
void prototype_error(const std::string &file, long line, const std::string &msg) {
    out(strf("FILE: %s, LINE #%ld\n", file.c_str(), line));
    out("PROTOTYPE ERROR: " + msg + "\n");
    end_run(false);
}

void prototype_warning(const std::string &file, long line, const std::string &msg) {
    out(strf("FILE: %s, LINE #%ld\n", file.c_str(), line));
    out("PROTOTYPE WARNING: " + msg + "\n");
}

void internal_error(const std::string &msg) {
    out(" INTERNAL ERROR: " + msg + "\n");
    end_run(false);
}

void limit_error(const std::string &msg) {
    out(" LIMIT ERROR: " + msg + "\n");
    end_run(false);
}

void memory_error(const std::string &what) {
    out(" MEM ERROR: out of memory saving " + what + "\n");
    end_run(false);
}

void memory_error_quoted(const std::string &what) {
    out(" MEM ERROR: out of memory saving \"" + what + "\"\n");
    end_run(false);
}

void internal_error_at(const std::string &msg) {
    located();
    internal_error(msg);
}

void limit_error_at(const std::string &msg) {
    located();
    limit_error(msg);
}

void memory_error_at(const std::string &what) {
    located();
    memory_error(what);
}

void memory_error_quoted_at(const std::string &what) {
    located();
    memory_error_quoted(what);
}

void cannot_create(const std::string &path) { fatal("Can't create file -- " + path); }
void cannot_open(const std::string &path) { fatal("Can't open file -- " + path); }

// The error limit is kept across files. Clearing `have_last` makes the next file's first
// positioned message fresh.
void diag_reset_file() {
    diag.error_count = 0;
    diag.have_last = false;
    pending_note.clear();
}
