// src/options/man_page.cpp - the manual page of korv, made from the option table's help texts.
#include <string>

#include "options/options.h"

// Roff source up to the OPTIONS heading. man_page_text appends one tagged paragraph per option
// right after it, so the text must end with .SH OPTIONS and a newline. As a raw string, its
// backslashes reach roff unchanged, unlike the help texts, which go through roff_line.
static const char *const MAN_HEAD = R"(.TH KORV 1 "" "KORVA" "User Commands"
.SH NAME
korv \- translate FORTRAN to C
.SH SYNOPSIS
.B korv
.I filenames\fR[\fI.f\fR] [\fI\-option\fR ...]
.SH DESCRIPTION
.B korv
translates each FORTRAN file
.I name.f
into the C file
.I name.c
(in the folder given by \-OUT), keeping the whole run consistent: routine prototypes are checked
against every call and COMMON block layouts are compared across files. The C is built with the
run-time library:
.B korvcc
translates, compiles and links in one command, and the pkg-config package
.B kvrt
gives the flags for building by hand.
Messages go to standard output with the file name, line, an echo of the line and a caret.
.PP
An option is written
.BI \- NAME [= value ]\fR;\fP
.BI \(ti NAME
takes back an option given before. Options also come from
.IR korv.cfg ,
from option files (\-F=file) and from project files
.RI ( name.prj ).
.SH OPTIONS
)";

// Sections that follow the option list. The tail is appended once, after the last option's .fi, so
// its first .SH starts a new section and ends the tagged list.
static const char *const MAN_TAIL = R"(.SH THE PROFILE \-FAITHFUL
Without options korv keeps its historical defaults. \-FAITHFUL turns on what a program needs to
behave as FORTRAN 77 defines it and as gfortran \-std=legacy builds it;
.B korvcc
uses it unless given \-no\-faithful, and \(tiFAITHFUL takes it back.
.TP
.B \-CT=fs
REAL constants and REAL intrinsics in single precision: RCON \- 99.99 is zero for
REAL RCON = 99.99, and TAN(0.3) is rounded as a REAL.
.TP
.B \-DO=t
The trip count is fixed when the loop starts: a limit changed inside the loop does not change it.
.TP
.B \-CT=c
C that compiles without warnings, in C17 and C23: int main, braced tables, a prototype for every
routine (learned from the whole run), casts where FORTRAN passes one type for another.
.TP
.B \-FX=bfmnostuxz\(dq
The extensions nearly every code base uses and gfortran accepts without asking: BYTE,
intrinsics in PARAMETER, IMPLICIT NONE, DO WHILE, END DO, INCLUDE and the bit intrinsics,
NAMELIST, INTEGER*2, REAL*8 and other lengths, initial values in type statements, more than 39
continuation lines, .XOR., COMPLEX*16 and DOUBLE COMPLEX, strings in double quotes; and
gfortran's typing (-FX=o): a PARAMETER constant of the type its name has, declared or implicit
(PARAMETER (PI = 3.14159D0) makes a REAL PI), REAL with DOUBLE PRECISION arguments in MAX,
MIN, MOD and DIM, and REAL of a COMPLEX*16 value in DOUBLE PRECISION.
.TP
.B \-FXV=%s
%VAL, %REF and %LOC in argument lists, and SIZEOF.
.TP
.B \-IO=l
List-directed WRITE and PRINT through the run-time library, in gfortran's layout.
.TP
.B \-IO=s
STOP and PAUSE as gfortran: nothing on standard output; STOP 3 writes "STOP 3" on standard error
and exits with status 3; the floating-point exceptions signalling at STOP are noted on standard
error; PAUSE prompts on standard error and goes on after a line reading "go".
.TP
.B \-OP=r
Numeric and LOGICAL dummy arguments are restrict pointers in C: FORTRAN 77 lets no dummy that is
defined share storage with another name the routine uses, and the C compiler may then keep their
values in registers as a FORTRAN compiler does. A program that breaks the rule (CALL S(A, A) with
S defining both) gets what an optimising FORTRAN compiler gives it.
.SH ENVIRONMENT
.TP
.B KVHOME
The folder of
.I korv.cfg
and
.IR kvproto.h .
Without it an installed korv uses the folder of the installed run-time headers,
.IR PREFIX/include/korva .
.TP
.B PATH
Searched for
.I korv.cfg
after the home folder.
.SH FILES
.TP
.I korv.cfg
Options read before the command line's.
.TP
.I kvproto.h
Prototypes of the run-time library.
.SH EXIT STATUS
0 when every file translated without errors, 1 otherwise.
)";

// A text line as roff reads it: backslashes escaped, a leading '.' or '\'' kept as text.
static std::string roff_line(const std::string &line) {
    // Roff would read a line starting with '.' or a quote as a request, so the zero-width \& goes
    // in front. An empty line, or one starting with a space, gets no prefix: ".XOR. op" becomes
    // "\&.XOR. op".
    std::string out = line.empty() || (line[0] != '.' && line[0] != '\'') ? "" : "\\&";
    // The prefix is chosen before any escaping, so the test sees the raw first character of the
    // help line.
    for (char c : line) {
        // \e makes roff print a backslash, and \- makes it print a minus sign, so option spellings
        // such as -FX=2 keep a true minus.
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // Each help line becomes its own output line, and the .nf before it keeps roff from joining it
    // to the next.
    return out + "\n";
}

// Builds the whole page in one string: the head, then one .TP entry for each option in
// option_table order, then the tail.
std::string man_page_text() {
    std::string page = MAN_HEAD;
    for (const option_entry &e : option_table) {
        // .TP tags the paragraph with the bold option name. .nf stops filling, so the help lines
        // keep the line breaks and leading spaces the table gives them until the .fi that closes
        // the entry.
        page += ".TP\n.B \\-" + std::string(e.opt_name) + "\n.nf\n";
        std::string help = e.opt_help;
        // Splits the help text at newlines. The <= bound makes a trailing newline, or an empty
        // help text, still yield one final empty line: "a\nb" gives the lines "a" and "b", and ""
        // gives one blank line.
        for (size_t at = 0; at <= help.size();) {
            size_t end = help.find('\n', at);
            if (end == std::string::npos) end = help.size();
            page += roff_line(help.substr(at, end - at));
            // After the last line, end is help.size(), so at becomes size + 1 and the loop stops.
            at = end + 1;
        }
        // Restores filling, so the next entry and the tail are set normally.
        page += ".fi\n";
    }
    return page + MAN_TAIL;
}
