// tests/golden_runner.cpp - runs one golden case: korv on FORTRAN files in a scratch directory,
// then compares the exit status, the console text and every file written with the expected ones.
//
// A case is a folder holding `args` (the korv arguments, one line), its input files, and
// `expected/` with `status`, `stdout` and each file korv must write. With KORVA_UPDATE=1 the
// expected files are rewritten from what korv did, for review with git diff. Every C file must
// compile with the reference build (syntax only), except the C of a source with errors, which
// must not.
#include <cstdlib>
#include <iostream>

#include "runner_support.h"

struct golden_case {
    fs::path dir, korv, runtime, work;
    bool update = getenv("KORVA_UPDATE") && *getenv("KORVA_UPDATE") == '1';
    int failures = 0;

    void fail(const std::string &what) {
        std::cerr << "FAIL " << dir.filename().string() << ": " << what << "\n";
        ++failures;
    }

    void check(const std::string &name, const std::string &actual) {
        fs::path want = dir / "expected" / name;
        if (update) return write_file(want, actual);
        if (!fs::exists(want)) return fail("unexpected output " + name);
        std::string expected = read_file(want);
        if (expected != actual)
            fail(name + " differs\n--- expected\n" + expected + "\n--- actual\n" + actual);
    }

    // Copies the case's input files; the kvhome folder gets the product prototype file.
    void prepare() {
        copy_case_files(dir, work, {"args", "expected"});
        make_kvhome(work, runtime);
    }

    // Compiles a C file with the reference build, syntax only.
    bool compiles(const fs::path &cfile) {
        child gcc{.argv = reference_gcc(), .env = {"PATH=/usr/bin:/bin"}, .dir = work,
                  .out_file = work / ".gcc.out"};
        for (const char *w : {"-fsyntax-only", "-w", "-I"}) gcc.argv.push_back(w);
        gcc.argv.push_back(runtime.string());
        gcc.argv.push_back(cfile.string());
        return run(gcc) == 0;
    }

    // A C file of a source with errors ends in an #error line; every other one must compile.
    void check_compiles(const std::set<fs::path> &written) {
        if (!fs::exists(runtime / "kvrt.h")) return;
        for (auto &p : written) {
            if (p.extension() != ".c") continue;
            bool had_errors = read_file(work / p).find("\n#error ") != std::string::npos;
            bool ok = compiles(work / p);
            if (!had_errors && !ok) fail(p.string() + " does not compile:\n" + read_file(work / ".gcc.out"));
            if (had_errors && ok) fail(p.string() + " compiles although the source had errors");
        }
    }

    int go() {
        std::set<fs::path> inputs;
        prepare();
        inputs = files_below(work);
        child k{.argv = {korv.string()}, .env = korv_env(work), .dir = work,
                .out_file = work / ".stdout", .err_file = "/dev/null"};
        for (auto &w : words(read_file(dir / "args"))) k.argv.push_back(w);
        int status = run(k);
        std::string console = read_file(work / ".stdout");
        check("status", std::to_string(status) + "\n");
        check("stdout", console);
        std::set<fs::path> written;
        for (auto &p : files_below(work))
            if (!inputs.count(p) && p.string()[0] != '.') written.insert(p);
        for (auto &p : written) check(p.string(), read_file(work / p));
        if (!update)
            for (auto &p : files_below(dir / "expected"))
                if (p != "status" && p != "stdout" && !written.count(p))
                    fail("expected file not written: " + p.string());
        check_compiles(written);
        return failures ? 1 : 0;
    }
};

int main(int argc, char **argv) {
    if (argc != 4) {
        std::cerr << "usage: golden_runner CASE_DIR KORV RUNTIME_DIR\n";
        return 2;
    }
    golden_case c;
    std::string dir = argv[1];
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    c.dir = fs::absolute(dir);
    c.korv = fs::absolute(argv[2]);
    c.runtime = fs::absolute(argv[3]);
    c.work = make_scratch_dir("korv-golden");
    if (c.work.empty()) return 2;
    int rc = c.go();
    if (rc == 0) fs::remove_all(c.work);
    else std::cerr << "work folder kept: " << c.work << "\n";
    return rc;
}
