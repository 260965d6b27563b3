// tests/golden_runner.cpp - runs one golden case: korv on FORTRAN files in a scratch directory,
// then compares the exit status, the console text and every file written with the expected ones.
//
// A case is a folder holding `args` (the korv arguments, one line), its input files, and
// `expected/` with `status`, `stdout` and each file korv must write. With KORVA_UPDATE=1 the
// expected files are rewritten from what korv did, for review with git diff. Every C file must
// compile with the reference build (syntax only), except the C of a source with errors, which
// must not.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static std::string read_file(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

static void write_file(const fs::path &p, const std::string &text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

static std::vector<std::string> words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Runs argv in dir with env, standard output to out_file (standard error too, unless it is
// dropped); returns the exit status.
static int run(const std::vector<std::string> &argv, const std::vector<std::string> &env,
               const fs::path &dir, const fs::path &out_file, bool quiet_stderr) {
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!freopen(out_file.c_str(), "w", stdout)) _exit(127);
        if (quiet_stderr ? !freopen("/dev/null", "w", stderr) : dup2(1, 2) < 0) _exit(127);
        if (!freopen("/dev/null", "r", stdin)) _exit(127);
        std::vector<char *> a, e;
        for (auto &s : argv) a.push_back(const_cast<char *>(s.c_str()));
        for (auto &s : env) e.push_back(const_cast<char *>(s.c_str()));
        a.push_back(nullptr);
        e.push_back(nullptr);
        execve(a[0], a.data(), e.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

static std::set<fs::path> files_below(const fs::path &root) {
    std::set<fs::path> out;
    for (auto &e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root));
    return out;
}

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
        for (auto &e : fs::directory_iterator(dir)) {
            std::string n = e.path().filename().string();
            if (n == "args" || n == "expected") continue;
            fs::copy(e.path(), work / n, fs::copy_options::recursive);
        }
        fs::create_directories(work / "kvhome");
        if (fs::exists(runtime / "kvproto.h"))
            fs::copy_file(runtime / "kvproto.h", work / "kvhome" / "kvproto.h",
                          fs::copy_options::overwrite_existing);
    }

    // Compiles a C file with the reference build, syntax only.
    bool compiles(const fs::path &cfile) {
        std::vector<std::string> argv = {"/usr/bin/gcc", "-m32", "-std=gnu17", "-fcommon",
                                         "-fsyntax-only", "-w", "-I", runtime.string(),
                                         cfile.string()};
        std::vector<std::string> env = {"PATH=/usr/bin:/bin"};
        return run(argv, env, work, work / ".gcc.out", false) == 0;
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
        std::vector<std::string> argv = {korv.string()};
        for (auto &w : words(read_file(dir / "args"))) argv.push_back(w);
        std::vector<std::string> env = {"PATH=/nonexistent", "KVHOME=kvhome",
                                        "SOURCE_DATE_EPOCH=1700000000", "TZ=UTC", "LC_ALL=C",
                                        "TMPDIR=" + (work / ".tmp").string()};
        fs::create_directories(work / ".tmp");
        int status = run(argv, env, work, work / ".stdout", true);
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
    const char *tmp = getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/korv-golden-XXXXXX";
    if (!mkdtemp(templ.data())) return 2;
    c.work = templ;
    int rc = c.go();
    if (rc == 0) fs::remove_all(c.work);
    else std::cerr << "work folder kept: " << c.work << "\n";
    return rc;
}
