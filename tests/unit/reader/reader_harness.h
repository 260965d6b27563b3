// tests/unit/reader/reader_harness.h - runs the reader over FORTRAN text written to a scratch
// folder and records the statement stream, the comments and the console text.
#pragma once

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/include_stack.h"
#include "input/reader.h"

struct reader_run {
    std::string stream;                // one line per statement: "label:text", blanks trimmed
    std::vector<std::string> comments; // the comment buffer, taken at every statement end
    std::string console;               // everything written to standard output
};

// Writes `text` into `name` in the current (scratch) folder.
inline void write_file(const std::string &name, const std::string &text) {
    std::ofstream(name, std::ios::binary) << text;
}

// Shows a character of the stream: markers and control characters as <n>.
inline std::string shown(int c) {
    if (c >= 32 && c < 127) return std::string(1, (char)c);
    return "<" + std::to_string(c) + ">";
}

// The preprocessor's way of reading a command line: up to the line end only; `include name`
// pushes the file as the preprocessor does.
inline std::string read_command_line() {
    end_at_line_end();
    std::string line;
    for (int c; (c = next_raw_char()) != '\n' && c != END_OF_INPUT;)
        line += (char)c;
    if (line.rfind("include ", 0) == 0) {
        push_source(line.substr(8), "");
        open_source_reading();
    }
    end_at_statement_end();
    return shown(PP_MARKER) + line;
}

inline void trim_right(std::string &s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
}

// Reads every statement of the file `name` (already written).
inline reader_run read_file(const std::string &name) {
    reader_run run;
    testing::internal::CaptureStdout();
    try {
        push_source(name, "");
        open_source_reading();
        std::string stmt;
        bool at_start = true;
        for (int guard = 0; guard < 50000000; ++guard) {
            if (at_start) {
                std::string label = label_text();
                stmt = label.empty() ? "" : label + ":";
                at_start = false;
            }
            int c = next_raw_char();
            if (c == END_OF_INPUT) break;
            if (c == PP_MARKER && stmt.empty()) {
                run.stream += read_command_line() + "\n";
                at_start = true;
                continue;
            }
            if (c != '\n') {
                stmt += shown(c);
                continue;
            }
            trim_right(stmt);
            run.stream += stmt + "\n";
            while (pending_comments() > 0)
                run.comments.push_back(take_comment());
            at_start = true;
        }
    } catch (run_end &) {
        run.stream += "<run ended>";
    }
    while (pending_comments() > 0)
        run.comments.push_back(take_comment());
    run.console = testing::internal::GetCapturedStdout();
    return run;
}

inline reader_run read_text(const std::string &text) {
    write_file("t.f", text);
    return read_file("t.f");
}

// Every test starts in an empty scratch folder with default settings and a fresh reader.
class ReaderTest : public testing::Test {
  protected:
    void SetUp() override {
        opts = settings{};
        diag = diag_state{};
        reset_include_stack();
        set_no_comments(false);
        init_reader();
    }
    void TearDown() override {
        reset_include_stack();
        reset_reader();
    }
    scratch_dir scratch{"korva_reader"};
};


// One row of a table: options, FORTRAN text, and what the reader must make of it.
struct line_case {
    const char *name;
    void (*setup)();
    std::string source;
    std::string stream;                // statements as read_file shows them
    std::vector<std::string> comments; // the comment buffer in order
    const char *console;               // a text the console must contain ("" = must be empty)
};

inline void PrintTo(const line_case &c, std::ostream *os) { *os << c.name; }

inline void none() {}

inline std::string blanks(int n) { return std::string(n, ' '); }

// A card: `text` padded to column 72, then the sequence field.
inline std::string punched(const std::string &text, const std::string &sequence) {
    return text + blanks(CARD_WIDTH - (int)text.size()) + sequence + "\n";
}

inline void check_case(const line_case &c) {
    c.setup();
    reader_run run = read_text(c.source);
    EXPECT_EQ(run.stream, c.stream);
    EXPECT_EQ(run.comments, c.comments);
    if (*c.console)
        EXPECT_NE(run.console.find(c.console), std::string::npos) << run.console;
    else
        EXPECT_EQ(run.console, "");
}
