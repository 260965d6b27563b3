// tests/runner_support.cpp - files, child processes and the reference build for the runners.
#include "runner_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// A file that cannot be opened gives an empty string, since nothing is copied out of the unopened
// stream, so a missing file reads as empty.
std::string read_file(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path &p, const std::string &text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    // Splits on any whitespace, so newlines and repeated blanks vanish, and empty input gives no
    // words.
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::set<fs::path> files_below(const fs::path &root) {
    std::set<fs::path> out;
    // Paths are kept relative to root, so callers can test has_parent_path() to keep only
    // top-level files. The set also returns them sorted, which gives fortran_files its name order.
    for (auto &e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root));
    return out;
}

fs::path make_scratch_dir(const char *prefix) {
    const char *tmp = getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the six X in the buffer itself, and the
    // empty path returned on failure tells the caller to stop.
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(templ.data())) return {};
    return templ;
}

static std::vector<char *> c_strings(const std::vector<std::string> &v) {
    std::vector<char *> out;
    // The pointers refer into the strings of v, so v must outlive the array. execve needs the
    // final null.
    for (auto &s : v) out.push_back(const_cast<char *>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

// In the child: the program itself, or, when the kernel does not know its format, qemu-i386
// (found on the child's PATH) running it.
[[noreturn]] static void exec_child(const child &c) {
    std::vector<char *> a = c_strings(c.argv), e = c_strings(c.env);
    execve(a[0], a.data(), e.data());
    // execve returns only on failure, and ENOEXEC is its error for a file whose format the kernel
    // does not recognise.
    if (errno == ENOEXEC && c.qemu_fallback) {
        std::vector<std::string> q = {"qemu-i386"};
        q.insert(q.end(), c.argv.begin(), c.argv.end());
        std::vector<char *> qa = c_strings(q);
        execvpe("qemu-i386", qa.data(), e.data());
    }
    // 127 reaches the parent as the exit status of a program that could not be started.
    _exit(127);
}

int run(const child &c) {
    pid_t pid = fork();
    if (pid == 0) {
        // Every setup failure in the child ends it with _exit and never with a return, so the
        // forked copy does not go on running the parent's code.
        if (chdir(c.dir.c_str()) != 0) _exit(127);
        if (!freopen(c.out_file.c_str(), "w", stdout)) _exit(127);
        if (c.err_file.empty() ? dup2(1, 2) < 0 : !freopen(c.err_file.c_str(), "w", stderr))
            _exit(127);
        if (!freopen("/dev/null", "r", stdin)) _exit(127);
        exec_child(c);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    // A child ended by signal 11 gives 139.
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

void copy_case_files(const fs::path &dir, const fs::path &work, const std::set<std::string> &skip) {
    for (auto &e : fs::directory_iterator(dir))
        if (!skip.count(e.path().filename().string()))
            fs::copy(e.path(), work / e.path().filename(), fs::copy_options::recursive);
}

void make_kvhome(const fs::path &work, const fs::path &runtime) {
    fs::create_directories(work / "kvhome");
    if (fs::exists(runtime / "kvproto.h"))
        fs::copy_file(runtime / "kvproto.h", work / "kvhome" / "kvproto.h",
                      fs::copy_options::overwrite_existing);
}

std::vector<std::string> korv_env(const fs::path &work) {
    fs::create_directories(work / ".tmp");
    // With no usable PATH, a fixed SOURCE_DATE_EPOCH, UTC and the C locale, korv sees the same
    // environment on every host and every run.
    return {"PATH=/nonexistent", "KVHOME=kvhome", "SOURCE_DATE_EPOCH=1700000000", "TZ=UTC",
            "LC_ALL=C", "TMPDIR=" + (work / ".tmp").string()};
}

std::vector<std::string> target_gcc(const std::string &target) {
    std::vector<std::string> argv = {"/usr/bin/gcc"};
    for (auto &w : words(target == "m32" ? KORVA_REFERENCE_CFLAGS : KORVA_NATIVE_CFLAGS))
        argv.push_back(w);
    return argv;
}

std::vector<std::string> reference_gcc() { return target_gcc(KORVA_HAVE_M32 ? "m32" : "native"); }
