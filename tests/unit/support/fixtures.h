// tests/unit/support/fixtures.h - what the unit tests that read FORTRAN text share: a scratch
// folder to work in, the front end put back to its start, and switching option letters on.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "options/settings.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"

// A fresh folder under /tmp that is the current directory while the object lives.
class scratch_dir {
  public:
    explicit scratch_dir(const char *tag) : old_(std::filesystem::current_path()) {
        std::string pattern = std::string("/tmp/") + tag + "_XXXXXX";
        dir_ = mkdtemp(pattern.data());
        std::filesystem::current_path(dir_);
    }
    ~scratch_dir() {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    scratch_dir(const scratch_dir &) = delete;
    scratch_dir &operator=(const scratch_dir &) = delete;

  private:
    std::filesystem::path old_, dir_;
};

// No source open, an empty preprocessor (with the predefined macros of `primary`, the
// reserved-word renaming among them, when one is named), and a fresh reader and tokenizer.
inline void open_front_end(const char *primary = nullptr) {
    reset_include_stack();
    reset_preprocessor();
    if (primary) predefine_macros(primary);
    init_reader();
    reset_tokenizer();
}

// After a test: every source closed and the stages emptied.
inline void close_front_end() {
    reset_include_stack();
    reset_reader();
    reset_tokenizer();
    reset_preprocessor();
}

// Switches option letters on and marks the option given, as -NAME=letters would: on(OPT_FX, "9m").
inline void on(opt_id o, const char *letters) {
    for (const char *p = letters; *p; ++p) opts.letters[o].set(static_cast<unsigned char>(*p));
    opts.given[o] = true;
}
