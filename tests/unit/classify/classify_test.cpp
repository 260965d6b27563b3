// tests/unit/classify/classify_test.cpp - statement text in, statement code out: every form of
// the statement table, the dialect forms under their options, and what the classifier leaves
// in the token stream for the handler.
#include "classify_harness.h"

namespace {

void none() {}
// Turns on OPT_FX with the argument "9". The rows named f90, the interface, nullify and target
// rows, and the construct-name rows use it.
void fx9() { on(OPT_FX, "9"); }
// Writes the vendor straight into opts. This lasts only for the current test, because the
// fixture's SetUp puts opts back to settings{} before each case.
void harris() { opts.vendor = VND_HAR; }

// One statement: options, text from column 7, and what classify(true) must give. `rest` is
// the statement's remaining tokens (nullptr: not checked); `keyword` the statement word
// (nullptr: not checked).
struct stmt_case {
    // This also becomes the test's name through the generator passed to INSTANTIATE_TEST_SUITE_P.
    // Because gtest needs such names to be unique and made of letters, digits and underscores,
    // every row needs a distinct name of that kind.
    const char *name;
    // It is called inside the test body after SetUp has reset opts. The options in force are
    // therefore the defaults plus whatever this one function turns on.
    void (*setup)();
    const char *text;
    int code;
    // A row that stops at four fields leaves rest unchecked. An explicit "" instead requires that
    // nothing follows the keyword, as the END, CONTINUE and SAVE rows do.
    const char *rest = nullptr;
    // This is compared with stmt_keyword(), which gives a two-word form as one lower-case word.
    // For example, "DOUBLE COMPLEX" is checked against "doublecomplex" and "GO TO 10" against
    // "goto".
    const char *keyword = nullptr;
    // Unlike rest and keyword, this field is always compared, so the default "" asserts that no
    // construct name was set. The rows show the name upper-cased with the blank dropped ("outer :"
    // gives "OUTER") and cut to eight characters ("LONGNAME12:" gives "LONGNAME").
    const char *construct = "";
};

// gtest finds this overload through argument-dependent lookup when it prints a failing parameter.
// A failure then shows the case name instead of the struct's raw bytes.
void PrintTo(const stmt_case &c, std::ostream *os) { *os << c.name; }

// Most keyword rows have a look-alike that the assignment test must turn into SC_ASSIGNMENT. In
// "DO10I=1.5" the dot makes the whole left side one name, "IF (X) = 3" assigns an array element,
// and "GOTO10 = 1" assigns a variable. In rest, names are lower-cased with inner blanks dropped
// ("A B = 1" gives "ab = 1"). The apostrophe of a unit-record form shows as "@". A token with no
// text and a class outside the printable range shows as <class>, which is how ".GT." appears.
const stmt_case cases[] = {
    // Program units.
    {"program", none, "PROGRAM P", SC_PROGRAM, "p"},
    {"subroutine", none, "SUBROUTINE S(A, B)", SC_SUBROUTINE},
    {"function", none, "FUNCTION F(X)", SC_FUNCTION, "f ( x )"},
    {"block_data", none, "BLOCK DATA INIT", SC_BLOCKDATA, "init", "blockdata"},
    {"blockdata_one_word", none, "BLOCKDATA", SC_BLOCKDATA},
    {"block_alone_is_assignment", none, "BLOCK X = 1", SC_ASSIGNMENT},
    {"entry", none, "ENTRY E(X)", SC_ENTRY},
    // Type statements.
    {"byte", none, "BYTE B", SC_BYTE},
    {"character", none, "CHARACTER*8 C", SC_CHARACTER, "* 8 c"},
    {"complex", none, "COMPLEX Z", SC_COMPLEX},
    {"double_complex", none, "DOUBLE COMPLEX Z", SC_DOUBLECOMPLEX, "z", "doublecomplex"},
    {"doublecomplex_one_word", none, "DOUBLECOMPLEX Z", SC_DOUBLECOMPLEX},
    {"double_precision", none, "DOUBLE PRECISION X", SC_DOUBLEPRECISION, "x", "doubleprecision"},
    {"doubleprecision_one_word", none, "DOUBLEPRECISION X", SC_DOUBLEPRECISION, "x"},
    {"double_alone_is_assignment", none, "DOUBLE X", SC_ASSIGNMENT, "doublex"},
    {"integer", none, "INTEGER I", SC_INTEGER, "i"},
    {"integer_kind_f77_is_array", none, "INTEGER(4) I", SC_ASSIGNMENT},
    {"integer_kind_f90", fx9, "INTEGER(KIND=4) I", SC_INTEGER, "( kind = 4 ) i"},
    {"integer_array_assigned_f90", fx9, "INTEGER(4) = 1", SC_ASSIGNMENT, "integer ( 4 ) = 1"},
    {"logical", none, "LOGICAL L", SC_LOGICAL},
    {"real", none, "REAL X", SC_REAL},
    {"real_assigned", none, "REAL = 2.5", SC_ASSIGNMENT, "real = 2.5"},
    // Specification statements.
    {"allocatable", none, "ALLOCATABLE A(:)", SC_ALLOCATABLE},
    {"common", none, "COMMON /B/ X", SC_COMMON, "/ b / x"},
    {"data", none, "DATA X /1.0/", SC_DATA},
    {"data_array_assigned", none, "DATA(2) = 1", SC_ASSIGNMENT},
    {"dimension", none, "DIMENSION A(10)", SC_DIMENSION},
    {"equivalence", none, "EQUIVALENCE (A, B)", SC_EQUIVALENCE, "( a , b )"},
    {"external", none, "EXTERNAL F", SC_EXTERNAL},
    {"implicit", none, "IMPLICIT REAL (A-H)", SC_IMPLICIT},
    {"implicit_none_two_words", none, "IMPLICIT NONE", SC_IMPLICIT, "none"},
    {"implicitnone", none, "IMPLICITNONE", SC_IMPLICITNONE},
    {"intrinsic", none, "INTRINSIC SIN", SC_INTRINSIC},
    {"namelist", none, "NAMELIST /N/ X", SC_NAMELIST},
    {"parameter", none, "PARAMETER (N = 10)", SC_PARAMETER, "( n = 10 )"},
    {"save", none, "SAVE", SC_SAVE, ""},
    {"record", none, "RECORD /S/ R", SC_RECORD},
    {"structure", none, "STRUCTURE /S/", SC_STRUCTURE},
    {"union", none, "UNION", SC_UNION},
    {"map", none, "MAP", SC_MAP},
    {"virtual_off", none, "VIRTUAL A(10)", SC_ASSIGNMENT},
    {"virtual_on", [] { on(OPT_FXV, "v"); }, "VIRTUAL A(10)", SC_DIMENSION, "a ( 10 )"},
    // END and its two-word forms.
    {"end", none, "END", SC_END, ""},
    {"end_function_left", none, "END FUNCTION F", SC_END},
    {"end_if", none, "END IF", SC_ENDIF, "", "endif"},
    {"endif", none, "ENDIF", SC_ENDIF, ""},
    {"end_do", none, "END DO", SC_ENDDO, ""},
    {"enddo", none, "ENDDO", SC_ENDDO},
    {"end_file", none, "END FILE 8", SC_ENDFILE, "8"},
    {"endfile", none, "ENDFILE 8", SC_ENDFILE, "8"},
    {"end_select", none, "END SELECT", SC_ENDSELECT},
    {"endselect", none, "ENDSELECT", SC_ENDSELECT},
    {"end_type", none, "END TYPE", SC_ENDTYPE},
    {"endtype", none, "ENDTYPE", SC_ENDTYPE},
    {"end_structure", none, "END STRUCTURE", SC_ENDSTRUCTURE},
    {"endstructure", none, "ENDSTRUCTURE", SC_ENDSTRUCTURE},
    {"end_union", none, "END UNION", SC_ENDUNION},
    {"endunion", none, "ENDUNION", SC_ENDUNION},
    {"end_map", none, "END MAP", SC_ENDMAP},
    {"endmap", none, "ENDMAP", SC_ENDMAP},
    {"end_interface", none, "END INTERFACE", SC_ENDINTERFACE},
    {"end_while_not_harris", none, "END WHILE", SC_END},
    {"end_assigned", none, "END = 1", SC_ASSIGNMENT, "end = 1"},
    // Executable statements.
    {"assign", none, "ASSIGN 10 TO I", SC_ASSIGN},
    {"call", none, "CALL SUB(X)", SC_CALL, "sub ( x )"},
    {"continue", none, "CONTINUE", SC_CONTINUE, ""},
    {"cycle", none, "CYCLE", SC_CYCLE},
    {"exit", none, "EXIT", SC_EXIT},
    {"do", none, "DO 10 I = 1, 5", SC_DO, "10 i = 1 , 5"},
    {"do_one_token_is_assignment", none, "DO10I=1.5", SC_ASSIGNMENT, "do10i = 1.5"},
    {"do_while_two_words", none, "DO WHILE (X .LT. 1)", SC_DO},
    {"dowhile", none, "DOWHILE (X)", SC_DOWHILE, "( x )"},
    {"if_logical", none, "IF (X) GOTO 5", SC_IF, "( x ) goto5"},
    {"if_arithmetic", none, "IF (A(I)) 10, 20, 30", SC_IF, "( a ( i ) ) 10 , 20 , 30"},
    {"if_array_assigned", none, "IF (X) = 3", SC_ASSIGNMENT},
    {"if_substring_assigned", none, "IF (I)(1:3) = 'ABC'", SC_ASSIGNMENT},
    {"else", none, "ELSE", SC_ELSE, ""},
    {"else_if", none, "ELSE IF (X) THEN", SC_ELSEIF, "( x ) then", "elseif"},
    {"elseif", none, "ELSEIF (X) THEN", SC_ELSEIF, "( x ) then"},
    {"go_to", none, "GO TO 10", SC_GOTO, "10", "goto"},
    {"goto", none, "GOTO 10", SC_GOTO, "10"},
    {"goto_number", none, "GOTO10", SC_GOTO, "10", "goto"},
    {"goto_number_zeros", none, "GOTO010", SC_GOTO, "10"},
    {"goto_number_more", none, "GOTO10X = 1", SC_ASSIGNMENT, "goto10x = 1"},
    {"goto_number_assigned", none, "GOTO10 = 1", SC_ASSIGNMENT, "goto10 = 1"},
    {"goto_computed", none, "GOTO (10, 20), I", SC_GOTO, "( 10 , 20 ) , i"},
    {"go_alone_is_assignment", none, "GO = 1", SC_ASSIGNMENT, "go = 1"},
    {"return", none, "RETURN", SC_RETURN, ""},
    {"return_number", none, "RETURN1", SC_RETURN, "1"},
    {"stop", none, "STOP 'done'", SC_STOP, "'done'"},
    {"stop_number", none, "STOP5", SC_STOP, "5"},
    {"pause", none, "PAUSE", SC_PAUSE},
    {"pause_number", none, "PAUSE5", SC_PAUSE, "5"},
    {"select_case", none, "SELECT CASE (I)", SC_SELECTCASE, "( i )", "selectcase"},
    {"selectcase", none, "SELECTCASE (I)", SC_SELECTCASE},
    {"select_alone_is_assignment", none, "SELECT = 1", SC_ASSIGNMENT},
    {"case", none, "CASE (1)", SC_CASE, "( 1 )"},
    {"case_default", none, "CASE DEFAULT", SC_CASEDEFAULT, "", "casedefault"},
    {"casedefault", none, "CASEDEFAULT", SC_CASEDEFAULT},
    {"allocate", none, "ALLOCATE (A(10))", SC_ALLOCATE},
    {"deallocate", none, "DEALLOCATE (A)", SC_DEALLOCATE},
    {"decode", none, "DECODE (4, 10, C) X", SC_DECODE},
    {"encode", none, "ENCODE (4, 10, C) X", SC_ENCODE},
    {"include", none, "INCLUDE 'a.inc'", SC_INCLUDE, "'a.inc'"},
    {"include_paren_is_array", none, "INCLUDE (2) = 1", SC_ASSIGNMENT},
    {"include_ibm_member", [] { opts.vendor = VND_IBMVS; }, "INCLUDE (MEMBER)", SC_INCLUDE,
     "( member )"},
    {"format", none, "FORMAT (I5, 2X)", SC_FORMAT},
    // Input/output.
    {"print", none, "PRINT *, X", SC_PRINT},
    {"read", none, "READ (5, *) X", SC_READ, "( 5 , * ) x"},
    {"read_format_constant", none, "READ (5, '(A)') C", SC_READ, "( 5 , '(A)' ) c"},
    {"read_unit_record", none, "READ (5'10) A", SC_READ, "( 5 @ 10 ) a"},
    {"read_short", none, "READ 10, X", SC_READ},
    {"read_record_field", none, "READ.X = 1", SC_ASSIGNMENT, "read . x = 1"},
    {"read_array_assigned", none, "READ(2) = 1", SC_ASSIGNMENT},
    {"write", none, "WRITE (6, 100) (A(I), I = 1, 3)", SC_WRITE},
    {"write_unit_record", none, "WRITE (8'N) A", SC_WRITE, "( 8 @ n ) a"},
    {"open", none, "OPEN (8, FILE='X')", SC_OPEN},
    {"close", none, "CLOSE (8)", SC_CLOSE},
    {"inquire", none, "INQUIRE (FILE='X', EXIST=L)", SC_INQUIRE},
    {"backspace", none, "BACKSPACE 8", SC_BACKSPACE, "8"},
    {"backspace_number", none, "BACKSPACE8", SC_BACKSPACE, "8"},
    {"rewind", none, "REWIND 8", SC_REWIND},
    {"rewind_number", none, "REWIND8", SC_REWIND, "8"},
    {"rewind_number_lower", none, "rewind8", SC_REWIND, "8"},
    {"endfile_number", none, "ENDFILE8", SC_ENDFILE, "8"},
    {"accept_off", none, "ACCEPT *, X", SC_ASSIGNMENT},
    {"accept_on", [] { on(OPT_FXV, "a"); }, "ACCEPT *, X", SC_READ, "* , x"},
    {"type_off", none, "TYPE *, X", SC_ASSIGNMENT, "type * , x"},
    {"type_vax", [] { on(OPT_FXV, "a"); }, "TYPE *, X", SC_PRINT, "* , x"},
    {"type_f90", fx9, "TYPE POINT", SC_DERIVEDTYPE, "point"},
    {"type_f90_declaration", fx9, "TYPE (POINT) :: P", SC_DERIVEDTYPE},
    // Dialect words under their options, and without them.
    {"options_on", [] { on(OPT_FXV, "o"); }, "OPTIONS /CHECK", SC_OPTIONS},
    {"options_off", none, "OPTIONS /CHECK", SC_ASSIGNMENT},
    {"delete_on", [] { on(OPT_FXV, "n"); }, "DELETE (8, REC=1)", SC_DELETE},
    {"delete_off", none, "DELETE (8, REC=1)", SC_ASSIGNMENT},
    {"rewrite_on", [] { on(OPT_FXV, "n"); }, "REWRITE (8) X", SC_REWRITE},
    {"unlock_on", [] { on(OPT_FXV, "n"); }, "UNLOCK 8", SC_UNLOCK},
    {"find_on", [] { on(OPT_FXV, "e"); }, "FIND (8, REC=5)", SC_FIND},
    {"interface_on", fx9, "INTERFACE", SC_INTERFACE},
    {"interface_off", none, "INTERFACE", SC_ASSIGNMENT},
    {"nullify_on", fx9, "NULLIFY (P)", SC_NULLIFY},
    {"target_on", fx9, "TARGET T", SC_TARGET},
    {"pointer_f90", fx9, "POINTER P", SC_POINTER},
    {"pointer_sun", [] { on(OPT_FXS, "p"); }, "POINTER (P, X)", SC_POINTER, "( p , x )"},
    {"pointer_off", none, "POINTER (P, X)", SC_ASSIGNMENT},
    {"automatic_on", [] { on(OPT_FXS, "a"); }, "AUTOMATIC A", SC_AUTOMATIC},
    {"static_on", [] { on(OPT_FXS, "a"); }, "STATIC S", SC_STATIC},
    {"static_off", none, "STATIC S", SC_ASSIGNMENT},
    // Construct names.
    {"construct_name", fx9, "OUTER: DO I = 1, N", SC_DO, "i = 1 , n", nullptr, "OUTER"},
    {"construct_name_cut", fx9, "LONGNAME12: IF (X) THEN", SC_IF, nullptr, nullptr, "LONGNAME"},
    {"construct_name_blank", fx9, "outer : select case (i)", SC_SELECTCASE, "( i )", nullptr,
     "OUTER"},
    {"double_colon_no_construct", fx9, "INTEGER :: I", SC_INTEGER, ": : i"},
    {"construct_name_needs_f90", none, "OUTER: DO I = 1, N", SC_ASSIGNMENT},
    // Harris.
    {"harris_special_common", harris, "SPECIAL COMMON /X/ A", SC_SPECIALCOMMON, "/ x / a",
     "specialcommon"},
    {"harris_break", harris, "BREAK", SC_PAUSE},
    {"harris_orif", harris, "ORIF (X)", SC_ELSEIF},
    {"harris_for", harris, "FOR I = 1, 10", SC_FOR, "i = 1 , 10"},
    {"harris_end_for", harris, "END FOR", SC_ENDFOR},
    {"harris_endfor", harris, "ENDFOR", SC_ENDFOR},
    {"harris_loop", harris, "LOOP", SC_LOOP},
    {"harris_end_loop", harris, "END LOOP", SC_ENDLOOP},
    {"harris_endloop", harris, "ENDLOOP", SC_ENDLOOP},
    {"harris_while", harris, "WHILE (X)", SC_WHILE, "( x )"},
    {"harris_end_while", harris, "END WHILE", SC_ENDWHILE},
    {"harris_endwhile", harris, "ENDWHILE", SC_ENDWHILE},
    {"harris_until", harris, "UNTIL (X)", SC_UNTIL},
    {"harris_exit", harris, "EXIT", SC_EXIT},
    {"harris_exit_do", harris, "EXIT DO", SC_EXITDO, "", "exitdo"},
    {"harris_escape_do", harris, "ESCAPE DO", SC_EXITDO},
    {"harris_exit_do_if", harris, "EXIT DO IF (X)", SC_EXITDOIF, "( x )"},
    {"harris_escape_do_if", harris, "ESCAPE DO IF (X)", SC_EXITDOIF},
    {"harris_exit_for", harris, "EXIT FOR", SC_EXITFOR},
    {"harris_escape_for", harris, "ESCAPE FOR", SC_EXITFOR},
    {"harris_exit_for_if", harris, "EXIT FOR IF (X)", SC_EXITFORIF},
    {"harris_escape_for_if", harris, "ESCAPE FOR IF (X)", SC_EXITFORIF},
    {"harris_exit_if", harris, "EXIT IF", SC_EXITIF},
    {"harris_escape_if", harris, "ESCAPE IF", SC_EXITIF},
    {"harris_exit_if_if", harris, "EXIT IF IF (X)", SC_EXITIFIF},
    {"harris_escape_if_if", harris, "ESCAPE IF IF (X)", SC_EXITIFIF},
    {"harris_exit_loop", harris, "EXIT LOOP", SC_EXITLOOP},
    {"harris_escape_loop", harris, "ESCAPE LOOP", SC_EXITLOOP},
    {"harris_exit_loop_if", harris, "EXIT LOOP IF (X)", SC_EXITLOOPIF},
    {"harris_escape_loop_if", harris, "ESCAPE LOOP IF (X)", SC_EXITLOOPIF},
    {"harris_exit_while", harris, "EXIT WHILE", SC_EXITWHILE},
    {"harris_escape_while", harris, "ESCAPE WHILE", SC_EXITWHILE},
    {"harris_exit_while_if", harris, "EXIT WHILE IF (X .GT. 1)", SC_EXITWHILEIF, "( x <375> 1 )",
     "exitwhileif"},
    {"harris_escape_while_if", harris, "ESCAPE WHILE IF (X)", SC_EXITWHILEIF},
    {"harris_exitwhileif_one_word", harris, "EXITWHILEIF(X)", SC_EXITWHILEIF, "( x )"},
    {"exit_while_if_not_harris", none, "EXIT WHILE IF (X .GT. 1)", SC_EXIT},
    {"harris_exit_variable", harris, "EXITCODE = 1", SC_ASSIGNMENT, "exitcode = 1"},
    {"harris_unknown_word", harris, "FROBNICATE X", SC_NONE, "frobnicatex"},
    {"harris_assignment", harris, "X = 1", SC_ASSIGNMENT, "x = 1"},
    // Words that are no keywords.
    {"assignment", none, "X = 1.5", SC_ASSIGNMENT, "x = 1.5", "x"},
    {"assignment_blank_in_name", none, "A B = 1", SC_ASSIGNMENT, "ab = 1"},
    {"mixed_case", none, "Go To 10", SC_GOTO, "10"},
    {"names_kept_as_written", [] { on(OPT_FX, "g"); }, "EndIf", SC_ENDIF},
    {"array_assignment", none, "CALL(3) = 1", SC_ASSIGNMENT, "call ( 3 ) = 1"},
};

// The fixture supplies a fresh reader, tokenizer and classifier, and the parameter supplies one
// row. Each instance is a separate test, so one row's options cannot reach another.
class StatementForms : public ClassifyTest, public testing::WithParamInterface<stmt_case> {};

TEST_P(StatementForms, Classify) {
    const stmt_case &c = GetParam();
    c.setup();
    // stmt_line puts the text in card form from column 7, so "GOTO10" becomes six blanks, "GOTO10"
    // and a newline. classify_text then classifies it with the assignment test on.
    classified got = classify_text(stmt_line(c.text));
    EXPECT_EQ(got.code, c.code);
    // classify_text leaves got.rest empty when the code is TK_EOS or TK_EOF. Rows with a rest
    // string therefore only make sense for statement codes.
    if (c.rest) EXPECT_EQ(got.rest, c.rest);
    if (c.keyword) EXPECT_EQ(got.keyword, c.keyword);
    EXPECT_EQ(got.construct, c.construct);
}

// Each instance is named after its row, for example Table/StatementForms.Classify/goto_number. A
// gtest filter can then run a single form.
INSTANTIATE_TEST_SUITE_P(Table, StatementForms, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every keyword of the table is found, whatever its case.
TEST(KeywordTable, LookupIgnoresCase) {
    // This is a plain TEST with no fixture, so the keyword table must be built here before any
    // lookup.
    init_keywords();
    // The table keys DO as "do_". The bare "do", like the empty string, gives 0.
    EXPECT_EQ(keyword_code("do_"), SC_DO);
    EXPECT_EQ(keyword_code("DoUbLePrEcIsIoN"), SC_DOUBLEPRECISION);
    // Lookups can return codes that are not statements: "virtual" yields KC_VIRTUAL, which the FXV
    // option's "v" letter turns into SC_DIMENSION in the table above.
    EXPECT_EQ(keyword_code("virtual"), KC_VIRTUAL);
    EXPECT_EQ(keyword_code("do"), 0);
    EXPECT_EQ(keyword_code(""), 0);
    init_keywords(); // again: the buckets are rebuilt, not chained twice
    // This lookup after the second build shows that the rebuilt table still answers.
    EXPECT_EQ(keyword_code("write"), SC_WRITE);
}

// With no fixture to reset the settings, this test sets opts itself on entry. It resets opts again
// at the end so the OPT_FX change does not leak into later tests.
TEST(StatementTable, NamesAndOptions) {
    opts = settings{};
    EXPECT_STREQ(stmt_name(SC_EXITWHILEIF), "EXIT WHILE IF");
    // stmt_name gives the spaced wording of a statement, and nullptr for a code with no entry,
    // such as 1.
    EXPECT_EQ(stmt_name(1), nullptr);
    EXPECT_TRUE(stmt_enabled(SC_DO));
    // Under default settings DO is enabled and DO WHILE is not. The "m" letter of OPT_FX reverses
    // that and also disables NAMELIST.
    EXPECT_FALSE(stmt_enabled(SC_DOWHILE));
    on(OPT_FX, "m");
    EXPECT_TRUE(stmt_enabled(SC_DOWHILE));
    EXPECT_FALSE(stmt_enabled(SC_NAMELIST));
    opts = settings{};
}

// The classifier hands on a first token that is no name as its class.
TEST_F(ClassifyTest, EmptyStatementGivesEndOfStatement) {
    // The first card holds only a label, so the first statement is empty. The following label_text
    // and classify pair then reaches "X = 1".
    EXPECT_EQ(classify_text("   10\n      X = 1\n").code, TK_EOS);
    label_text();
    EXPECT_EQ(classify(true), SC_ASSIGNMENT);
}

TEST_F(ClassifyTest, LiteralLineGivesItsClass) {
    // A line beginning with '%' comes back as TK_LITLINE rather than as a statement code.
    EXPECT_EQ(classify_text("%  x = 1;\n").code, TK_LITLINE);
}

// The reader ends the input with an empty statement.
TEST_F(ClassifyTest, EndOfInput) {
    // With empty source, the first call gives the empty statement. Only a further classify, with
    // no label_text in between, reaches TK_EOF.
    EXPECT_EQ(classify_text("").code, TK_EOS);
    EXPECT_EQ(classify(true), TK_EOF);
}

// SetUp resets fst, so complex_used starts at 0. Each classify_text rewrites t.f and opens it
// again, while fst carries over between the two calls.
TEST_F(ClassifyTest, ComplexStatementsMarkComplexUsed) {
    classify_text(stmt_line("INTEGER I"));
    EXPECT_EQ(fst.complex_used, 0);
    classify_text(stmt_line("DOUBLE COMPLEX Z"));
    EXPECT_EQ(fst.complex_used, 1);
}

TEST_F(ClassifyTest, StatementSlotComesFromTheHook) {
    // classify_hook is global and SetUp does not touch it. The hook must be cleared at the end, or
    // later tests would keep the slot 7.
    classify_hook.statement_slot = [] { return 7; };
    classify_text(stmt_line("X = 1"));
    EXPECT_EQ(stmt_slot, 7);
    classify_hook.statement_slot = nullptr;
    classify_text(stmt_line("X = 1"));
    // With no hook installed, stmt_slot falls back to 0.
    EXPECT_EQ(stmt_slot, 0);
}

// Without the assignment test a keyword stays a keyword.
TEST_F(ClassifyTest, NoAssignmentTest) {
    // The table row if_array_assigned turns this same text into SC_ASSIGNMENT. With the test
    // turned off, the leading IF decides.
    EXPECT_EQ(classify_text(stmt_line("IF (X) = 3"), false).code, SC_IF);
}

// The driver's typed-function check after the type keyword.
TEST_F(ClassifyTest, TypedFunction) {
    // The two cards differ only in whether FUNCTION follows the type keyword.
    open_text(stmt_line("INTEGER FUNCTION F(X)") + stmt_line("INTEGER F"));
    label_text();
    ASSERT_EQ(classify(true), SC_INTEGER);
    // is_typed_function is given the type code already returned. It answers SC_FUNCTION and
    // consumes FUNCTION when that word follows, as the rest "f ( x )" shows. Otherwise it returns
    // the code it was given and leaves the tokens alone.
    EXPECT_EQ(is_typed_function(SC_INTEGER), SC_FUNCTION);
    EXPECT_EQ(rest_of_statement(), "f ( x )");
    // Every new statement in a shared source starts with label_text before classify, as here and
    // in SuccessiveStatements.
    label_text();
    ASSERT_EQ(classify(true), SC_INTEGER);
    EXPECT_EQ(is_typed_function(SC_INTEGER), SC_INTEGER);
    EXPECT_EQ(rest_of_statement(), "f");
}

TEST_F(ClassifyTest, JoinWord) {
    open_text(stmt_line("FOO BAR BAZ"));
    label_text();
    // With the assignment test off, text that matches no keyword still comes back as
    // SC_ASSIGNMENT.
    ASSERT_EQ(classify(false), SC_ASSIGNMENT);
    char text[TOKEN_BUF_SIZE];
    // Blank skipping is turned off so that FOO, BAR and BAZ stay separate words for join_word to
    // test one at a time.
    set_blank_skipping(false);
    ASSERT_EQ(next_token(text), TK_NAME); // the pushed-back first word
    // join_word compares the next word with its second argument, ignoring case. On a match it
    // appends the word to the keyword and returns the third argument, so the keyword becomes
    // "foobar" and the call gives 2. BAZ does not match "bar", so the second call returns its
    // first argument, 3, and leaves BAZ to be read.
    EXPECT_EQ(join_word(1, "Bar", 2), 2);
    EXPECT_STREQ(stmt_keyword(), "foobar");
    EXPECT_EQ(join_word(3, "bar", 4), 3);
    // rest_of_statement reads in blank-skipping mode, so that mode is switched back on first.
    set_blank_skipping(true);
    EXPECT_EQ(rest_of_statement(), "baz");
}

TEST_F(ClassifyTest, SkipStatementLeavesTheEnd) {
    open_text(stmt_line("SPECIAL COMMON /X/ A, 'B'") + stmt_line("Y = 2"));
    label_text();
    // The whole statement is dropped, quoted text included, but its end-of-statement token is left
    // unread. The caller reads it, as the next check does, before starting the next card.
    skip_statement();
    char text[TOKEN_BUF_SIZE];
    EXPECT_EQ(next_token(text), TK_EOS);
    label_text();
    EXPECT_EQ(classify(true), SC_ASSIGNMENT);
    EXPECT_EQ(rest_of_statement(), "y = 2");
}

// Statements that follow one another: nothing read ahead leaks into the next statement.
TEST_F(ClassifyTest, SuccessiveStatements) {
    // These are forms the table treats specially: the assignment test on IF, the label glued to
    // GOTO, the apostrophe unit-record READ, and END. Run in sequence, they show each one is
    // consumed exactly.
    open_text(stmt_line("IF (X) = 3") + stmt_line("GOTO10") + stmt_line("READ (5'10) A") +
              stmt_line("END"));
    const int expected[] = {SC_ASSIGNMENT, SC_GOTO, SC_READ, SC_END};
    for (int code : expected) {
        label_text();
        EXPECT_EQ(classify(true), code);
        // The rest is read to the statement's end so the next label_text starts on the next card.
        rest_of_statement();
    }
    label_text();
    // After the last card the input gives one empty statement and then TK_EOF, the same as for the
    // empty source in EndOfInput.
    EXPECT_EQ(classify(true), TK_EOS);
    EXPECT_EQ(classify(true), TK_EOF);
}

} // namespace
