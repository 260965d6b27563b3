// src/diag/diag.h - every console message: errors, warnings, terminating errors, location blocks.
//
// Messages go to standard output. Errors that abandon work throw to their recovery point:
// stmt_abort to the statement loop, reader_abort to the card reader, pp_abort to the
// preprocessor's command handler. Terminating errors throw run_end, which only main (or a test)
// catches.
#pragma once

#include <string>

#define KORVA_PRINTF(f, a) __attribute__((format(printf, f, a)))

// Recovery points.
struct stmt_abort {};
struct reader_abort {};
struct pp_abort {};
struct run_end {
    int status;     // exit status of the run
    bool cleanup;   // fatal and abort: close sources and flush the output file first
};

// Where the source is being read, filled in by the reader.
struct src_position {
    int level = -1;           // include-stack level
    const char *file = nullptr;
    long line = 0;            // the current line's number (diag subtracts one when prior)
    const char *text = "";    // the current line buffer
    int column = 0;           // scan offset in the line buffer
    bool prior = false;       // nothing of the line consumed and nothing joined: the message
                              // concerns the statement before it (no echo, " (or prior)")
};

// Hooks that later stages install; all may be null.
struct diag_hooks {
    bool (*position)(src_position &pos) = nullptr;  // false: no source open
    void (*skip_line)() = nullptr;                  // error(): skip the rest of the input line
    void (*pp_skip_line)() = nullptr;               // pp_error(): skip the rest of the line
};
extern diag_hooks diag_hook;

struct diag_state {
    int error_count = 0;             // errors of the file being translated
    int error_limit = 500;           // the run aborts when error_count reaches it
    int frontend_warning_level = 2;  // the reader's copy of the warning level
    bool have_last = false;          // last positioned message
    int last_level = 0;
    long last_line = 0;
    int last_column = 0;
};
extern diag_state diag;

// printf into a string of any length.
std::string strf(const char *fmt, ...) KORVA_PRINTF(1, 2);

extern const char *const TERMINATION_NOTE;

// Counting errors.
[[noreturn]] void error(const std::string &msg);
[[noreturn]] void errorf(const char *fmt, ...) KORVA_PRINTF(1, 2);
void error_continue(const std::string &msg);
void errorf_continue(const char *fmt, const char *a, const char *b = "");
[[noreturn]] void reader_error(const std::string &msg);
[[noreturn]] void pp_error(const std::string &msg);

// A refusal that options would lift: the next error is followed by one line naming every
// option the form needs ("NOTE: COMPLEX*16 needs -FX=s and -FX=z"; forms: options_needed).
void note_options_needed(const std::string &form);
[[noreturn]] void error_needing(const std::string &msg, const std::string &form);
// A form taken otherwise than the options named would take it: the warning (level 1) and the
// note naming them ("NOTE: MVBITS needs -FX=m").
void warn1_needing(const std::string &msg, const std::string &form, const std::string &needed);
// A new statement begins: a note armed for the last one and not used is dropped.
void drop_options_note();

// Warnings.
void warn1(const std::string &msg);
void warn1f(const char *fmt, ...) KORVA_PRINTF(1, 2);
void warn2(const std::string &msg);
void warn2f(const char *fmt, ...) KORVA_PRINTF(1, 2);
void reader_warn1(const std::string &msg);
void reader_warn2(const std::string &msg);
void internal_warning(const std::string &msg);
void internal_warningf(const char *fmt, ...) KORVA_PRINTF(1, 2);
void notice_warning(const std::string &msg);

// Terminating errors. fatal, fatal_at and the error-limit abort close the sources and flush the
// output first (run_end::cleanup); the others end the run at once.
[[noreturn]] void fatal(const std::string &msg);
[[noreturn]] void fatal_at(const std::string &msg);
[[noreturn]] void internal_error_at(const std::string &msg);
[[noreturn]] void limit_error_at(const std::string &msg);
[[noreturn]] void memory_error_at(const std::string &what);
[[noreturn]] void memory_error_quoted_at(const std::string &what);
[[noreturn]] void starred_fatal(const std::string &msg);
[[noreturn]] void ini_error(const std::string &msg);
[[noreturn]] void internal_error(const std::string &msg);
// Prototype files: "FILE: %s, LINE #%ld" then the message; the error ends the run.
[[noreturn]] void prototype_error(const std::string &file, long line, const std::string &msg);
void prototype_warning(const std::string &file, long line, const std::string &msg);
[[noreturn]] void limit_error(const std::string &msg);
[[noreturn]] void memory_error(const std::string &what);
[[noreturn]] void memory_error_quoted(const std::string &what);
[[noreturn]] void cannot_create(const std::string &path);
[[noreturn]] void cannot_open(const std::string &path);

// Start of the macro files and of each input file: count from zero, forget the last position.
void diag_reset_file();
