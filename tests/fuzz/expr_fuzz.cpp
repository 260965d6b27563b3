// tests/fuzz/expr_fuzz.cpp - libFuzzer target: one input is the text of one statement, parsed as
// an expression under option letters chosen by its first byte. Statement errors and limit
// errors are expected outcomes; crashes, sanitizer reports and hangs are not.
#include <cstdint>
#include <cstdio>
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "expr/expr_links.h"
#include "expr/parser.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

// The same path is rewritten for every input.
static const char *const source = "/tmp/korva_expr_fuzz.f";

// Names of every class and several types, so that inputs reach arrays, substrings, functions,
// statement functions and intrinsics.
static void declare()
{
    struct { const char *name; int cls, type, chrlen, ndims; } names[] = {
        {"a", CL_ARRAY, F_REAL, 0, 2}, {"b", CL_ARRAY, F_INT4, 0, 1}, {"c", CL_VAR, F_CHAR, 10, 0},
        {"ca", CL_ARRAY, F_CHAR, 4, 7}, {"l", CL_VAR, F_LOG4, 0, 0}, {"z", CL_VAR, F_CPLX, 0, 0},
        {"f", CL_PROC, F_REAL, 0, 0},  {"s", CL_PROC, F_SUBR, 0, 0}, {"sf", CL_SFUNC, F_INT4, 0, 0},
        {"n", CL_PARAM, F_INT4, 0, 0}, {"r", CL_PARAM, F_REAL, 0, 0}, {"sin", CL_INTRIN, F_REAL, 0, 0},
        {"k8", CL_VAR, F_INT8, 0, 0},  {"cs", CL_VAR, F_CHAR, CHRLEN_ASSUMED, 0},
    };
    for (auto &n : names) {
        // Classes up to CL_VAR get data entries. The dimension count is set only on names that
        // have data.
        symbol *s = n.cls <= CL_VAR ? enter_data(n.name) : enter(n.name);
        s->cls = n.cls;
        s->type = n.type;
        s->chrlen = n.chrlen;
        if (dataobj *d = sym_data(s)) d->ndims = n.ndims;
    }
}

static symbol *vector(int type, int, xnode *)
{
    // A single array named _v1 serves every temporary request and is retyped on each call. Its
    // other arguments are ignored.
    symbol *s = lookup("_v1");
    if (!s) s = enter_data("_v1");
    s->cls = CL_ARRAY;
    s->type = type;
    return s;
}

static void set_options(uint8_t bits)
{
    // Options are reset for each input, so letters chosen by an earlier input do not carry over.
    opts = settings{};
    opts.max_continuations = 1024;
    const char *letters = "l9mqzrs%";   // -FX=l 9 ... and -FXV=m s %
    // Bit i of the first byte enables letters[i]. For example, 0x05 sets l under -FX and m under
    // -FXV.
    for (int i = 0; i < 8; i++) {
        if (!(bits & (1 << i))) continue;
        opt_id o = (letters[i] == 'm' || letters[i] == 's' || letters[i] == '%') ? OPT_FXV : OPT_FX;
        opts.letters[o].set((unsigned char)letters[i]);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4000) return 0;
    set_options(data[0]);
    std::string text((const char *)data + 1, size - 1);
    std::string card;
    // The text is cut into 66-character pieces. The first goes after six spaces and each later
    // piece after a '&' continuation mark. The loop runs once even for empty text, and 100 bytes
    // give two lines, of 66 and 34 characters.
    for (size_t i = 0; i == 0 || i < text.size(); i += 66)
        card += (i == 0 ? "      " : "     &") + text.substr(i, 66) + "\n";
    FILE *f = fopen(source, "wb");
    fwrite(card.data(), 1, card.size(), f);
    fclose(f);

    // Being static, stdout is redirected only once per process.
    static FILE *quiet = freopen("/dev/null", "w", stdout);   // messages are expected
    (void)quiet;
    // Every piece of global state is reset here, so each input starts from the same tables and
    // declared names.
    diag = diag_state{};
    diag.error_limit = 1000000;
    reset_expr_links();
    xlink.in_executable = [] { return true; };
    xlink.vector_temp = vector;
    xparse = parse_state{};
    reset_include_stack();
    reset_preprocessor();
    predefine_macros(source);
    init_reader();
    reset_tokenizer();
    reset();
    implicit_reset();
    declare();
    try {
        push_source(source, "");
        open_source_reading();
        label_text();
        xt_newstmt();
        if (xnode *t = parse_expr()) {
            xnode *c = copytree(t);
            // A copied tree must print the same as the original; if it does not, the run traps so
            // the fuzzer records a crash.
            if (xshow(c, true) != xshow(t, true)) __builtin_trap();
            sametree(t, c);
            // Only trees that isconst accepts are folded.
            if (isconst(t, true)) fold_const(t);
            simp_sum(c);
        }
    } catch (stmt_abort &) {
    } catch (run_end &) {
    } catch (reader_abort &) {
    } catch (pp_abort &) {
    }
    // Reader, tokenizer and routine state are cleared after the input, whichever exception ended
    // it.
    reset_include_stack();
    reset_reader();
    reset_tokenizer();
    xt_endroutine();
    reset();
    return 0;
}
