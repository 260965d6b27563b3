// src/driver/driver.cpp - the run: start-up in order, the macro files, the loop over the input
// files, the project files at the end, and the exit status.
#include "driver/driver.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "diag/diag.h"
#include "stmt/banner.h"
#include "options/options.h"
#include "driver/paths.h"
#include "options/settings.h"
#include "expr/intrinsic.h"
#include "input/function_scan.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "pp/macro.h"
#include "stmt/classify.h"
#include "stmt/include_names.h"
#include "stmt/prototypes.h"
#include "stmt/translate.h"
#include "storage/common.h"

run_state run;

constexpr int DEFAULT_ERROR_LIMIT = 501;

static void verbose_processing(const char *what, const std::string &path) {
    if (opt_given(OPT_V)) printf("\nprocessing %s: %s\n", what, path.c_str());
}

static std::string env(const char *name) {
    const char *v = getenv(name);
    return v ? v : "";
}

// KVHOME (or kvhome) names the home; without either an installed korv uses its own.
static void read_environment() {
    if (getenv("KVHOME") || getenv("kvhome")) {
        run.home = getenv("KVHOME") ? env("KVHOME") : env("kvhome");
        run.search_path = search_path_from_env();
        return;
    }
    run.home = installed_home();
    run.search_path = make_search_path(run.home.c_str(), getenv("PATH"));
}

// Statements of a macro file: only intrnsdef definitions; preprocessor lines and comments were
// handled on the way.
static void macro_file_statements() {
    char text[TOKEN_BUF_SIZE];
    for (;;) {
        try {
            int t = next_token(text);
            if (t == TK_EOF) return;
            if (t == TK_EOS) continue;
            if (t == TK_NAME && std::string(text) == "intrnsdef") {
                intrnsdef_stmt();
                continue;
            }
            error("only preprocessing, comment & special stmts allowed in \".mac\" file");
        } catch (const stmt_abort &) {
            // The rest of the abandoned statement is not read as statements of its own.
            int t;
            while ((t = next_token(text)) != TK_EOS && t != TK_EOF) {
            }
            if (t == TK_EOF) return;
        }
    }
}

// Reads one macro file through the reader and the preprocessor, without a C output file.
static void read_macro_file(const std::string &name, const std::string &dirs) {
    FILE *f = dirs.empty() ? fopen(name.c_str(), "r") : find_in_search_path(name, dirs, "r");
    if (!f) return;
    fclose(f);
    std::string path = push_source(name, dirs);
    verbose_processing(".mac", path);
    setup_buffers_for_file(nullptr);
    open_source_reading();
    set_blank_skipping(false);
    macro_file_statements();
    set_blank_skipping(true);
    close_all_sources();
}

static void end_if_errors() {
    if (diag.error_count > 0) throw run_end{1, true};
}

static void read_macro_files() {
    diag_reset_file();
    set_no_comments(true);
    read_macro_file("vmfxopts.mac", run.search_path);
    read_macro_file("korv.mac", run.search_path);
    end_if_errors();
    read_macro_file(replace_extension(with_default_extension(file_names[0]), ".mac"), "");
    end_if_errors();
}

// Reads one prototype file when it opens; false when it does not. `included`: the C files
// include it, so its declarations need not be repeated in them.
static bool read_prototypes(const std::string &path, bool read_only, bool included) {
    FILE *f = fopen(path.c_str(), "r");
    if (!f) return false;
    verbose_processing("prototypes", path);
    protos.reading_included = included;
    read_prototype_file(path, f, read_only);
    fclose(f);
    return true;
}

// The product's own file (it describes the run-time library and does not put prototypes in
// use), the project's file, then the read-only library files of -PF.
static void read_prototype_files() {
    std::string product = run.home.empty() ? "kvproto.h" : run.home + "/kvproto.h";
    if (!read_prototypes(product, true, false))
        notice_warning("can't open KORVA prototype file " + product);
    std::vector<std::string> pf = prototype_file_names();
    if (read_prototypes(run.project_proto, false, true)) {
        protos.in_use = true;
        protos.included.push_back(run.project_proto);
    }
    else if (!opt_given(OPT_PRO) && !pf.empty() && !pf[0].empty())
        cannot_open(run.project_proto);
    if (pf.size() > 1 + MAX_READONLY_PROTO_FILES)
        limit_error("too many read only (library) prototype files");
    for (size_t i = 1; i < pf.size(); ++i) {
        std::string path = output_path(pf[i], ".h");
        reserve_header_name(path);
        if (!read_prototypes(path, true, true)) cannot_open(path);
        protos.in_use = true;
        protos.included.push_back(path);
    }
}

static void set_error_limit() {
    const char *v = macro_value("MAX_RECVERRORS");
    long n = v ? strtol(v, nullptr, 10) : 0;
    diag.error_limit = n >= 2 ? static_cast<int>(n) + 1 : DEFAULT_ERROR_LIMIT;
}

static void start_up(int argc, char **argv) {
    read_environment();
    init_reader();
    create_buffers();
    init_keywords();
    opts.comment_char = '!';
    show_banner();
    parse_command_line(argc, argv, run.search_path);
    if (file_names.empty()) ini_error("missing the input filename to process");
    apply_options_and_macros();
    predefine_macros(with_default_extension(file_names[0]).c_str());
    read_macro_files();
    reset_include_slots();
    for (const char *h : {"stdio.h", "stdlib.h", "math.h", "kvrt.h", "kvio.h", "complx.h",
                          "unfio.h"})
        reserve_header_name(h);
    for (const std::string &name : file_names) {
        std::string input = opts.input_dir + with_default_extension(name);
        reserve_header_name(input);
        reserve_header_name(output_path(input, opt_on(OPT_CT, 'n') ? ".h" : ".c"));
    }
    std::vector<std::string> pf = prototype_file_names();
    std::string first = pf.empty() || pf[0].empty() ? "project" : pf[0].substr(0, 177);
    run.project_proto = output_path(first, ".h");
    reserve_header_name(run.project_proto);
    read_prototype_files();
    if (opt_on(OPT_COM, 'm')) reserve_header_name(output_path("projexts.h", ".h"));
    read_include_name_table(output_path("incfname.tbl", ".tbl"));
    intr_init();
    set_error_limit();
    if (opt_on(OPT_COM, 'm')) read_comsiz(output_path("kvcomsiz.dat", ".dat"));
}

// The end of one file: the routine body after the file's stream, all of it into the C file.
// A file with errors gets a final #error line, so that a build of it fails loudly.
static void finish_output_file() {
    close_all_sources();
    ob_append(Passthru, Hold);
    ob_flush_to_file(Passthru, run.out_file);
    if (!run.out_file) return;
    if (diag.error_count > 0)
        fputs("\n#error \"KORVA found errors in the FORTRAN source: C output terminated\"\n",
              run.out_file);
    Passthru->ob_file = nullptr;
    FILE *f = run.out_file;
    run.out_file = nullptr;
    if (fclose(f) != 0) starred_fatal("unable to properly close output file");
    common_pads_file_done(run.out_path);
}

static void translate_one(int number, const std::string &name, bool write_c = true) {
    diag_reset_file();
    std::string input = opts.input_dir + with_default_extension(name);
    std::string out = output_path(input, opt_on(OPT_CT, 'n') ? ".h" : ".c");
    // The no-comments switch is set before the first line is read, so that a comment on the
    // file's first line is kept.
    set_no_comments(opt_on(OPT_S, 'y'));
    push_source(input, "");
    open_source_reading();
    if (write_c && !opt_given(OPT_PRO)) {
        run.out_file = fopen(out.c_str(), opt_on(OPT_S, 'u') ? "wb" : "w");
        if (!run.out_file) cannot_create(out);
        run.out_path = out;
    }
    setup_buffers_for_file(run.out_file);
    verbose_processing("FORTRAN", input);
    comreset_file();
    clear_include_marks();
    translate_file(number);
    finish_output_file();
    if (diag.error_count > 0) run.any_file_failed = true;
}

// Clean C: every routine of the run is declared with its prototype wherever it is called, so the
// run's files are translated once beforehand, writing no C and saying nothing, by a child process
// (which leaves this one's state as it was) that hands back what it learned of the routines.
static std::string learned_in_child() {
    int fds[2];
    if (pipe(fds) != 0) return "";
    fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return "";
    }
    if (pid == 0) {
        close(fds[0]);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        proto_run_start_learning();
        try {
            for (size_t i = 0; i < file_names.size(); ++i)
                translate_one(static_cast<int>(i) + 1, file_names[i], false);
        } catch (const run_end &) {
        }
        fflush(stdout);
        std::string text = proto_run_text();
        for (size_t done = 0; done < text.size();) {
            ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "";
}

static void write_file_or_fail(const std::string &path, const char *mode,
                               void (*write)(FILE *), const std::string &failure) {
    FILE *f = fopen(path.c_str(), mode);
    if (!f) cannot_create(failure);
    write(f);
    if (fclose(f) != 0) starred_fatal("unable to properly close output file");
}

static void end_of_run() {
    apply_common_pads();
    if (opt_on(OPT_COM, 'm')) {
        if (opt_given(OPT_PRO))
            write_comsiz(output_path("kvcomsiz.dat", ".dat"));
        else
            write_projexts(output_path("projexts.h", ".h"));
    }
    if (opt_on(OPT_COM, 'f')) write_projextd(output_path("projextd.c", ".c"));
    if (opt_on(OPT_V, 'n')) printf(" No. of stmts in project (i.e., run): %ld\n", statement_count());
    const char *mode = opt_on(OPT_S, 'u') ? "wb" : "w";
    if (opt_given(OPT_PRO))
        write_file_or_fail(run.project_proto, mode, write_prototype_file, run.project_proto);
    else if (protos.in_use && opt_on(OPT_V, 'u'))
        write_file_or_fail("kv_npf.txt", "w", write_unprototyped_list,
                           "kv_npf.txt - aborting non-protos list");
}

// A run that ends early: sources closed, a half-written C file removed (it would look complete).
static void clean_up_after_fatal() {
    close_all_sources();
    if (run.out_file) {
        fclose(run.out_file);
        run.out_file = nullptr;
        Passthru->ob_file = nullptr;
        remove(run.out_path.c_str());
    }
}

int korv_main(int argc, char **argv) {
    run = run_state{};
    reset_prototypes();
    install_prototype_links();
    try {
        start_up(argc, argv);
        clear_defined_functions();
        for (const std::string &name : file_names)
            scan_defined_functions(opts.input_dir + with_default_extension(name));
        if (opt_on(OPT_CT, 'c') && !opt_given(OPT_PRO)) proto_run_read(learned_in_child());
        for (size_t i = 0; i < file_names.size(); ++i)
            translate_one(static_cast<int>(i) + 1, file_names[i]);
        end_of_run();
        close_all_sources();
        fputs("\n", stdout);
        fflush(stdout);
        return run.any_file_failed ? 1 : 0;
    } catch (const run_end &e) {
        clean_up_after_fatal();
        if (e.cleanup) fputs("\n", stdout);
        fflush(stdout);
        return e.status;
    }
}
