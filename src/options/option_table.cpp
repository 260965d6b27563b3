// src/options/option_table.cpp - the option table: every option's name and help text.
#include "options/options.h"

#include <iterator>

namespace {

// Pairs an option with its help text. The id is carried so that rows_in_enum_order can prove, at
// compile time, that row i belongs to option i. option_table can then fetch a help text by plain
// indexing, help_rows[OPT_name].
struct help_row {
    // Must equal the row's position in help_rows, or the build stops at the static_assert below.
    opt_id id;
    // Free text whose embedded newlines are kept. man_page_text turns each line into one unfilled
    // roff line, so continuation lines keep their leading spaces. Some letters are shown in upper
    // case (A, L, C), but read_letters lower-cases option values before matching, so -FXV=A and
    // -FXV=a set the same letter.
    const char *help;
};

// One row per option, in the order of opt_id (checked below).
constexpr help_row help_rows[] = {
    {OPT_ALLOC, "ALLOCate local objects > specified size (in kbytes), -ALLOC=size"},
    {OPT_C, "target C, -C= 2(16 bit ints) 6(64 bit target: 32 bit Int_4 for INTEGER*4)\n"
           "  i(explicit C ints)  u|s(Sun/UNIX SysV C)"},
    {OPT_CD, "-CD[=acr], C Debug code for functs & a(args) c(chgd args) r(retn values)"},
    {OPT_COM, "COMmon transls, -COM=e(add EXTERN)    g(common+init in incls)\n"
              "  l(common to externals w/label leads) m(common max size decl)\n"
              "  n(NO common optimization)            p(pointer to common struct)\n"
              "  u(unique labels)  x(common to externals)"},
    {OPT_CT, "misc C Transls, -CT=   a(ansi C) \n"
             "  d(keep $ in C names)  e(char equiv space)   f(float pt intrns)\n"
             "  l(block logical ifs)  m(latch incls)        p(primary incl filenames)\n"
             "  r(reverse byte order) s(force sgl precision)\n"
             "  t(force logical true on cond. exprs)  u(up the RC_INI threshold) \n"
             "  c(clean C: int main, braced tables, for gcc -Wall -Wextra and C23)"},
    {OPT_DO, "DO opts, -DO=4(FORTRAN-IV/66 DO exec) 7(F77 style DO transl)\n"
             "  c(reduce DO index - C style)\n"
             "  i(reduce implied DO index variables) k(keep DO labels)\n"
             "  r(reduce DO index variables) t(use temps for variable DO tests)"},
    {OPT_FAITHFUL, "FAITHFUL to FORTRAN 77 and gfortran -std=legacy, turns on\n"
                   "  -CT=c f s(C without warnings; REAL constants & intrinsics in single precision)\n"
                   "  -DO=t(trip count fixed at loop start)\n"
                   "  -FX=b f m n o s t u x z \"(BYTE, intrinsics in PARAMETER, IMPLICIT NONE,\n"
                   "     DO WHILE, END DO, NAMELIST, gfortran typing, TYPE*n, init in typestmts,\n"
                   "     unltd conts, .XOR., COMPLEX*16, DOUBLE COMPLEX, dbl quote strs)\n"
                   "  -FXV=% s(%VAL %REF %LOC, SIZEOF)\n"
                   "  -IO=l s(list directed WRITE, STOP & PAUSE as gfortran)\n"
                   "  -OP=r(numeric dummies restrict: they alias no other name)"},
    {OPT_FOR, "FORTRAN vendor options (mutually exclusive)\n"
              "  FOR=CRAY | custom | DG | IBMVS | MS | PRIME | SGI | SUN | VAX)"},
    {OPT_FX, "FORTRAN eXtensions, -FX=\n"
             "  2(INTEGER -> *2) 6(FORTRAN-IV/66) 8(64 bit) 9(ltd F90)\n"
             "  aC(new alt retn char 'C') b(BYTE) c(CALLs to functs)\n"
             "  d(map col1 'D' to ' ') e(EN/DECODE) f(const intrns in params)\n"
             "  g(case sensitive names)\n"
             "  i(loose I/O)     k(keep/SAVE variables)  \n"
             "  L(loose typing)  m(MILSPEC)  n(Namelist) o(gfortran typing)\n"
             "  p(param def typing) q(REAL*16) r(REAL*8 def) s(length spec)\n"
             "  t(init in typestmts) u(unltd conts) wC(chg inline cmt char to 'C')\n"
             "  x(.xor.) y(long card image lines) z(COMPLEX*16) \"(dbl quote strs)\n"
             "  $(col 1 directives)"},
    {OPT_FXM, "MS FORTRAN eXtensions, -FXM= \n"
              "  $(meta commands: $INCLUDE,$DEFINE,$IF,$ELSEIF,$ELSE,$ENDIF,$UNDEFINE)\n"
              "  a(allow alphas in column 1 as comments)"},
    {OPT_FXS, "Sun FORTRAN eXtensions, -FXS=\n"
              "  a(Automatic & static)  p(POINTER)"},
    {OPT_FXV, "VAX FORTRAN eXtensions, -FXV=\n"
              "  A(ACCEPT & TYPE support)\n"
              "  D(DLINE support, 'D' in col1 as comment)\n"
              "  f(variable format exprs)          h(VAX hex & octal const support)\n"
              "  n(indexed I/O)                    o(OPTIONS accepted as literal)\n"
              "  r(structure & record support)     s(Sizeof())\n"
              "  u(unbounded PARAMETER form)       v(VIRTUAL support)\n"
              "  %(VAX builtin function support, %DESCR(), %LOC(), %VAL(), %REF())\n"
              "  \"(PDP \"octal constants)"},
    {OPT_IN, "IN directory for primary files, -IN=directory"},
    {OPT_IO, "I/O transls, -IO=C(generate C formatted I/O for formatted READ/WRITE) \n"
             "  f(fixed width list directed output) \n"
             "  l(list directed WRITE through the run-time library, gfortran layout)\n"
             "  p(printf() transl of WRITE) \n"
             "  s(STOP & PAUSE on stderr, STOP code is the exit status)\n"
             "  z(simple string format transl)"},
    {OPT_M, "Macro names to define, -m=name[:def][, ...]"},
    {OPT_NDNT, "iNDeNTation limit option, -ndnt=<digit>"},
    {OPT_NDNTS, "iNDeNT w/Spaces, -ndnts=<digit>"},
    {OPT_NO, "-NO=c(incl cmts) i(intrinsic pbv)  n(de-include) p(type promotion)"},
    {OPT_OP, "OPtimize, -OP=a(assignments)  i(intrinsics)  m(misc exprs) \n"
             "  n(delete unused names)  r(restrict dummies)  v(vectors)"},
    {OPT_OUT, "c OUTput pathname, -out=path"},
    {OPT_PF, "Prototype Filename, -PF=filename[.h][,rofilename[.h]][,...]"},
    {OPT_PRO, "generate function PROtotypes (no C translations) \n"
              "  PRO=a, generate prototypes with only pass by address\n"
              "  PRO=f, generate prototypes only from function definitions"},
    {OPT_QUERY, "QUERY user before translating - reserved for future use"},
    {OPT_S, "Style, -S=0(zero block cmt indent) 1(one decl/line)  8(tab stops)\n"
            "  b({} style #1)  c(blank block comment leads) \n"
            "  d(alphabetize C declarations)   f(local funct decl)\n"
            "  i(precede inline cmts w/tabs)   j(suppress spaces in subscripts)\n"
            "  k(suppress spaces around ==,!=) l(ell, another 1 decl/line)\n"
            "  n({} style #2)    o(spaces outside for,if,while ()'s)\n"
            "  s(suppress spaces in function call args)\n"
            "  t(assoc trailing comments in type,dim, & params w/name)\n"
            "  u(newlines only, when targeting unix from DOS) v(verbose C code)\n"
            "  w(white book brace style)\n"
            "  y(shroud the generated C code)\n"
            "  z(assoc. inline comments in decls w/name)"},
    {OPT_STR, "STRing transls, -STR=7(F77 intrinsic calls for char/int mixed exprs)\n"
              "  h(int Holleriths to hex nos.) L(add 'L' to length spec char names)\n"
              "  n(don't limit substrings with the character length - None std)\n"
              "  t(trim str consts w/STR=v option on)"},
    {OPT_SQ, "SeQuence field (card image cols 73+), -SQ=c(comment) \n"
             "  L(dele line cmt seq field)"},
    {OPT_V, "Verbose option, -V(display files & functions processed)\n"
            "  -V=L(display lines processed)  n(display no. of stmts)"},
    {OPT_W, "Warning message level, -W=0(none), 1(default), 2(all)"},
    {OPT_X, "Fortran file eXtension: -x=str"},
    {OPT_XINC, "Fortran INClude file eXtension: -xinc=str"},
};

// Walks help_rows and returns false at the first row whose id differs from its index. If the
// OPT_IN and OPT_IO rows were swapped, the row at OPT_IN's index would carry OPT_IO, and the check
// would fail there.
constexpr bool rows_in_enum_order() {
    // The bound is the array's own size, not N_OPTS, so a table shorter than the enum is never
    // read past its end. The size itself is checked separately.
    for (size_t i = 0; i < std::size(help_rows); ++i)
        if (help_rows[i].id != (opt_id)i) return false;
    // Reached only when every row sits at its own index.
    return true;
}

// A missing or extra row stops compilation here, instead of leaving an option without help or an
// index past the array.
static_assert(std::size(help_rows) == N_OPTS);
// Together with the size check, this makes help_rows[OPT_x] always the row of OPT_x, which the
// initialiser below relies on.
static_assert(rows_in_enum_order());

} // namespace

// Filled by expanding KORVA_OPTIONS with one row per option: the stringised name, the numbers 0
// and 1, an empty value string and the help text looked up by OPT_name. value_of and read_letters
// index option_table by opt_id, so the expansion must follow opt_id order for row o to name option
// o. reset_options later clears only the given count and the value of each entry.
option_entry option_table[N_OPTS] = {
#define KORVA_OPT_ROW(name) {#name, 0, 1, std::string(), help_rows[OPT_##name].help},
    KORVA_OPTIONS(KORVA_OPT_ROW)
#undef KORVA_OPT_ROW
};
