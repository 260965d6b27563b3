// bench/expr_bench.cpp - parses a generated file of long expressions, one statement each,
// through the reader, tokenizer and expression parser; reports lines and statements per second
// and the peak resident memory at two file lengths, which must stay the same because the node
// pools are reused from statement to statement.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "diag/diag.h"
#include "options/options.h"
#include "expr/parser.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

// One statement: a long logical expression over arrays, functions, constants of several kinds
// and all precedence levels, cut into card lines of 66 characters.
static std::string statement(long n)
{
    char text[512];
    snprintf(text, sizeof text,
             "A(I+%ld,J)*X1+(B1-C1/D1)**2-F(X1,Y1+1.5E0,%ld)*(E1+2.5D0)/(G1-7)+Z(K,2)*H(3.0)"
             ".GT.0.5.AND.(P1+Q1*%ld-R1/2+S1**2.LE.1.0.OR.L1).AND..NOT.(CH(1:3)//'ab'.EQ.'xyz')",
             n % 97, n % 13, n % 1000);
    std::string s = text, out;
    for (size_t i = 0; i < s.size(); i += 66) out += (i == 0 ? "      " : "     &") + s.substr(i, 66) + "\n";
    return out;
}

static void declare()
{
    reset();
    implicit_reset();
    for (const char *a : {"a", "z"}) {
        symbol *s = enter_data(a);
        s->cls = CL_ARRAY;
        s->type = F_REAL;
        sym_data(s)->ndims = 2;
    }
    symbol *l = enter("l1");
    l->type = F_LOG4;
    symbol *ch = enter("ch");
    ch->type = F_CHAR;
    ch->chrlen = 8;
}

struct bench_result {
    long statements;
    long lines;
    double seconds;
    long peak_kb;
};

static long peak_kb()
{
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

static bench_result parse_file(long statements)
{
    char name[] = "/tmp/korva_expr_bench_XXXXXX";
    FILE *f = fdopen(mkstemp(name), "w");
    long lines = 0;
    for (long i = 0; i < statements; i++) {
        std::string s = statement(i);
        for (char c : s) lines += c == '\n';
        fputs(s.c_str(), f);
    }
    fclose(f);
    reset_options();
    apply_options();
    reset_preprocessor();
    predefine_macros(name);
    reset_include_stack();
    init_reader();
    reset_tokenizer();
    declare();
    push_source(name, "");
    open_source_reading();
    char buf[TOKEN_BUF_SIZE];
    long parsed = 0;
    auto start = std::chrono::steady_clock::now();
    for (;;) {
        label_text();
        xt_newstmt();
        if (peek_token() == TK_EOF) break;
        if (parse_expr()) parsed++;
        while (int c = next_token(buf)) if (c == TK_EOS || c == TK_EOF) break;
        clear_comments();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close_all_sources();
    xt_endroutine();
    remove(name);
    if (parsed != statements) printf("expr: only %ld of %ld statements parsed\n", parsed, statements);
    return {statements, lines, seconds, peak_kb()};
}

int main(int argc, char **argv)
{
    long statements = argc > 1 ? atol(argv[1]) : 100000;
    bench_result small = parse_file(statements / 5);
    bench_result large = parse_file(statements);
    for (const bench_result &r : {small, large})
        printf("expr: %ld statements (%ld lines), %.3f s, %.0f lines/s, %.0f statements/s, peak RSS %ld KB\n",
               r.statements, r.lines, r.seconds, r.lines / r.seconds, r.statements / r.seconds, r.peak_kb);
    long growth = large.peak_kb - small.peak_kb;
    printf("expr: peak RSS grew by %ld KB from %ld to %ld statements (%s)\n", growth, small.statements,
           large.statements, growth < 1024 ? "flat" : "NOT flat");
    return growth < 1024 ? 0 : 1;
}
