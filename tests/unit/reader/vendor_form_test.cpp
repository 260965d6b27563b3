// tests/unit/reader/vendor_form_test.cpp - vendor line forms, column-1 meta commands, comment
// directives and CDC5 sequenced lines.
#include "reader_harness.h"

namespace {

// Sets the vendor and turns on the "$" setting of OPT_FX; without it a '$' in column 1 is refused,
// as dollar_refused_without_fx shows.
void vendor_with_directives(vendor_code v) {
    opts.vendor = v;
    on(OPT_FX, "$");
}

// clang-format off
const line_case cases[] = {
    {"dg_include", [] { opts.vendor = VND_DG; }, "%include 'SYS:DEFS.INC'\n%LIST\n",
     "include 'SYS/DEFS.INC'\n\n", {"*%LIST"}, ""},
    {"dg5_x_line", [] { opts.vendor = VND_DG5; on(OPT_FXV, "d"); }, "X     Y = 1\n      Z = 2\n",
     "\nZ = 2\n\n", {"C     Y = 1"}, ""},
    {"ibmvs_at_line", [] { opts.vendor = VND_IBMVS; }, "@PROCESS OPT(2)\n      X = 1\n",
     "<23>@PROCESS OPT(2)\nX = 1\n\n", {}, ""},
    {"harris_assembler_block", [] { opts.vendor = VND_HAR; },
     ":ASSEM\n  LDA X\n:END\n:LIST\n:OTHER\n      Y = 1\n",
     "<23>:ASSEM\n<23>  LDA X\n<23>:END\n<23>:OTHER\nY = 1\n\n", {"*:LIST"}, ""},
    {"harris_add", [] { vendor_with_directives(VND_HAR); }, "$ADD  *MYFILE  \n", "INCLUDE 'MYFILE'\n\n", {},
     ""},
    {"ms_meta_commands", [] { vendor_with_directives(VND_MS); },
     "$INCLUDE:'F.INC'\n$DEFINE X=1\n$IF X\n$ELSEIF Y\n$UNDEFINE X\n$LARGE\n",
     "INCLUDE 'F.INC'\n<24>MEFINE X=1\n<24>IF X\n<24>ELSEIF Y\n<24>UNDEFINE X\n<23>$LARGE\n\n", {}, ""},
    {"fxm_dollar_like_ms", [] { on(OPT_FX, "$"); on(OPT_FXM, "$"); }, "$endif\n", "<24>endif\n\n", {}, ""},
    {"hp_meta_commands", [] { vendor_with_directives(VND_HP); }, "$INCLUDE 'F'\n$SET X=1\n$ELSEIF\n",
     "INCLUDE 'F'\n<24>SET X=1\n<23>$ELSEIF\n\n", {}, ""},
    {"prime_insert", [] { vendor_with_directives(VND_PRIME); }, "$INSERT SYSCOM>KEYS.INS.FTN /* keys\n",
     "INCLUDE 'SYSCOM/KEYS.INS.FTN'\n\n", {}, ""},
    {"directive_without_vendor_is_literal", [] { on(OPT_FX, "$"); }, "$DEBUG\n", "<23>$DEBUG\n\n", {}, ""},
    {"dollar_refused_without_fx", none, "$DEBUG\n      X = 1\n", "\nX = 1\n\n", {},
     "ERROR: invalid char in label field"},
    {"cdc5_conditional", [] { opts.vendor = VND_CDC5; }, "C$ IF (A)\nC$ OTHER\n      X = 1\nC$ ENDIF\n",
     "<24>$ IF (A)\nX = 1\n<24>$ ENDIF\n\n", {"C$ OTHER"}, ""},
    {"vax_tab_plus", [] { opts.vendor = VND_VAX; }, "\tX = 1\n\t+ 2\n", "X = 1 2\n\n", {}, ""},
    {"ms_tab_continuation", [] { opts.vendor = VND_MS; }, "\tX = 1\n\t& 2\n\t!C\n", "X = 1 2\n\n", {"\t!C"}, ""},
    {"literal_mode", none, "C ~lit_on\nint x;\n  y = 1;\nC ~LIT_OFF\n      Z = 1\n",
     "\n<23>int x;\n<23>  y = 1;\nZ = 1\n\n", {"C ~lit_on", "C ~LIT_OFF"}, ""},
    {"literal_mode_ignores_vendor_forms", [] { opts.vendor = VND_DG; }, "c ~lit_on\n%x = 1;\n* ~lit_off\n",
     "\n<23>%x = 1;\n\n", {"c ~lit_on", "* ~lit_off"}, ""},
    {"directive_junk", none, "C ~lit_on x\n      X = 1\n", "\nX = 1\n\n", {"C ~lit_on x"},
     "\nWARNING: Invalid character - directive ignored!\nFile t.f, Line #1\nC ~lit_on x\n^\n"},
    {"unknown_directive_is_comment", none, "C ~other\n      X = 1\n", "\nX = 1\n\n", {"C ~other"}, ""},
    {"cdc5_sequenced_lines", none,
     "C ~cdc5seq_on\n00010 X = 1\n00020+ + 2\n00030 100 CONTINUE\n00040 C$IF (A)\n* star\nTEXT\n"
     "00050X\nC ~cdc5seq_off\n      Y = 2\n",
     "\nX = 1+ 2\n100: CONTINUE\n<24>$IF (A)\nY = 2\n\n",
     {"C -cdc5seq_on", "** star", "*TEXT", "00050X", "C ~cdc5seq_off"}, ""},
};
// clang-format on

class VendorForm : public ReaderTest, public testing::WithParamInterface<line_case> {};

// Each row goes through check_case; in the stream <24> is how shown() prints PP_MARKER and <23>
// LIT_MARKER, so under MS "$LARGE" stays a literal line while $IF and $UNDEFINE become
// preprocessor lines. Include forms come out as include statements with ':' and '>' in names
// turned into '/', %LIST and :LIST are kept as comments with '*' put in front, and a tab followed
// by '+' (VAX) or '&' (MS) continues the statement, giving "X = 1 2".
TEST_P(VendorForm, StreamCommentsAndConsole) { check_case(GetParam()); }

// The row name becomes the test name, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Reader, VendorForm, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
