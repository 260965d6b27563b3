// src/input/reader.cpp - the card-image reader: physical lines, the statement stream, push-back,
// recovery from reader errors, and the source position that messages show.
//
// Lines are read one at a time, so memory does not grow with the length of a file. The line
// after a statement is read before the newline that ends the statement is delivered.
#include "input/reader.h"

#include <cstdio>
#include <cctype>
#include <cstring>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/include_stack.h"
#include "input/token_internal.h"

card_line card;
reader_hooks reader_hook;

static int pushback[MAX_PUSHBACK]; // pushed-back characters; the last pushed is on top
static int npushed = 0;
static int continuations = 0; // continuation lines joined to the current statement
static bool stop_at_line_end = false;
static bool line_is_next_statement = false; // the current line follows a delivered statement end
static bool reading_long_line = false;      // the current physical line is longer than the buffer
static std::string statement_label;         // label of the statement being read, until consumed

int max_continuations() {
    return opts.max_continuations > 0 ? opts.max_continuations : DEFAULT_MAX_CONTINUATIONS;
}

char inline_comment_char() { return opts.comment_char ? opts.comment_char : '!'; }

static void empty_line(int cls) {
    card.len = card.scan = card.text_start = 0;
    card.text[0] = 0;
    card.mark = -1;
    card.cls = cls;
}

// One physical line of at most LINE_MAX_CHARS characters into the line buffer; false at end of
// file. The newline (and a carriage return before it) is dropped; a NUL byte becomes a blank
// (`nul_at` is its column). A longer line is read in pieces: `split` says the line goes on.
static bool read_physical(FILE *f, int &nul_at, bool &split) {
    int n = 0, c = 0;
    nul_at = -1;
    split = false;
    while (n < LINE_MAX_CHARS && (c = getc(f)) != EOF && c != '\n') {
        if (c == 0) {
            if (nul_at < 0) nul_at = n;
            c = ' ';
        }
        card.text[n++] = (char)c;
    }
    if (n == 0 && c == EOF) return false;
    if (n == LINE_MAX_CHARS && c != '\n') {
        int next = getc(f);
        if (next != '\n' && next != EOF) {
            ungetc(next, f);
            split = true;
        }
    }
    if (!split && n > 0 && card.text[n - 1] == '\r') --n;
    card.text[n] = 0;
    card.len = n;
    return true;
}

// Messages about the raw line just read: the caret goes under `column`.
static void warn_at_column(int column, const char *msg) {
    card.scan = column;
    reader_warn1(msg);
}

// The end of the top file: an empty special line, and the including file reads on.
static int end_of_source() {
    int level = source_depth();
    pop_source();
    empty_line(LC_SPECIAL);
    reading_long_line = false;
    if (reader_hook.source_ended) reader_hook.source_ended(level);
    return LC_SPECIAL;
}

// Reads and classifies the next line; reader errors propagate as reader_abort.
static int read_and_classify() {
    card.prev_cls = card.cls;
    include_level *src = top_source();
    if (!src || !src->inc_file) {
        empty_line(LC_EOF);
        return LC_EOF;
    }
    int nul_at;
    bool split;
    bool piece = reading_long_line;
    if (!read_physical(src->inc_file, nul_at, split)) return end_of_source();
    reading_long_line = split;
    card.text_start = -1; // messages while classifying echo the line
    card.scan = 0;
    card.mark = -1;
    if (!piece && ++src->inc_line > MAX_LINES_PER_FILE) limit_error_at("too many lines");
    if (split && !piece)
        warn_at_column(LINE_MAX_CHARS,
                       "line longer than 511 characters: the rest is read as the next line");
    if (nul_at >= 0) warn_at_column(nul_at, "NUL character in source line read as a blank");
    card.scan = 0;
    if (!is_comment_directive(card.text) && reader_mode.literal) {
        insert_front(LIT_MARKER);
        card.cls = special_line_at(0);
    } else {
        card.cls = classify_line();
    }
    return card.cls;
}

void abandon_statement() {
    for (;;) {
        int cls;
        try {
            cls = read_and_classify();
        } catch (reader_abort &) {
            continue;
        }
        if (cls == LC_CONTINUE) continue;
        if (cls != LC_COMMENT) break;
    }
    continuations = 0;
    line_is_next_statement = true;
    push_char('\n');
}

int read_line() {
    try {
        return read_and_classify();
    } catch (reader_abort &) {
        abandon_statement();
        return card.cls;
    }
}

// A new bottom file takes nothing over from the file before it.
static void forget_previous_file() {
    npushed = 0;
    stop_at_line_end = false;
    statement_label.clear();
    clear_comments();
    card.assembler_block = false;
}

void open_source_reading() {
    if (source_depth() == 0) forget_previous_file();
    empty_line(LC_SPECIAL);
    continuations = 0;
    reading_long_line = false;
    line_is_next_statement = true;
    try {
        if (read_and_classify() == LC_CONTINUE) {
            card.scan = card.mark;
            reader_error("bad 1ST line");
        }
    } catch (reader_abort &) {
        abandon_statement();
    }
}

// At the end of the current line's text: reads on over comment lines. True when a continuation line was joined; otherwise the statement ends
// and the line read is the first line of the next one.
static bool read_on() {
    int stmt_cls = card.cls;
    int cls;
    do
        cls = read_and_classify();
    while (cls == LC_COMMENT);
    if (cls != LC_CONTINUE) {
        continuations = 0;
        line_is_next_statement = true;
        return false;
    }
    if (stmt_cls != LC_INITIAL && stmt_cls != LC_CONTINUE) {
        card.scan = card.mark;
        reader_error("invalid line continuation");
    }
    if (++continuations > max_continuations()) {
        card.scan = card.mark;
        limit_error_at("too many line continuations");
    }
    return true;
}

int next_raw_char() {
    for (;;) {
        if (npushed > 0) return pushback[--npushed];
        if (card.scan < card.len) {
            line_is_next_statement = false;
            return (unsigned char)card.text[card.scan++];
        }
        if (card.cls == LC_EOF) return END_OF_INPUT;
        if (stop_at_line_end) return '\n';
        try {
            if (!read_on()) return '\n';
        } catch (reader_abort &) {
            abandon_statement();
        }
    }
}

void push_char(int c) {
    if (npushed >= MAX_PUSHBACK) fatal("too many chars pushed back");
    pushback[npushed++] = c;
}

void push_text(const char *text) {
    for (size_t i = strlen(text); i > 0; --i)
        push_char((unsigned char)text[i - 1]);
}

void end_at_line_end() { stop_at_line_end = true; }

void end_at_statement_end() {
    stop_at_line_end = false;
    if (npushed > 0 || card.scan < card.len || card.cls == LC_EOF) return;
    try {
        read_on();
    } catch (reader_abort &) {
        abandon_statement();
    }
}

void skip_rest_of_line() {
    for (int i = npushed - 1; i >= 0; --i) {
        if (pushback[i] == '\n' || pushback[i] == END_OF_INPUT) {
            npushed = i + 1;
            return;
        }
    }
    npushed = 0;
    int line = continuations;
    while (!line_is_next_statement && continuations == line && (npushed > 0 || card.scan < card.len))
        if (!skip_token_text()) return;
}

// The column where the pushed-back characters begin when, blanks aside, they are the line's
// text just before the scan column (a character or token read ahead and given back); -1 if not.
static int pushed_from_line() {
    int col = card.scan;
    for (int i = 0; i < npushed; ++i) {
        int c = pushback[i];
        if (c == ' ' || c == '\t') continue;
        while (col > card.text_start && (card.text[col - 1] == ' ' || card.text[col - 1] == '\t'))
            --col;
        if (col <= card.text_start || tolower(card.text[col - 1]) != tolower(c)) return -1;
        --col;
    }
    return col;
}

int unread_line_column() {
    if (stop_at_line_end || (card.cls != LC_INITIAL && card.cls != LC_CONTINUE)) return -1;
    return npushed == 0 ? card.scan : pushed_from_line();
}

void respell_line(int from, const std::string &text) {
    if (from < 0 || from + (int)text.size() > card.len) return;
    memcpy(card.text + from, text.data(), text.size());
    npushed = 0;
    card.scan = from;
}

bool take_line_and_read_on(int from, std::string &taken) {
    if (from < card.len) taken.append(card.text + from, card.len - from);
    npushed = 0;
    card.scan = card.len;
    try {
        if (read_on()) return true;
    } catch (reader_abort &) {
        abandon_statement(); // the statement's end is pushed back
        return false;
    }
    push_char('\n');
    return false;
}

void set_statement_label(int from, int to) {
    statement_label.clear();
    for (int i = from; i < to && i < card.len; ++i)
        if (card.text[i] >= '0' && card.text[i] <= '9') statement_label += card.text[i];
}

std::string label_text() {
    std::string label = std::move(statement_label);
    statement_label.clear();
    return label;
}

// The rest of the current line: pushed-back characters first, up to a statement end pushed
// back; then the line buffer from the scan position, unless the statement has already ended.
static std::string rest_of_line() {
    std::string rest;
    while (npushed > 0) {
        int c = pushback[npushed - 1];
        if (c == '\n' || c == END_OF_INPUT) return rest;
        --npushed;
        rest += (char)c;
    }
    if (!line_is_next_statement) {
        rest.append(card.text + card.scan, card.len - card.scan);
        card.scan = card.len;
    }
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
        rest.pop_back();
    return rest;
}

std::string read_rest_as_comment() { return rest_of_line(); }

std::string read_rest_as_literal() { return rest_of_line() + "\n"; }

// The position messages show: the top source, its line, the line buffer and the scan column.
// Before anything of the line is consumed the message concerns the statement before it.
// The line as messages echo it: the markers written into the line buffer are shown as the
// characters they stand for, and no other control character reaches the console.
static const char *echo_text() {
    static char echo[LINE_BUF_SIZE + 1];
    int i = 0;
    for (; card.text[i] && i < LINE_BUF_SIZE; ++i) {
        unsigned char c = card.text[i];
        echo[i] = c == PP_MARKER ? PP_CHAR : c == LIT_MARKER ? LIT_CHAR : c < ' ' && c != '\t' ? '?' : c;
    }
    echo[i] = 0;
    return echo;
}

static bool reader_position(src_position &pos) {
    pos.file = current_file_name();
    pos.line = current_line();
    if (!pos.file) {
        pos.file = ended_file_name();
        pos.line = ended_file_lines() + 1;
        if (!pos.file) return false;
    }
    pos.level = source_depth();
    pos.text = echo_text();
    pos.column = card.scan < 0 ? 0 : card.scan > card.len ? card.len : card.scan;
    pos.prior = card.scan == card.text_start && continuations == 0;
    return true;
}

void reset_reader() {
    card = card_line{};
    card.text[0] = 0;
    npushed = 0;
    continuations = 0;
    stop_at_line_end = false;
    line_is_next_statement = false;
    reading_long_line = false;
    statement_label.clear();
    clear_comments();
}

void init_reader() {
    if (opts.max_continuations <= 0) opts.max_continuations = DEFAULT_MAX_CONTINUATIONS;
    if (!opts.comment_char) opts.comment_char = '!';
    diag.frontend_warning_level = 2;
    diag_hook.position = reader_position;
    diag_hook.skip_line = skip_rest_of_line;
    if (!diag_hook.pp_skip_line) diag_hook.pp_skip_line = skip_rest_of_line;
    reset_reader();
}
