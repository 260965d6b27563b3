// src/input/reader.h - the card-image reader: source lines into one stream of statement characters.
//
// The reader reads one physical line at a time from the top of the include stack, classifies it,
// cuts away the label, continuation and sequence fields, and hands the statement text on
// character by character. Continuation lines are joined transparently; a statement ends with a
// newline in the stream. Comment lines met on the way wait, in order, in the comment buffer.
// The next statement's first line is read before the newline that ends a statement is delivered.
#pragma once

#include <string>

// Limits.
constexpr int LINE_BUF_SIZE = 512;        // the line buffer
constexpr int LINE_MAX_CHARS = 511;       // characters of one physical line read at once
constexpr int CARD_WIDTH = 72;            // statement text ends here; 73 on is the sequence field
constexpr int LABEL_FIELD = 5;            // columns 1-5; column 6 is the continuation column
// Pushed-back characters: room for a whole statement of 1025 lines, each token pushed back
// with blanks around it, so that reading a statement ahead (the classifier's assignment test)
// never fails on a legal statement.
constexpr int MAX_PUSHBACK = 1 << 21;
constexpr long MAX_LINES_PER_FILE = 100000000; // lines of one source file
constexpr int DEFAULT_MAX_CONTINUATIONS = 39;

// Special characters. The markers are written into the line buffer so that the tokenizer and
// the statement classifier know what a special line is.
constexpr char LIT_MARKER = 23;      // rest of the line is C text to pass through (LIT_STMT)
constexpr char PP_MARKER = 24;       // the line is a preprocessor command
constexpr char DEBUG_MARKER = 25;    // a debug line accepted as code
constexpr char PP_CHAR = '#';        // preprocessor lines begin with it
constexpr char LIT_CHAR = '%';       // inserted in front of a line: a literal line
constexpr char DIRECTIVE_CHAR = '$'; // column 1 meta commands, with -FX=$
constexpr int END_OF_INPUT = -1;

// Line classes returned by read_line.
enum line_class {
    LC_EOF = -1,     // no more input
    LC_SPECIAL = 0,  // preprocessor or literal line, or the empty line ending an include file
    LC_INITIAL = 1,  // first line of a statement
    LC_CONTINUE = 2, // continuation line
    LC_COMMENT = 3,  // comment line
};

// The current line. Others may read it; only the reader's own files write it.
struct card_line {
    char text[LINE_BUF_SIZE + 1]; // NUL-terminated; a spare byte for one inserted character
    int len = 0;                  // characters in text
    int scan = 0;          // next statement character to deliver (the caret column of messages)
    int text_start = 0;    // where the statement text begins
    int mark = -1;         // the continuation character, or -1 (caret of continuation messages)
    int cls = LC_EOF;      // class of this line
    int prev_cls = LC_EOF; // class of the line before it
    bool tab_form = false; // a tab ended the label field
    bool assembler_block = false; // Harris: between :ASSEM and :END
};
extern card_line card;

// Hooks other modules install; may be null.
struct reader_hooks {
    // A source file has ended and its level was popped; `level` is the level it had. The
    // preprocessor checks here for conditionals left open in that file.
    void (*source_ended)(int level) = nullptr;
};
extern reader_hooks reader_hook;

// Start-up: settles unset settings and installs the diagnostics hooks (position, skip_line,
// and pp_skip_line unless the preprocessor has installed its own).
void init_reader();
// Forgets all reader state (line, push-back, comments, label); tests and start of a run.
void reset_reader();
// Starts reading the file just pushed on the include stack: reads its first line.
void open_source_reading();
// Reads and classifies the next physical line; a reader error in it is recovered from here.
int read_line();

// The statement stream.
int next_raw_char();
void push_char(int c);
void push_text(const char *text);
void end_at_line_end();      // stream ends at the end of the physical line (preprocessor lines)
void end_at_statement_end(); // join continuation lines again and read on
// Recovery from a reader error: reads over the rest of the statement's lines and pushes back a
// newline so that the statement ends there.
void abandon_statement();
// Drops the rest of the current input line (and what was pushed back after its end). The line
// is read over token by token, so that a character constant or Hollerith running on into a
// continuation line is read whole and the continuation line is not misread.
void skip_rest_of_line();
// The column of the current line where the statement stream goes on, for a look at the text
// before it is tokenized (a character peeked from the line and pushed back counts as unread);
// -1 when other pushed-back characters are pending or the line holds no statement text.
int unread_line_column();
// Overwrites the current line's text from column `from` on with `text`, which must fit; the
// stream goes on from `from` (what was pushed back from the line is read again from it).
void respell_line(int from, const std::string &text);
// Takes the current line's text from column `from` on out of the stream (what was pushed back is
// dropped), appending it to `taken`, and reads on: true when a continuation line was joined (its
// text is next, from the scan column); false when the statement ended there (its end is pushed
// back; the line read is the next statement's).
bool take_line_and_read_on(int from, std::string &taken);

// The current line.
std::string label_text();           // label digits of the current statement; consumes it
std::string read_rest_as_comment(); // rest of the line, trailing blanks removed
std::string read_rest_as_literal(); // rest of the line with its line end
int max_continuations();            // from the settings, 39 when not positive

// The comment buffer.
void set_no_comments(bool on); // comments are not kept (macro files; also -S=y)
bool no_comments();
void keep_comment(const std::string &text); // append (honours the no-comments switch)
int pending_comments();
std::string take_comment(); // the first pending comment, removed
const char *peek_comment(); // the first pending comment, kept; null when none
// The path of the file the first pending comment was read from, its include-stack level in
// `level`; null when none is pending.
const char *peek_comment_origin(int *level);
void drop_comment();        // remove the first pending comment
void clear_comments();

// Reader internals shared by its own files.
int classify_line();                        // line_classify.cpp: steps after the directive check
int classify_sequenced_line();              // line_sequenced.cpp: CDC5 sequence mode
int vendor_line_form();                     // line_vendor.cpp: column-1 forms; -1 when none applies
void insert_front(char c);                  // put c in front of the line, never past the buffer
int special_line_at(int pos);               // class 0, the stream starts at pos
int comment_line();                         // keeps the whole line; class 3
int empty_comment_line();                   // keeps an empty comment; class 3
bool is_cdc_conditional(const char *p);     // blanks, then IF, ELSE or ENDIF (CDC5 C$ lines)
void set_statement_label(int from, int to); // label digits in text[from, to)
char inline_comment_char();
