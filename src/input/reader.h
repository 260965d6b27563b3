// src/input/reader.h - the card-image reader: source lines into one stream of statement characters.
//
// The reader reads one physical line at a time from the top of the include stack, classifies it,
// cuts away the label, continuation and sequence fields, and hands the statement text on
// character by character. Continuation lines are joined transparently; a statement ends with a
// newline in the stream. Comment lines met on the way wait, in order, in the comment buffer.
#pragma once

#include <string>

// Limits.
constexpr int LINE_BUF_SIZE = 512;             // the line buffer
constexpr int LINE_MAX_CHARS = 511;            // characters of one physical line read at once
constexpr int CARD_WIDTH = 72;                 // statement text ends here; 73 on is the sequence field
constexpr int MAX_PENDING_COMMENTS = 200;      // comments waiting for the next statement
constexpr int MAX_PUSHBACK = 2047;             // pushed-back characters
constexpr long MAX_LINES_PER_FILE = 100000000; // lines of one source file
constexpr int MAX_COMMENT_TEXT = 510;          // read_rest_as_comment / read_rest_as_literal
constexpr int DEFAULT_MAX_CONTINUATIONS = 39;

// Special characters. The markers are written into the line buffer so that the tokenizer and
// the statement classifier know what a special line is.
constexpr char LIT_MARKER = 23;    // rest of the line is C text to pass through (LIT_STMT)
constexpr char PP_MARKER = 24;     // the line is a preprocessor command
constexpr char DEBUG_MARKER = 25;  // a debug line accepted as code
constexpr char PP_CHAR = '#';      // preprocessor lines begin with it
constexpr char LIT_CHAR = '%';     // inserted in front of a line: a literal line
constexpr int END_OF_INPUT = -1;

// Line classes returned by read_line.
enum line_class {
    LC_EOF = -1,       // no more input
    LC_SPECIAL = 0,    // preprocessor or literal line, or the empty line ending an include file
    LC_INITIAL = 1,    // first line of a statement
    LC_CONTINUE = 2,   // continuation line
    LC_COMMENT = 3,    // comment line
};

// Hooks other modules install; may be null.
struct reader_hooks {
    // A source file has ended and its level was popped; `level` is the level it had. The
    // preprocessor checks here for conditionals left open in that file.
    void (*source_ended)(int level) = nullptr;
};
extern reader_hooks reader_hook;

// Start-up: sets up the buffers, settles unset settings and installs the diagnostics hooks.
void init_reader();
// Forgets all reader state (line buffer, push-back, comments); tests and start of a file.
void reset_reader();
// Starts reading the file just pushed on the include stack: reads its first line.
void open_source_reading();
// Reads and classifies the next physical line.
int read_line();

// The statement stream.
int next_raw_char();
void push_char(int c);
void push_text(const char *text);
void end_at_line_end();        // stream ends at the end of the physical line (preprocessor lines)
void end_at_statement_end();   // join continuation lines again and read on

// The current line.
std::string label_text();              // label digits of the current initial line; consumes it
std::string read_rest_as_comment();    // rest of the line, trailing blanks removed
std::string read_rest_as_literal();    // rest of the line with its line end
int current_line_class();              // class of the line being delivered
const char *line_buffer();             // the current line buffer

// The comment buffer.
void set_no_comments(bool on);   // comments are not kept (macro files, -S=y)
bool no_comments();
void keep_comment(const std::string &text);   // append (honours the no-comments switch)
int pending_comments();
std::string take_comment();      // the first pending comment, removed
void drop_comment();             // remove the first pending comment
