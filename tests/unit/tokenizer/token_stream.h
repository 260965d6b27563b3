// tests/unit/tokenizer/token_stream.h - feeds FORTRAN text through the reader, preprocessor and
// tokenizer and collects the token stream and the console text, for table-driven tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "options/options.h"
#include "options/settings.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"

struct token_run {
    std::string tokens;    // "class text|class|..." (text left out when empty); abandoned
                           // statements show as "abort", the end of the run as "end=<status>"
    std::string console;   // everything written to standard output
};

struct token_source {
    std::string text;                              // main.f
    std::vector<std::string> options;              // option words, e.g. "-FX=g"
    std::map<std::string, std::string> files;     // further files beside main.f
    bool raw = false;                              // raw mode instead of blank skipping
    bool predefine = true;                         // predefine_macros("main.f") first
};

inline std::string token_scratch_dir() {
    static std::string dir = [] {
        char tmpl[] = "/tmp/korva_tok_XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    return dir;
}

// Resets every stage, sets the options and reads main.f to its end.
inline token_run run_tokens(const token_source &src) {
    namespace fs = std::filesystem;
    std::string dir = token_scratch_dir();
    for (auto &e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    std::ofstream(dir + "/main.f") << src.text;
    for (auto &[name, text] : src.files) {
        fs::create_directories(fs::path(dir + "/" + name).parent_path());
        std::ofstream(dir + "/" + name) << text;
    }
    std::string here = fs::current_path();
    fs::current_path(dir);

    reset_options();
    reset_preprocessor();
    for (const std::string &w : src.options) process_word(w, WS_COMMAND);
    apply_options_and_macros();
    reset_include_stack();
    init_reader();
    reset_tokenizer();
    set_blank_skipping(!src.raw);
    diag = diag_state{};
    diag.frontend_warning_level = opts.warning_level;
    if (src.predefine) predefine_macros("main.f");

    token_run run;
    std::ostringstream out;
    testing::internal::CaptureStdout();
    try {
        push_source("main.f", "");
        open_source_reading();
        char buf[TOKEN_BUF_SIZE];
        for (int n = 0; n < 100000; ++n) {
            int cls;
            try {
                cls = next_token(buf);
            } catch (stmt_abort &) {
                out << "abort|";
                continue;
            }
            out << cls;
            if (*buf) out << ' ' << buf;
            if (cls == TK_EOF) break;
            out << '|';
        }
    } catch (run_end &e) {
        out << "end=" << e.status;
    }
    run.console = testing::internal::GetCapturedStdout();
    run.tokens = out.str();
    close_all_sources();
    fs::current_path(here);
    return run;
}

inline token_run run_tokens(const std::string &text, std::vector<std::string> options = {}) {
    token_source src;
    src.text = text;
    src.options = std::move(options);
    return run_tokens(src);
}
