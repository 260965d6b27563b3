// tests/runner_support.h - what the golden and run-test runners share: files, child processes
// and the reference build of generated C.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Files.
std::string read_file(const fs::path &p);
void write_file(const fs::path &p, const std::string &text);
std::vector<std::string> words(const std::string &line);
std::set<fs::path> files_below(const fs::path &root);   // relative to root
fs::path make_scratch_dir(const char *prefix);          // below $TMPDIR or /tmp

// Child processes, run in `dir` with standard input from /dev/null. run() returns the exit
// status, or 128 + the signal that ended the child.
struct child {
    std::vector<std::string> argv;   // argv[0] is the program's path
    std::vector<std::string> env;
    fs::path dir;
    fs::path out_file;               // standard output
    fs::path err_file = {};          // standard error; empty: with standard output
    bool qemu_fallback = false;      // a program the kernel cannot run goes to qemu-i386
};
int run(const child &c);

// korv in a scratch folder: the case's files copied in (all but those named in `skip`), a kvhome
// folder holding the product prototype file, and a fixed environment (no PATH, a fixed date).
void copy_case_files(const fs::path &dir, const fs::path &work, const std::set<std::string> &skip);
void make_kvhome(const fs::path &work, const fs::path &runtime);
std::vector<std::string> korv_env(const fs::path &work);

// gcc and the options of a target: "native" (tools/native_cflags.txt) or "m32", the 32-bit
// reference build (tools/reference_cflags.txt).
std::vector<std::string> target_gcc(const std::string &target);
// The build golden C is checked with: the reference build where gcc -m32 works, else native.
std::vector<std::string> reference_gcc();
