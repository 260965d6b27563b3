// src/io/stop_pause.cpp - STOP and PAUSE: the optional code or text shown on the console, then
// the end of the program or the wait for a key.
//
// With -IO=s both call the run-time library instead (kv_stop, kv_pause), which writes to standard
// error as gfortran does and makes the STOP code the exit status.
#include <cstdlib>
#include <string>

#include "expr/chrexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "io/io.h"
#include "io/io_links.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/params.h"

// What follows the keyword: nothing, an integer constant or a character constant, either
// written or the value of a named constant.
struct stop_code {
    int kind = 0;     // 0, TK_INT or TK_CHAR
    std::string text; // the integer's digits, or the characters
};

// A named constant of type INTEGER or CHARACTER as the code it stands for.
static stop_code named_code(const char *name)
{
    const symbol *s = lookup(name);
    if (!s || s->cls != CL_PARAM) return {};
    if (s->type >= F_INT1 && s->type <= F_INT8) return {TK_INT, std::to_string(param_int(s))};
    const param_rec *r = (const param_rec *)s->obj;
    if (s->type == F_CHAR && r && r->chars) return {TK_CHAR, r->chars};
    return {};
}

static stop_code read_code()
{
    char text[TOKEN_BUF_SIZE];
    int c = next_token(text);
    if (c == TK_INT) return {c, text};
    if (c == TK_CHAR) return {c, prepfstr(false, text)};
    if (c == TK_NAME) {
        stop_code named = named_code(text);
        if (named.kind) return named;
    }
    push_token(c, text);
    return {};
}

// The characters of a character code as a C string literal.
static std::string c_string(const std::string &chars)
{
    ob_reset(Tempio);
    gen_cstring(chars.c_str(), 0, Tempio);
    return ob_text(Tempio);
}

static void line(const std::string &text)
{
    io_line(0);
    io_puts(text);
}

// The code shown on the console, as the statement always wrote it.
static void show_code(const stop_code &code)
{
    if (code.kind == TK_INT) line("printf( \"%ld \", " + code.text + "L );");
    if (code.kind == TK_CHAR) line("puts( " + c_string(code.text) + " );");
}

static void write_console_form(bool pause, const stop_code &code)
{
    show_code(code);
    if (pause) {
        line("puts( \"[Hit ENTER to Continue]\" );");
        line("pause_chr = getchar();");
    } else {
        line("clos_units();");
        line("puts( \"[Stop]\" );");
        line("exit(0);");
    }
}

// -IO=s: kv_stop( text, status ) and kv_pause( text ); an integer code is shown by its value
// (STOP 007 shows 7) and is STOP's exit status; plain STOP shows nothing.
static void write_library_form(bool pause, const stop_code &code)
{
    std::string value = std::to_string(code.kind == TK_INT ? strtol(code.text.c_str(), nullptr, 10) : 0);
    std::string text = code.kind == TK_INT    ? "\"" + value + "\""
                       : code.kind == TK_CHAR ? c_string(code.text)
                       : pause                ? "\"\""
                                              : "NULL";
    if (pause) return line("kv_pause( " + text + " );");
    line("kv_stop( " + text + ", " + value + "L );");
}

void stop_pause_stmt(int code)
{
    bool pause = code == 785;
    ios = io_state{};
    io_begin_lines(Hold);
    io_open_braces();
    stop_code shown = read_code();
    if (opt_on(OPT_IO, 's'))
        write_library_form(pause, shown);
    else
        write_console_form(pause, shown);
    io_close_braces();
    io_end_lines();
}
