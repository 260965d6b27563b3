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

// What follows the keyword: nothing, an integer constant or a character constant.
struct stop_code {
    int kind = 0;     // 0, TK_INT or TK_CHAR
    std::string text; // the constant as written
};

static stop_code read_code()
{
    char text[TOKEN_BUF_SIZE];
    int c = next_token(text);
    if (c == TK_INT || c == TK_CHAR) return {c, text};
    push_token(c, text);
    return {};
}

// A character constant as a C string literal.
static std::string c_string(const std::string &fortran)
{
    ob_reset(Tempio);
    gen_cstring(prepfstr(false, fortran.c_str()).c_str(), 0, Tempio);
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
