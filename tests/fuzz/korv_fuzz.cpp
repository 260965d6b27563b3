// tests/fuzz/korv_fuzz.cpp - libFuzzer target for the whole translator: one input is one FORTRAN
// source file, translated in-process from the reader to the C file under one of several option
// sets chosen by its first byte. Errors in the source are expected outcomes; crashes, sanitizer
// reports and hangs are not, nor is a C comment in a written .c or .h file that ends, opens or
// goes on elsewhere than where korv closed it. Seeds: the golden and run-test sources
// (tests/fuzz/README.md).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/c_comments.h"

#include "diag/diag.h"
#include "driver/driver.h"
#include "expr/intrinsic.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "options/options.h"
#include "pp/macro.h"
#include "stmt/classify.h"
#include "stmt/include_names.h"
#include "stmt/prototypes.h"
#include "stmt/routine.h"
#include "storage/common.h"

// Option sets a first byte chooses (its value modulo their number).
static const std::vector<std::vector<const char *>> option_sets = {
    {},
    {"-FX=m"},
    {"-FX=msznbqe", "-FXV=r"},
    {"-FX=9m", "-CT=a"},
    {"-FOR=vax", "-FXV=rAf%"},
    {"-FX=mk", "-DO=cr", "-OP=aimv", "-S=b1d"},
    {"-FOR=har"},
    {"-FX=t", "-IO=C", "-STR=7h"},
};

// A private folder for the source and the C file, made once.
static const std::string &folder() {
    static std::string dir = [] {
        char pattern[] = "/tmp/korv_fuzz.XXXXXX";
        if (!mkdtemp(pattern)) abort();
        return std::string(pattern);
    }();
    return dir;
}

// What a run leaves behind that the next one must not see: the run-wide tables (COMMON blocks,
// intrinsics, prototypes, units) and the state of the reader and the preprocessor.
static void forget_run() {
    for (comblk &b : comtbl) {
        free(b.label);
        b = comblk{};
    }
    intr_clear();
    runu = run_units{};
    reset_options();
    reset_preprocessor();
    reset_prototypes();
    reset_include_slots();
    reset_include_stack();
    reset_reader();
    reset_tokenizer();
    reset_classifier();
}

// Every C file written by the run has its comments closed where korv closed them; the files are
// removed for the next run.
static void check_comments() {
    for (const auto &e : std::filesystem::directory_iterator(folder())) {
        std::string ext = e.path().extension().string();
        if (ext != ".c" && ext != ".h") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string fault = split_c_comments(text.str()).fault;
        if (!fault.empty()) {
            fprintf(stderr, "%s: %s\n", e.path().c_str(), fault.c_str());
            abort();
        }
        std::filesystem::remove(e.path());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1 || size > 20000) return 0;
    static FILE *quiet = freopen("/dev/null", "w", stdout); // messages are expected
    (void)quiet;
    std::string source = folder() + "/f.f";
    FILE *f = fopen(source.c_str(), "wb");
    if (!f) abort();
    fwrite(data + 1, 1, size - 1, f);
    fclose(f);

    std::string out = "-out=" + folder() + "/";
    std::vector<std::string> args = {"korv", source};
    for (const char *o : option_sets[data[0] % option_sets.size()]) args.push_back(o);
    args.push_back(out);
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("KVHOME", folder().c_str(), 1);
    forget_run();
    korv_main((int)args.size(), argv.data());
    forget_run();
    check_comments();
    return 0;
}
