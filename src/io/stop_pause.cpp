// src/io/stop_pause.cpp - STOP and PAUSE: the optional code or text shown on the console, then
// the end of the program or the wait for a key.
#include <string>

#include "expr/chrexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "io/io.h"
#include "io/io_links.h"
#include "output/outbuf.h"

// The integer or character constant after the keyword, shown.
static void show_code()
{
    char text[TOKEN_BUF_SIZE];
    int c = next_token(text);
    if (c == TK_INT) {
        io_line(0);
        io_puts(std::string("printf( \"%ld \", ") + text + "L );");
    } else if (c == TK_CHAR) {
        ob_reset(Tempio);
        gen_cstring(prepfstr(false, text).c_str(), 0, Tempio);
        io_line(0);
        io_puts(std::string("puts( ") + ob_text(Tempio) + " );");
    } else {
        push_token(c, text);
    }
}

void stop_pause_stmt(int code)
{
    bool pause = code == 785;
    ios = io_state{};
    io_begin_lines(Hold);
    io_open_braces();
    show_code();
    if (pause) {
        io_line(0);
        io_puts("puts( \"[Hit ENTER to Continue]\" );");
        io_line(0);
        io_puts("pause_chr = getchar();");
    } else {
        io_line(0);
        io_puts("clos_units();");
        io_line(0);
        io_puts("puts( \"[Stop]\" );");
        io_line(0);
        io_puts("exit(0);");
    }
    io_close_braces();
    io_end_lines();
}
