// bench/tokenize_bench.cpp - reads a generated FORTRAN file through the reader, preprocessor
// and tokenizer; reports lines per second and the peak resident memory at two file lengths,
// which must stay the same because the input is streamed.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "diag/diag.h"
#include "options/options.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"

// One block of 10 lines: statements of several token kinds, a comment, a continuation line, a
// macro and a conditional line pair.
static const char *const block =
    "C     a comment line\n"
    "      X(I) = A*B + 1.5E-3 - C/D ** 2\n"
    "      IF (X .GT. 0.0 .AND. Y .LE. 1.0D0) CALL SUB(X, 'text', N)\n"
    "      WRITE (6, 100) X, Y, Z, 'a longer character constant'\n"
    "      Z = FUNC(X, Y) + NSIZE * (3 + I) - 17 ! inline comment\n"
    "      S = 'first part' //\n"
    "     1    'second part'\n"
    "#if NSIZE > 10\n"
    "      DO 10 I = 1, NSIZE\n"
    "#endif\n";
constexpr long BLOCK_LINES = 10;

static std::string make_source(long lines) {
    char name[] = "/tmp/korva_bench_XXXXXX";
    int fd = mkstemp(name);
    FILE *f = fdopen(fd, "w");
    fputs("#define NSIZE 100\n", f);
    for (long i = 0; i < lines / BLOCK_LINES; ++i) fputs(block, f);
    fclose(f);
    return name;
}

static long peak_kb() {
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct bench_result {
    long lines;
    long tokens;
    double seconds;
    long peak_kb;
};

static bench_result tokenize_file(long lines) {
    std::string path = make_source(lines);
    reset_options();
    apply_options();
    reset_preprocessor();
    predefine_macros(path.c_str());
    reset_include_stack();
    init_reader();
    reset_tokenizer();
    push_source(path, "");
    open_source_reading();
    long tokens = 0;
    char buf[TOKEN_BUF_SIZE];
    auto start = std::chrono::steady_clock::now();
    for (int cls; (cls = next_token(buf)) != TK_EOF; ++tokens)
        if (cls == TK_EOS) clear_comments();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close_all_sources();
    remove(path.c_str());
    return {lines, tokens, seconds, peak_kb()};
}

int main(int argc, char **argv) {
    long lines = argc > 1 ? atol(argv[1]) : 250000;
    bench_result small = tokenize_file(lines / 5);
    bench_result large = tokenize_file(lines);
    for (const bench_result &r : {small, large})
        printf("tokenize: %ld lines, %ld tokens, %.3f s, %.0f lines/s, peak RSS %ld KB\n", r.lines,
               r.tokens, r.seconds, r.lines / r.seconds, r.peak_kb);
    long growth = large.peak_kb - small.peak_kb;
    printf("tokenize: peak RSS grew by %ld KB from %ld to %ld lines (%s)\n", growth, small.lines,
           large.lines, growth < 1024 ? "streaming" : "NOT streaming");
    return growth < 1024 ? 0 : 1;
}
