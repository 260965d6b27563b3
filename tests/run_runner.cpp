// tests/run_runner.cpp - runs one run test: a FORTRAN program translated by korv, compiled for a
// target with that target's run-time library, run, and its standard output compared.
//
// Targets: "native" (korv -C=6, the host's gcc) and "m32" (the 32-bit reference build, run under
// qemu-i386 when the kernel refuses it). Words after the target are further korv options, given
// before the case's own; every leg compares with the same expected output.
//
// A case is a folder holding `prog.f`, optionally further FORTRAN files (`*.f`, translated in
// the same run after prog.f, so that run-wide checks such as COMMON sizes span them), `args`
// (korv options, one line) and `main.c` (a C main program calling the translated routines, for
// cases whose program cannot be written in FORTRAN yet), `expected` (the standard output) and
// optionally `status` (the exit status when it is not 0). Every C file korv writes (projextd.c
// included) is built into the program. A case holding a file named `prototypes` is run twice:
// translated plainly, then again after a -PRO run has written the project prototype header that
// the second translation reads; both programs must print the expected output. A case holding
// `expected_stderr` has its standard error compared too. Options after the runner's four
// arguments are added to every korv run of the case (a leg of the suite: -FAITHFUL). Expected
// output is recorded from gfortran by tools/record_run_tests.sh, or by hand for cases with a
// main.c; this runner only compares.
//
// With the target `cleanc` the case is translated for the native target with -CT=c added, and
// every C file korv writes must compile without a warning under gcc -Wall -Wextra and clang
// -Wall, with every routine declared and defined with a prototype, in C17 and C23 mode; nothing
// is run.
#include <iostream>
#include <set>

#include "runner_support.h"

struct run_case {
    fs::path dir, korv, runtime, libkvrt, work;
    std::string target;
    std::vector<std::string> korv_options;  // the leg's, before the case's args

    int fail(const std::string &what, const fs::path &log = {}) {
        std::cerr << "FAIL " << dir.filename().string() << ": " << what << "\n";
        if (!log.empty()) std::cerr << read_file(log);
        return 1;
    }

    // korv on the case's files with its args; `extra` (-PRO) after them.
    bool translate(const char *extra = nullptr) {
        child k{.argv = {korv.string()}, .env = korv_env(work), .dir = work,
                .out_file = work / ".korv.out"};
        k.argv.insert(k.argv.end(), korv_options.begin(), korv_options.end());
        if (fs::exists(dir / "args"))
            for (auto &w : words(read_file(dir / "args"))) k.argv.push_back(w);
        for (const std::string &f : fortran_files()) k.argv.push_back(f);
        if (extra) k.argv.push_back(extra);
        return run(k) == 0;
    }

    // prog.f first, then the case's other FORTRAN files in name order.
    std::vector<std::string> fortran_files() {
        std::vector<std::string> files = {"prog.f"};
        for (const fs::path &p : files_below(dir))
            if (p.extension() == ".f" && p != "prog.f" && !p.has_parent_path()) files.push_back(p.string());
        return files;
    }

    bool build() {
        child gcc{.argv = target_gcc(target), .env = {"PATH=/usr/bin:/bin"}, .dir = work,
                  .out_file = work / ".gcc.out"};
        std::vector<std::string> &a = gcc.argv;
        a.insert(a.end(), {"-w", "-I", runtime.string()});
        for (const fs::path &p : files_below(work))
            if (p.extension() == ".c" && !p.has_parent_path()) a.push_back(p.string());
        a.insert(a.end(), {libkvrt.string(), "-lm", "-o", "prog"});
        return run(gcc) == 0;
    }

    // Kinds clean C avoids that -Wall -Wextra do not turn on: every routine declared and defined
    // with a prototype.
    static constexpr const char *beyond_wall[] = {"strict-prototypes", "old-style-definition"};

    bool compiles_clean(const std::vector<std::string> &compiler, const fs::path &c_file) {
        child cc{.argv = compiler, .env = {"PATH=/usr/bin:/bin"}, .dir = work,
                 .out_file = work / ".cc.out"};
        cc.argv.insert(cc.argv.end(), {"-fsyntax-only", "-fcommon", "-Werror", "-I",
                                       runtime.string()});
        for (const char *w : beyond_wall) cc.argv.push_back(std::string("-W") + w);
        cc.argv.push_back(c_file.string());
        return run(cc) == 0;
    }

    int clean_c() {
        copy_case_files(dir, work, {"args", "expected", "status", "prototypes"});
        make_kvhome(work, runtime);
        if (!translate("-CT=c")) return fail("korv reported errors", work / ".korv.out");
        const std::vector<std::vector<std::string>> compilers = {
            {"/usr/bin/gcc", "-std=c17", "-Wall", "-Wextra"},
            {"/usr/bin/gcc", "-std=c2x", "-Wall", "-Wextra"},
            {"/usr/bin/clang", "-std=c17", "-Wall", "-Wno-error=sometimes-uninitialized"},
            {"/usr/bin/clang", "-std=c2x", "-Wall", "-Wno-error=sometimes-uninitialized"}};
        int failures = 0;
        for (const fs::path &p : files_below(work))
            if (p.extension() == ".c" && !p.has_parent_path() && !fs::exists(dir / p))
                for (const auto &compiler : compilers)
                    if (!compiles_clean(compiler, p))
                        failures += fail(p.string() + " is not clean under " + compiler[0] + " " +
                                             compiler[1],
                                         work / ".cc.out");
        return failures ? 1 : 0;
    }

    int go() {
        copy_case_files(dir, work, {"args", "expected", "expected_stderr", "status", "prototypes"});
        make_kvhome(work, runtime);
        int failures = translate_build_run();
        if (failures || !fs::exists(dir / "prototypes")) return failures;
        if (!translate("-PRO")) return fail("korv -PRO reported errors", work / ".korv.out");
        if (!fs::exists(work / "project.h")) return fail("korv -PRO wrote no project.h");
        return translate_build_run();
    }

    int translate_build_run() {
        if (!translate()) return fail("korv reported errors", work / ".korv.out");
        if (!build()) return fail("the C does not build", work / ".gcc.out");
        child prog{.argv = {(work / "prog").string()}, .env = {"PATH=/usr/bin:/bin"}, .dir = work,
                   .out_file = work / ".stdout", .err_file = work / ".stderr",
                   .qemu_fallback = target == "m32"};
        int status = run(prog);
        int failures = 0;
        std::string want = read_file(dir / "expected"), got = read_file(work / ".stdout");
        if (want != got)
            failures += fail("output differs\n--- expected\n" + want + "--- actual\n" + got);
        if (fs::exists(dir / "expected_stderr")) {
            std::string want_err = read_file(dir / "expected_stderr");
            std::string got_err = read_file(work / ".stderr");
            if (want_err != got_err)
                failures += fail("standard error differs\n--- expected\n" + want_err +
                                 "--- actual\n" + got_err);
        }
        int want_status = fs::exists(dir / "status") ? std::stoi(read_file(dir / "status")) : 0;
        if (status != want_status)
            failures += fail("exit status " + std::to_string(status) + ", expected " +
                                 std::to_string(want_status) + "; standard error:",
                             work / ".stderr");
        return failures ? 1 : 0;
    }
};

int main(int argc, char **argv) {
    static const std::set<std::string> targets = {"native", "m32", "cleanc"};
    if (argc < 6 || !targets.count(argv[5])) {
        std::cerr << "usage: run_runner CASE_DIR KORV RUNTIME_DIR LIBKVRT native|m32|cleanc "
                     "[KORV_OPTION...]\n";
        return 2;
    }
    run_case c;
    c.dir = fs::absolute(argv[1]);
    c.korv = fs::absolute(argv[2]);
    c.runtime = fs::absolute(argv[3]);
    c.libkvrt = fs::absolute(argv[4]);
    c.target = argv[5];
    if (c.target != "m32") c.korv_options.push_back("-C=6");
    c.korv_options.insert(c.korv_options.end(), argv + 6, argv + argc);
    c.work = make_scratch_dir("korv-run");
    if (c.work.empty()) return 2;
    int rc = c.target == "cleanc" ? c.clean_c() : c.go();
    if (rc == 0) fs::remove_all(c.work);
    else std::cerr << "work folder kept: " << c.work << "\n";
    return rc;
}
