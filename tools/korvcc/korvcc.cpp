// tools/korvcc/korvcc.cpp - korvcc: FORTRAN (and C) files to a program in one command. Translates
// the FORTRAN with the korv beside it, compiles the C natively (korv -C=6, the host's gcc) or,
// with -m32, with the 32-bit reference build, and links it with that target's run-time library. Every program runs from an argument vector, never through a shell.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "korvcc_flags.h" // the C flags of both targets, the install layout and the build tree

extern char **environ;

namespace fs = std::filesystem;

namespace {

const char *const USAGE =
    "usage: korvcc [-c] [-m32] [-o output] [-O...] [-g...] [-Wc,flag] [-llib] [-Ldir] [-no-faithful]\n"
    "              [korv options] files (.f .for .f77 .ftn: FORTRAN; .c: C; .o .a .so: linked)\n"
    "korv runs with -FAITHFUL (FORTRAN 77 semantics as gfortran) unless -no-faithful is given\n";

struct request {
    std::vector<std::string> fortran, c_sources, link_inputs;
    std::vector<std::string> korv_options, cc_options, link_options;
    std::string output;
    bool compile_only = false;
    bool faithful = true; // korv's -FAITHFUL before the user's options
    bool m32 = false;  // the 32-bit reference build instead of the native one
};

// The end of korvcc with a status, after the message (if any).
struct stop {
    int status;
};

[[noreturn]] void fail(const std::string &msg) {
    fprintf(stderr, "korvcc: %s\n", msg.c_str());
    throw stop{1};
}

std::string lower(std::string s) {
    for (char &c : s) c = (char)tolower((unsigned char)c);
    return s;
}

std::string extension(const std::string &path) {
    std::string name = fs::path(path).filename().string();
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : lower(name.substr(dot + 1));
}

bool one_of(const std::string &s, std::initializer_list<const char *> list) {
    for (const char *x : list)
        if (s == x) return true;
    return false;
}

// -O, -O0..-O3, -Os, -Og, -Ofast (korv's own -OP= and -OUT= are not these).
bool optimise_flag(const std::string &a) {
    return one_of(a, {"-O", "-O0", "-O1", "-O2", "-O3", "-Os", "-Og", "-Ofast"});
}

// -g and its forms (-g3, -ggdb); korv has no option of that name.
bool debug_flag(const std::string &a) { return a.rfind("-g", 0) == 0; }

void take_file(request &r, const std::string &a) {
    std::string ext = extension(a);
    if (one_of(ext, {"f", "for", "f77", "ftn"}))
        r.fortran.push_back(a);
    else if (ext == "c")
        r.c_sources.push_back(a);
    else if (one_of(ext, {"o", "a", "so"}))
        r.link_inputs.push_back(a);
    else
        fail("unknown kind of file: " + a);
}

request read_arguments(int argc, char **argv) {
    request r;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o") {
            if (++i == argc) fail("-o needs a file name");
            r.output = argv[i];
        } else if (a == "-c") {
            r.compile_only = true;
        } else if (a == "-no-faithful") {
            r.faithful = false;
        } else if (a == "-m32") {
            r.m32 = true;
        } else if (optimise_flag(a) || debug_flag(a)) {
            r.cc_options.push_back(a);
        } else if (a.rfind("-Wc,", 0) == 0 && a.size() > 4) {
            r.cc_options.push_back(a.substr(4));
        } else if (a.rfind("-l", 0) == 0 || a.rfind("-L", 0) == 0) {
            r.link_options.push_back(a);
        } else if (a[0] == '-' || a[0] == '~') {
            if (lower(a).rfind("-out", 0) == 0) fail("korvcc chooses korv's output folder: " + a);
            r.korv_options.push_back(a);
        } else {
            take_file(r, a);
        }
    }
    if (r.fortran.empty() && r.c_sources.empty() && r.link_inputs.empty()) fail("no input files");
    if (r.compile_only && !r.output.empty() && r.fortran.size() + r.c_sources.size() != 1)
        fail("-c with -o takes one source file");
    return r;
}

// Runs a program with its arguments; returns its exit status (128 + signal when killed).
int run(const std::vector<std::string> &args) {
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (err != 0) fail("cannot run " + args[0] + ": " + strerror(err));
    int status;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) fail("lost " + args[0]);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

void run_or_stop(const std::vector<std::string> &args) {
    if (int status = run(args)) throw stop{status};
}

// The folder of this program (korv and the installed tree are found from it).
fs::path own_folder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) fail("cannot find korvcc's own folder");
    return self.parent_path();
}

// Where korv, the run-time headers and the libraries of both targets are.
struct layout {
    fs::path korv_dir, include, lib, lib32;
};

// Installed, everything is found from korvcc's folder; run from the build tree, from the tree.
layout find_layout() {
    fs::path bin = own_folder();
    std::error_code ec;
    if (fs::equivalent(bin, BUILD_TOOLS_DIR, ec)) {
        setenv("KVHOME", BUILD_HOME, 0); // korv's prototype file and korv.cfg, unless the user's
        return {BUILD_KORV_DIR, BUILD_HOME, BUILD_LIB, BUILD_LIB32};
    }
    return {bin, bin / HOME_FROM_BIN, bin / LIB_FROM_BIN, bin / LIB32_FROM_BIN};
}

// A private folder for the C files and objects, removed however korvcc ends.
struct work_folder {
    fs::path path;
    work_folder() {
        const char *tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/korvcc.XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) fail("cannot create a temporary folder: " + pattern);
        path = buf.data();
    }
    ~work_folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string stem(const std::string &file) { return fs::path(file).stem().string(); }

// korv writes work/<name>.c for every FORTRAN file and every source becomes <name>.o: two
// sources with one name would collide.
void check_names(const request &r) {
    std::set<std::string> seen;
    for (const auto *list : {&r.fortran, &r.c_sources})
        for (const std::string &f : *list)
            if (!seen.insert(stem(f)).second) fail("two source files named " + stem(f));
}

void translate(const request &r, const layout &at, const fs::path &work) {
    std::vector<std::string> args{(at.korv_dir / "korv").string()};
    if (!r.m32) args.push_back("-C=6");
    args.insert(args.end(), r.fortran.begin(), r.fortran.end());
    if (r.faithful) args.push_back("-FAITHFUL");
    args.insert(args.end(), r.korv_options.begin(), r.korv_options.end());
    args.push_back("-out=" + work.string() + "/");
    run_or_stop(args);
}

std::vector<std::string> cc_command(const request &r) {
    const char *cc = getenv("KORVCC_CC");
    std::vector<std::string> args{cc && *cc ? cc : "gcc"};
    for (const char *f : r.m32 ? REFERENCE_CFLAGS : NATIVE_CFLAGS) args.push_back(f);
    args.insert(args.end(), r.cc_options.begin(), r.cc_options.end());
    return args;
}

// Generated C is compiled without warnings: they would be about code the user did not write.
std::string compile(const request &r, const std::string &source, const std::string &object,
                    const fs::path &include, bool generated) {
    std::vector<std::string> args = cc_command(r);
    if (generated) args.push_back("-w");
    args.insert(args.end(), {"-I", include.string(), "-c", source, "-o", object});
    run_or_stop(args);
    return object;
}

// Where -c leaves an object: -o, else the source's name with .o in the current folder.
std::string object_for(const request &r, const std::string &source, const fs::path &work) {
    if (!r.compile_only) return (work / (stem(source) + ".o")).string();
    return r.output.empty() ? stem(source) + ".o" : r.output;
}

int korvcc(int argc, char **argv) {
    if (argc < 2) {
        fputs(USAGE, stderr);
        return 1;
    }
    request r = read_arguments(argc, argv);
    check_names(r);
    layout at = find_layout();
    work_folder work;
    std::vector<std::string> objects;
    if (!r.fortran.empty()) translate(r, at, work.path);
    for (const std::string &f : r.fortran) {
        std::string c = (work.path / (stem(f) + ".c")).string();
        if (!fs::exists(c)) fail("korv wrote no C file for " + f);
        objects.push_back(compile(r, c, object_for(r, f, work.path), at.include, true));
    }
    for (const std::string &c : r.c_sources)
        objects.push_back(compile(r, c, object_for(r, c, work.path), at.include, false));
    if (r.compile_only) return 0;
    std::vector<std::string> args = cc_command(r);
    args.insert(args.end(), objects.begin(), objects.end());
    args.insert(args.end(), r.link_inputs.begin(), r.link_inputs.end());
    args.insert(args.end(), r.link_options.begin(), r.link_options.end());
    args.push_back(((r.m32 ? at.lib32 : at.lib) / "libkvrt.a").string());
    args.insert(args.end(), {"-lm", "-o", r.output.empty() ? "a.out" : r.output});
    run_or_stop(args);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    try {
        return korvcc(argc, argv);
    } catch (const stop &s) {
        return s.status;
    }
}
