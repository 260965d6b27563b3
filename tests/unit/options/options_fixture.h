// tests/unit/options/options_fixture.h - a fresh option table in a scratch directory, with the
// console captured and terminating errors turned into their text.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "support/fixtures.h"
#include "options/options.h"

struct OptionsTest : ::testing::Test {
    scratch_dir scratch{"korva_options"};

    void SetUp() override {
        reset_options();
        diag = diag_state{};
        diag_hook = diag_hooks{};
    }
    void TearDown() override { reset_options(); }

    static void write(const std::string &path, const std::string &text) {
        std::filesystem::path p(path);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream(path) << text;
    }

    // The console text of `f`; a terminating error appends "<status N>".
    static std::string console(const std::function<void()> &f) {
        testing::internal::CaptureStdout();
        std::string end;
        try {
            f();
        } catch (const run_end &e) {
            end = "<status " + std::to_string(e.status) + ">";
        }
        fflush(stdout);
        return testing::internal::GetCapturedStdout() + end;
    }

    static void words(const std::vector<const char *> &ws, word_source src = WS_COMMAND) {
        for (const char *w : ws)
            process_word(w, src);
    }
    static const std::string &value(opt_id o) { return option_table[o].opt_value; }
    static bool given(opt_id o) { return option_table[o].opt_given; }
};
