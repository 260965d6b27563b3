/* tests/runtime/fmt_write_test.c - formatted WRITE: the FORMAT interpreter's output against
 * gfortran's (table recorded by tools/record_io_cases.py), items one call each as generated
 * loops pass them, internal files, arrays and the errors of a formatted WRITE. */
#include "io_rows.h"
#include "rt_check.h"

static const char *const PATH = "fmt_write_test.tmp";

/* FORMAT, item types, items, text gfortran writes (records joined by \n) */
static const io_row writes[] = {
    /* I: width, minimum digits, sign, overflow */
    {"(I5,I5,I3)", "i", "42|-42|0", "   42  -42  0"},
    {"(I6.4,I6.0,I4.0,I2)", "i", "7|0|5|-5", "  0007         5-5"},
    {"(I3,I2,I1)", "i", "1234|-10|-1", "******"},
    {"(I0,1X,I0,1X,I0)", "i", "0|-2147483647|17", "0 -2147483647 17"},
    {"(SP,I4,S,I4,SP,I4,SS,I4)", "i", "5|5|0|-5", "  +5   5  +0  -5"},
    /* F: rounding to even on exact ties, the sign of zero, the optional zero, overflow */
    {"(F5.0,F5.0,F5.0,F5.0)", "r", "0.5|1.5|2.5|-0.5", "   0.   2.   2.  -0."},
    {"(F5.1,F5.2,F4.2,F3.2)", "d", "-0.04|-0.0|0.5|0.5", " -0.0-0.000.50.50"},
    {"(F6.3,F4.1,F2.0,F1.0)", "d", "0.0625|99.96|9.6|0.4", " 0.062*******"},
    {"(F0.3,1X,F0.0,1X,F0.2)", "d", "-1.5|0.6|0.001", "-1.500 1. .00"},
    {"(F25.5)", "d", "1.0e15", "   1000000000000000.00000"},
    {"(F12.6)", "r", "0.1", "    0.100000"},
    {"(F20.17)", "r", "0.1", " 0.10000000149011612"},
    /* E and D: digits, exponent forms, scale factor */
    {"(E12.5,E12.5,E10.4)", "d", "1234.5|-0.000123456|1.0", " 0.12345E+04-0.12346E-030.1000E+01"},
    {"(E10.3,E10.3,E9.3)", "d", "1.0e-120|1.0e120|1.0e-5", " 0.100-119 0.100+1210.100E-04"},
    {"(E12.4E3,E12.4E1,E9.2E1)", "d", "1.0e-120|5.0|1.0e10", " 0.1000E-119   0.5000E+1*********"},
    {"(E10.4,E11.4,E10.4)", "d", "-1.0|1.0|0.0", "-.1000E+01 0.1000E+010.0000E+00"},
    {"(1P,E12.4,2P,E12.4,-1P,E12.4)", "d", "3.14159|3.14159|3.14159", "  3.1416E+00  31.416E-01  0.0314E+02"},
    {"(D12.4,1PD12.4)", "d", "2.5e-3|2.5e-3", "  0.2500D-02  2.5000D-03"},
    {"(E10.2)", "d", "1.0e300", "  0.10+301"},
    {"(1PE10.2,E12.4)", "r", "-0.0|1.0e-38", " -0.00E+00  1.0000E-38"},
    /* G: F or E by magnitude after rounding, zero, REAL*4 bounds in its own precision */
    {"(G12.4,G12.4,G12.4,G10.3)", "d", "0.0|1.0e10|0.09996|999.6", "   0.000      0.1000E+11  0.9996E-01 0.100E+04"},
    {"(G10.3,G10.3,G10.3,G10.3)", "d", "0.1|1.0|99.95|-12.5", " 0.100      1.00      100.     -12.5    "},
    {"(G8.3,G8.3)", "r", "99.95|9.995", "100.    10.0    "},
    {"(G8.3,G8.3)", "d", "99.949996948242188|9.9949998855590820", "99.9    9.99    "},
    {"(G12.3E3,1PG12.3,G8.4)", "d", "0.5|12345.0|-0.8797", "  0.500        1.234E+04********"},
    {"(G6.2,G6.2,G6.2)", "i", "7|-123|1234567", "     7  -123******"},
    {"(G3.1,G6.2)", "l", "T|F", "  T     F"},
    {"(G8.3)", "c", "abc", "     abc"},
    /* EN and ES */
    {"(EN12.3,EN12.3,EN12.1)", "d", "1234.5|0.00012|999.6", "   1.234E+03 120.000E-06   999.6E+00"},
    {"(ES12.3,ES10.1)", "d", "1234.5|-0.0", "   1.234E+03  -0.0E+00"},
    /* special values */
    {"(F10.2,F5.1,F3.0,E12.4,F2.0)", "d", "inf|-inf|nan|-inf|inf", "  Infinity -InfNaN   -Infinity**"},
    /* L, A */
    {"(L1,L3,L)", "l", "T|F|T", "T  FT"},
    {"(A,A2,A6,'|')", "c", "abc|abc|abc", "abcab   abc|"},
    /* positions, strings, Hollerith */
    {"('a',5X,'b',T2,'c',TR1,'d',TL3,'e')", "i", "", "ae d  b"},
    {"(I2,5X)", "i", "12", "12"},
    {"('it''s',1X,\"say \"\"hi\"\"\",1X,5Hab'cd)", "i", "", "it's say \"hi\" ab'cd"},
    {"(I3,T10,'x',T1,'y')", "i", "5", "y 5      x"},
    /* records, colon, repeat counts, groups */
    {"(I2/I2//I2)", "i", "1|2|3", " 1\n 2\n\n 3"},
    {"(3(I2,:,','))", "i", "1|2", " 1, 2"},
    {"(3(I2,','))", "i", "1|2", " 1, 2,"},
    {"('x=',I2,' y=',I2,' end')", "i", "5", "x= 5 y="},
    {"(2(I2,2(1X,I1)))", "i", "1|2|3|4|5|6", " 1 2 3 4 5 6"},
    /* reversion: to the last group at level 1 with its repeat count, else the whole format */
    {"(I2,2(1X,I1))", "i", "1|2|3|4|5|6|7", " 1 2 3\n 4 5\n 6 7"},
    {"('<',I2,'>')", "i", "1|2|3", "< 1>\n< 2>\n< 3>"},
    {"(I1,(I2,I3),I4)", "i", "1|2|3|4|5|6|7", "1 2  3   4\n 5  6   7"},
    {"('a',(I1))", "i", "1|2", "a1\n2"},
    /* sign, blank and scale controls */
    {"(SP,F6.2,E10.2,G10.3,S,F6.2)", "d", "1.5|1.5|1.5|1.5", " +1.50 +0.15E+01 +1.50      1.50"},
    {"(BZ,I3,BN,F5.1)", "id", "0|2.5", "  0  2.5"},
    {"(2PF8.3,-2PF8.3,F8.3)", "d", "1.2345|1.2345|1.2345", " 123.450   0.012   0.012"},
    {"(-3PF8.1,3PF8.1)", "d", "12345.0|0.5", "    12.3   500.0"},
    /* octal, hexadecimal, binary */
    {"(O6,Z6,B10,Z4.3)", "i", "8|255|5|10", "    10    FF       101 00A"},
    {"(Z10,O12)", "i", "-1|-1", "  FFFFFFFF 37777777777"},
    /* $ keeps the record open */
    {"(A,$)", "c", "abc", "abc"},
    /* items without a data descriptor left */
    {"(F8.3,F8.3)", "r", "1.5", "   1.500"},
};

/* Writes the items of a row one call each, as a generated implied-DO loop does, and ends the
 * record with a call of its own. */
static void write_row(const io_row *r)
{
    char items[IO_MAXITEMS][64];
    int n = io_items(r->items, items);
    open_unit(10, PATH, "REPLACE", "", "", 0);
    if (n == 0) writef(10, r->fmt, "\n");
    for (int k = 0; k < n; k++) {
        const char *s = items[k];
        double d = io_number(s);
        int first = k == 0;
        switch (io_type(r, k)) {
        case 'i': first ? writef(10, r->fmt, "%ld ", atol(s)) : wrtfmt(10, "%ld ", atol(s)); break;
        case 'r': {
            double f = (float)d;
            first ? writef(10, r->fmt, "%g ", f) : wrtfmt(10, "%g ", f);
            break;
        }
        case 'd': first ? writef(10, r->fmt, "%lg ", d) : wrtfmt(10, "%lg ", d); break;
        case 'l': first ? writef(10, r->fmt, "%lt ", (Int_4)(*s == 'T')) : wrtfmt(10, "%lt ", (Int_4)(*s == 'T')); break;
        default: first ? writef(10, r->fmt, "%s ", s) : wrtfmt(10, "%s ", s); break;
        }
    }
    if (n) wrtfmt(10, "\n");
    close_unit(10, "");
}

static void table(void)
{
    char got[IO_TEXT];
    for (size_t i = 0; i < RT_COUNT(writes); i++) {
        write_row(&writes[i]);
        io_slurp(PATH, got, sizeof got);
        CHECK(!strcmp(got, writes[i].want), "%s with %s: got \"%s\", want \"%s\"", writes[i].fmt,
              writes[i].items, got, writes[i].want);
    }
}

/* All items of a statement in one call, REAL*4 values computed in double, and whole arrays. */
static void one_call_and_arrays(void)
{
    char got[IO_TEXT];
    Int_4 iv[4] = {1, -2, 30, 400};
    float fv[3] = {0.5f, 1.25f, -2.0f};
    char cv[3][2] = {{'a', 'b'}, {'c', 'd'}, {'e', 'f'}};
    short hv[2] = {-7, 8};
    open_unit(10, PATH, "REPLACE", "", "", 0);
    writef(10, "(I3,F12.8)", "%ld %g \n", 5, 1.0 / 3.0);  /* REAL*4 1/3, not the double */
    writef(10, "(4I4)", "%Ald \n", (size_t)4, iv);
    writef(10, "(3F6.2)", "%Ag \n", (size_t)3, fv);
    writef(10, "(3A3)", "%As \n", (size_t)3, &cv[0][0], 2);
    writef(10, "(2I3,L2)", "%Ahd %lt \n", (size_t)2, hv, 1);
    writef(10, "*", "%ld %lg %s %lt \n", 5, 1.5, "ab", 0);  /* as a list-directed WRITE */
    close_unit(10, "");
    io_slurp(PATH, got, sizeof got);
    CHECK_STR(got, "  5  0.33333334\n   1  -2  30 400\n  0.50  1.25 -2.00\n ab cd ef\n -7  8 T\n"
                   "5 1.5 ab F ",
              "one call, arrays, FORMAT *");
}

/* Internal WRITE: blank-padded, no NUL after the variable, an overflow is an error. */
static void internal_files(void)
{
    char buf[9];
    memset(buf, 'x', sizeof buf);
    Iwrt_seqbeg(buf, 8, "(I3,A)");
    wrtfmt(INTERNAL_UNIT, "%ld %s \n", 42, "ab");
    CHECK_MEM(buf, " 42ab   x", 9, "internal write pads to its length only");
    memset(buf, 'x', sizeof buf);
    IOCATCH();
    Iwrt_seqbeg(buf, 4, "(I6)");
    wrtfmt(INTERNAL_UNIT, "%ld \n", 1);
    CHECK_LONG(UERR(INTERNAL_UNIT), -2, "internal write past its end: end of record");
    CHECK(buf[4] == 'x', "nothing written past the internal file");
    Iwrt_seqbeg(buf, 4, "(I4)");
    writef(INTERNAL_UNIT, "(I4)", "%ld \n", 77);  /* writef as first call after the begin */
    CHECK_MEM(buf, "  77", 4, "writef after Iwrt_seqbeg");
}

/* Errors of a caught statement: status set, the rest of the statement skipped. */
static void errors(void)
{
    static F77FMT _fmts[] = {{100, "(I5)"}, {200, "(F5.1)"}, {0L, ""}};
    char got[IO_TEXT];
    open_unit(10, PATH, "REPLACE", "", "", 0);
    IOCATCH();
    writef(10, FMTR(200), "%ld \n", 3);
    CHECK_LONG(UERR(10), 5006, "F with an INTEGER item");
    IOCATCH();
    writef(10, FMTR(300), "%ld \n", 3);
    CHECK_LONG(UERR(10), 5006, "unknown FORMAT label");
    IOCATCH();
    writef(10, "(I5,Q)", "%ld \n", 3);
    CHECK_LONG(UERR(10), 5006, "bad FORMAT text");
    IOCATCH();
    writef(10, "('x')", "%ld \n", 3);
    CHECK_LONG(UERR(10), 5006, "no data descriptor for the items");
    IOCATCH();
    writef(10, FMTR(100), "%ld ", 1);  /* a loop's calls after an error do nothing */
    wrtfmt(10, "%lg ", 2.0);
    wrtfmt(10, "%ld ", 3);
    wrtfmt(10, "\n");
    CHECK_LONG(UERR(10), 5006, "error in a continuation call");
    writef(10, FMTR(100), "%ld \n", 9);
    CHECK_LONG(UERR(10), 0, "the next statement starts clean");
    close_unit(10, "");
    io_slurp(PATH, got, sizeof got);
    CHECK_STR(got, "xx    1    9", "partial records stay as gfortran leaves them");
}

int main(int argc, char *argv[])
{
    f77ini(argc, argv);
    table();
    one_call_and_arrays();
    internal_files();
    errors();
    remove(PATH);
    return rt_finish();
}
