/* tests/runtime/intrinsics_test.c - ANINT, SIGN, DIM, DPROD, NINT, MOD, ISIGN, IDIM, MAX and
 * MIN with their v forms and end markers, intrinsics passed as arguments, the numeric inquiry
 * constants, LEN_TRIM, MVBITS, the g77 random numbers and the CHARACTER results of the clock
 * and command-line subroutines. */
#include <kvrt.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>

#include "rt_check.h"

/* Checks the runtime's intrinsic entry points against tables of inputs and expected results, each
   case reported through the rt_check macros and summed up by rt_finish. main runs the groups in a
   fixed order, and none of them depends on another's result. Results where the sign of zero or
   exact rounding matters are compared bit for bit, not with ==. The only state shared across calls
   is the SIGFPE jump buffer used by integer_functions and the random sequence, which
   random_numbers reseeds itself. */
static void real_functions(void) {
    /* Each row holds x, the ANINT result and the NINT result; halves round away from zero, so 2.5
       gives 3 and -2.5 gives -3, and -0.4 must give -0.0, not +0.0. */
    static const struct {
        double x, anint;
        Int_4 nint;
    } rounding[] = {
        {2.5, 3, 3},        {-2.5, -3, -3},  {-0.5, -1, -1},
        {0.49999997, 0, 0}, {-0.4, -0.0, 0}, {1e10, 1e10, 0 /* not checked */},
    };
    for (size_t k = 0; k < RT_COUNT(rounding); k++) {
        char what[40];
        snprintf(what, sizeof what, "ANINT(%g)", rounding[k].x);
        CHECK_DOUBLE_BITS(fnint(rounding[k].x), rt_bits_double(rounding[k].anint), what);
        /* The 0.49999997 row as a float is just under 0.5, but 0.49999997f + 0.5f rounds up to
           1.0f, so rounding by adding one half would wrongly give 1 here. */
        CHECK_FLOAT_BITS(fnintf((float)rounding[k].x), rt_bits_float((float)rounding[k].anint),
                         what);
        /* The 1e10 row lies outside Int_4, so its NINT column is never compared. */
        if (fabs(rounding[k].x) < 1e9) {
            CHECK_LONG(nint(rounding[k].x), rounding[k].nint, what);
            CHECK_LONG(nintf((float)rounding[k].x), rounding[k].nint, what);
            CHECK_LONG(snint(rounding[k].x), rounding[k].nint, what);
        }
    }
    /* SIGN copies the sign bit of the second argument, so -0.0 counts as negative and +0.0 as
       positive. */
    CHECK_DOUBLE_BITS(sign(2.0, -0.0), rt_bits_double(-2.0), "SIGN(2.0,-0.0)");
    CHECK_DOUBLE_BITS(sign(-3.0, 0.0), rt_bits_double(3.0), "SIGN(-3.0,0.0)");
    CHECK_FLOAT_BITS(signf(0.0f, -1.0f), 0x80000000, "SIGN(0.0,-1.0) in float");
    /* A plain -0.0 - 0.0 yields -0.0; DIM must give +0.0 here, which the bit compare against 0
       tells apart. */
    CHECK_DOUBLE_BITS(posdif(-0.0, 0.0), 0, "DIM(-0.0,0.0) is +0.0");
    CHECK(posdif(5, 3) == 2 && posdif(3, 5) == 0 && posdiff(1.5f, 0.25f) == 1.25f, "DIM");
    /* DPROD multiplies the two REAL*4 values in double, so the expected pattern is the product of
       float 1.1 with itself, not 1.21. */
    CHECK_DOUBLE_BITS(dprod(1.1f, 1.1f), 0x3FF35C2903D70A40ULL, "DPROD(1.1,1.1)");
    CHECK(dprodf(1.1f, 1.1f) == dprod(1.1f, 1.1f), "DPROD in float arguments");
}

/* Jump target shared by on_fpe and the trap test; it is only valid while integer_functions'
   sigsetjmp frame is live. */
static sigjmp_buf fpe_jump;
static void on_fpe(int sig) {
    (void)sig;
    /* The nonzero value makes sigsetjmp return 1, and the saved signal mask is restored, so SIGFPE
       is not left blocked. */
    siglongjmp(fpe_jump, 1);
}

static void integer_functions(void) {
    /* Rows hold a, b and the expected MOD, ISIGN and IDIM. MOD takes the sign of a (MOD(-7,3) =
       -1); ISIGN of the most negative value stays itself; IDIM(2147483647, -2147483648) wraps to
       -1. */
    static const struct {
        Int_4 a, b, mod, isign, idim;
    } cases[] = {
        {-7, 3, -1, 7, 0},
        {7, -3, 1, -7, 10},
        {3, 0, 0 /* not checked */, 3, 3},
        {-3, 0, 0, 3, 0},
        {-2147483647L - 1, -1, 0, -2147483647L - 1, 0},
        {5, 5, 0, 5, 0},
        {2147483647L, -2147483647L - 1, 2147483647L, -2147483647L, -1},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++) {
        Int_4 a = cases[k].a, b = cases[k].b;
        char what[64];
        snprintf(what, sizeof what, "(%d,%d)", (int)a, (int)b);
        /* A zero divisor is not compared here; MOD(5,0) is tested below for its SIGFPE instead. */
        if (b != 0) CHECK_LONG(mod(a, b), cases[k].mod, what);
        CHECK_LONG(isign(a, b), cases[k].isign, what);
        CHECK_LONG(iposdif(a, b), cases[k].idim, what);
    }
    /* 32767 - (-32768) is 65535, which wraps to -1 in 16 bits. */
    CHECK(smod(-7, 3) == -1 && ssign(-32768, 1) == -32768 && sposdif(32767, -32768) == -1,
          "INTEGER*2 MOD, ISIGN, IDIM wrap in 16 bits");
    CHECK(sabs(-5) == 5 && sabs(-32768) == -32768, "INTEGER*2 IABS");
    /* 10^10 needs more than 32 bits; 10^10 mod 7 is 4, so MOD(-10^10, 7) takes a's sign and gives
       -4. */
    dbl_long ten10 = 10000000000LL;
    CHECK(mod(ten10, 3) == 1 && mod(-ten10, 7) == -4 && isign(ten10, -1) == -ten10 &&
              iposdif(ten10, 1) == ten10 - 1 && mod(-9223372036854775807LL - 1, -1LL) == 0,
          "INTEGER*8 operands keep 64 bits (-FX=8)");

    /* The old handler is kept and put back afterwards, so the rest of the program keeps its
       previous SIGFPE behaviour. */
    struct sigaction act = {0}, old;
    act.sa_handler = on_fpe;
    sigaction(SIGFPE, &act, &old);
    /* volatile keeps the assignment made after siglongjmp from being lost. */
    volatile int trapped = 0;
    if (sigsetjmp(fpe_jump, 1) == 0)
        mod(5, 0);
    else
        trapped = 1;
    sigaction(SIGFPE, &old, NULL);
    CHECK(trapped, "MOD(5,0) stops with SIGFPE");
}

static void two_argument_max_min(void) {
    CHECK(max(-3, 2) == 2 && min(-3, 2) == -3 && smax(-1, -2) == -1 && smin(-1, -2) == -2,
          "MAX0, MIN0");
    dbl_long big = 1LL << 40;
    CHECK(max(big, 3) == big && min(-big, 3) == -big, "INTEGER*8 MAX0, MIN0 (-FX=8)");
    /* 16777217 has no exact REAL*4 value, so a REAL*4 result must come out as 16777216. */
    CHECK(fmaxi(16777217L, 0) == 16777216.0 && fmini(-16777217L, 0) == -16777216.0,
          "AMAX0, AMIN0 are REAL*4");
    CHECK(fmaxs(3, -4) == 3 && fmins(3, -4) == -4, "INTEGER*2 AMAX0, AMIN0");
    /* MAX1 and MIN1 truncate toward zero: -3.9 becomes -3, not -4. */
    CHECK(maxfi(2.7, -3.9) == 2 && minfi(2.7, -3.9) == -3, "MAX1, MIN1 truncate");
    CHECK(maxfs(2.7, -3.9) == 2 && minfs(2.7, -3.9) == -3, "INTEGER*2 MAX1, MIN1");
}

static void variable_argument_max_min(void) {
    /* IEND, SEND and FEND end the variable argument lists; items follow as plain values. */
    CHECK_LONG(vmax(1, 5, 3, IEND), 5, "vmax");
    CHECK_LONG(vmin(4, 2, 8, -1, 6, IEND), -1, "vmin");
    /* An item equal to IEND's first half is an item when the second half does not follow. */
    CHECK_LONG(vmin(4, 2, -2147483647L - 1, 6, IEND), -2147483647L - 1, "vmin with LONG_MIN");
    CHECK_LONG(vmin(4, 2, 6, -2147483647L - 1, IEND), -2147483647L - 1, "LONG_MIN last");
    CHECK_LONG(vmax(-2147483647L - 1, -2147483647L - 1, -2147483647L - 1, IEND), -2147483647L - 1,
               "a list of LONG_MIN only");
    CHECK(vfmax(1.5, -2.0, 7.25, 0.0, FEND) == 7.25, "vfmax");
    CHECK(vfmin(1.5f, -2.0f, 7.25f, FEND) == -2.0, "vfmin of REAL*4 items");
    /* A NaN among the items is skipped, so the result is the largest or smallest of the others. */
    CHECK(vfmax(1.0, NAN, 2.0, FEND) == 2.0 && vfmin(NAN, 3.0, 2.0, FEND) == 2.0,
          "a NaN item is ignored, as in fmax");
    CHECK(vfmaxi(16777217L, 1, 2, IEND) == 16777216.0 && vfmini(5, 6, -7, IEND) == -7,
          "AMAX0, AMIN0 of more items");
    CHECK(vmaxfi(1.5, 2.9, -8.5, FEND) == 2 && vminfi(1.5, 2.9, -8.5, FEND) == -8,
          "MAX1, MIN1 of more items");
    /* The extremes of INTEGER*2 check that comparisons happen without overflow. */
    short a = -32768, b = 32767, c = -1;
    CHECK(vsmax(a, c, b, SEND) == 32767 && vsmin(b, c, a, SEND) == -32768, "INTEGER*2 items");
    CHECK(vfmaxs(a, c, b, SEND) == 32767 && vfmins(b, c, a, SEND) == -32768, "vfmaxs, vfmins");
    CHECK(vmaxfs(1.5, 2.5, 3.5, FEND) == 3 && vminfs(1.5, 2.5, -3.5, FEND) == -3, "vmaxfs, vminfs");
}

static void passed_as_arguments(void) {
    float x = 0.7f, y = -2.0f;
    double d = 0.7, e = -2.0;
    /* The trailing-underscore forms take their arguments by pointer, as Fortran passes them when
       an intrinsic is an actual argument. */
    CHECK(sinf_(&x) == (double)sinf(0.7f) && sin_(&d) == sin(0.7), "SIN and DSIN passed");
    CHECK(atan2f_(&x, &y) == (double)atan2f(0.7f, -2.0f), "ATAN2 passed computes in float");
    CHECK(signf_(&x, &y) == -0.7f && sign_(&d, &e) == -0.7 && posdiff_(&x, &y) == 2.7f,
          "SIGN, DIM passed");
    CHECK(truncf_(&y) == -2 && fnint_(&e) == -2 && dprodf_(&x, &x) == dprod(0.7f, 0.7f),
          "AINT, DNINT, DPROD passed");
    Int_4 i = -7, j = 3;
    short i2 = -7, j2 = 3;
    CHECK(labs_(&i) == 7 && mod_(&i, &j) == -1 && isign_(&j, &i) == -3 && iposdif_(&j, &i) == 10,
          "INTEGER*4 specifics passed");
    CHECK(sabs_(&i2) == 7 && smod_(&i2, &j2) == -1 && ssign_(&j2, &i2) == -3 &&
              sposdif_(&j2, &i2) == 10,
          "INTEGER*2 specifics passed");
    /* NINT(0.7) is 1 and NINT(-2.0) is -2, both through the pointer forms. */
    CHECK(nintf_(&x) == 1 && nint_(&e) == -2 && snintf_(&y) == -2 && snint_(&d) == 1,
          "NINT passed");
    longdbl q = 2;
    CHECK(qsqrt_(&q) == sqrtl(2) && qabs(-q) == 2, "REAL*16 functions");
}

/* The values gfortran gives for REAL*4 and REAL*8, bit for bit. */
static void inquiry_constants(void) {
    CHECK_FLOAT_BITS(KV_EPSILON_R4(0), 0x34000000, "EPSILON(1.0)");
    CHECK_FLOAT_BITS(KV_TINY_R4(0), 0x00800000, "TINY(1.0)");
    CHECK_FLOAT_BITS(KV_HUGE_R4(0), 0x7F7FFFFF, "HUGE(1.0)");
    CHECK_DOUBLE_BITS(KV_EPSILON_R8(0), 0x3CB0000000000000ULL, "EPSILON(1D0)");
    CHECK_DOUBLE_BITS(KV_TINY_R8(0), 0x0010000000000000ULL, "TINY(1D0)");
    CHECK_DOUBLE_BITS(KV_HUGE_R8(0), 0x7FEFFFFFFFFFFFFFULL, "HUGE(1D0)");
    /* Adding EPSILON to 1.0 must change it, and adding half of it must not. */
    CHECK(1.0f + KV_EPSILON_R4(0) != 1.0f && 1.0f + KV_EPSILON_R4(0) / 2 == 1.0f,
          "EPSILON(1.0) is the spacing at 1");
    /* Adding 1.0 in double turns HUGE of INTEGER*4 into 2^31 without integer overflow. */
    CHECK(KV_HUGE_I4(0) + 1.0 == 2147483648.0 && KV_HUGE_I2(0) == 32767 && KV_HUGE_I1(0) == 127,
          "HUGE of the integers");
}

static void len_trim_and_mvbits(void) {
    static const struct {
        const char *s;
        long n;
    } trims[] = {{"AB      ", 2}, {"", 0}, {"   ", 0}, {" A B ", 4}, {"X\t ", 2}};
    for (size_t k = 0; k < RT_COUNT(trims); k++) CHECK_LONG(kv_len_trim(trims[k].s), trims[k].n, trims[k].s);
    static const struct {
        Int_4 from, frompos, len, to, topos, want;
    } moves[] = {
        {1396, 5, 5, 0, 5, 352},
        {-1, 0, 4, 0, 28, (Int_4)0xF0000000},
        {(Int_4)0x80000000, 31, 1, 0, 0, 1},
        {-123456789, 0, 32, 42, 0, -123456789},
        {255, 4, 0, 99, 3, 99},       /* an empty field */
        {7, 30, 3, 5, 0, 5},          /* a field past the word leaves to alone */
    };
    for (size_t k = 0; k < RT_COUNT(moves); k++) {
        /* A copy is taken because the table is const and MVBITS writes through its to argument. */
        Int_4 to = moves[k].to;
        kv_mvbits(&moves[k].from, &moves[k].frompos, &moves[k].len, &to, &moves[k].topos);
        char what[40];
        snprintf(what, sizeof what, "MVBITS row %u", (unsigned)k);
        CHECK_LONG(to, moves[k].want, what);
    }
}

static void random_numbers(void) {
    Int_4 seed = 4711;
    kv_srand(&seed);
    /* The first value after seeding is kept, to show that reseeding with the same seed repeats it. */
    double first = kv_rand(0);
    int inside = 1;
    for (int k = 0; k < 1000; k++) {
        double r = kv_rand(0);
        Int_4 i = kv_irand(0);
        inside = inside && r >= 0 && r < 1 && i >= 0 && i <= 2147483646;
    }
    CHECK(inside, "RAND in [0, 1), IRAND in 0..2147483646");
    kv_srand(&seed);
    CHECK(kv_rand(0) == first, "SRAND restarts the sequence");
    CHECK(kv_rand(1) == kv_rand(1) && kv_irand(4711) == kv_irand(4711), "flags 1 and a seed");
}

/* CHARACTER results fill exactly their length, blank-padded, and leave the byte after it. */
static void character_results(void) {
    /* The '#' bytes reveal anything written past each argument's declared length. */
    char d[10] = "#########", t[12] = "###########", z[6] = "#####";
    Int_4 v[8];
    /* Lengths 9, 11 and 4: the date is padded with a blank at d[8], the time at t[10], and the
       zone is cut to 4 so z[4] keeps its '#'. */
    kv_date_and_time(d, 9, t, 11, z, 4, v);
    CHECK(d[8] == ' ' && d[9] == 0 && t[10] == ' ' && t[11] == 0 && z[4] == '#',
          "DATE_AND_TIME pads and truncates");
    CHECK(v[0] > 2020 && v[1] >= 1 && v[1] <= 12 && v[7] >= 0 && v[7] < 1000, "VALUES");
    char kept = t[3];
    /* NULL arguments are skipped; the time gets length 3, so t[3] must stay as it was. */
    kv_date_and_time(NULL, 0, t, 3, NULL, 0, NULL);
    CHECK(t[3] == kept && t[0] >= '0' && t[0] <= '2', "arguments left out");
    char a[6] = "#####";
    Int_4 n = 5;
    /* Argument 5 is not expected on this program's command line, so GETARG must give all blanks. */
    kv_getarg(&n, a, 5);
    CHECK_STR(a, "     ", "GETARG past the last argument gives blanks");
}

/* TRIM, ADJUSTL, ADJUSTR, REPEAT of one operand; SCAN, VERIFY and INDEX forward and BACK. */
static void fortran90_character_functions(void) {
    static const struct {
        const char *s, *trim, *left, *right;
    } moves[] = {
        {"  AB C  ", "  AB C", "AB C    ", "    AB C"},
        {"", "", "", ""},
        {"   ", "", "   ", "   "},
        {"X", "X", "X", "X"},
    };
    for (size_t k = 0; k < RT_COUNT(moves); k++) {
        CHECK_STR(kv_trim(moves[k].s), moves[k].trim, moves[k].s);
        CHECK_STR(kv_adjustl(moves[k].s), moves[k].left, moves[k].s);
        CHECK_STR(kv_adjustr(moves[k].s), moves[k].right, moves[k].s);
    }
    CHECK_STR(kv_repeat("AB", 3), "ABABAB", "REPEAT 3");
    CHECK_STR(kv_repeat("AB", 0), "", "REPEAT 0");
    CHECK_STR(kv_repeat("", 5), "", "REPEAT of nothing");
    static const struct {
        const char *s, *set;
        /* With an empty set, SCAN finds nothing, VERIFY points at the first or last character, and
           INDEX gives 1 forward or the length plus one with BACK. */
        Int_4 back, scan, verify, index;   /* index: of set as a substring */
    } finds[] = {
        {"A/B/C", "/", 0, 2, 1, 2},
        {"A/B/C", "/", 1, 4, 5, 4},
        {"ABAB", "AB", 1, 4, 0, 3},
        {"ABC", "X", 1, 0, 3, 0},
        {"ABC", "", 0, 0, 1, 1},
        {"ABC", "", 1, 0, 3, 4},
        {"", "A", 1, 0, 0, 0},
    };
    for (size_t k = 0; k < RT_COUNT(finds); k++) {
        CHECK_LONG(kv_scan3(finds[k].s, finds[k].set, finds[k].back), finds[k].scan, finds[k].s);
        CHECK_LONG(kv_verify3(finds[k].s, finds[k].set, finds[k].back), finds[k].verify, finds[k].s);
        CHECK_LONG(kv_index(finds[k].s, finds[k].set, finds[k].back), finds[k].index, finds[k].s);
    }
    /* istrstr takes an optional BACK argument: "/" last appears at position 4 of "A/B/C". */
    CHECK_LONG(istrstr("A/B/C", "/"), 2, "INDEX of two arguments");
    CHECK_LONG(istrstr("A/B/C", "/", 1), 4, "INDEX of three arguments");
    CHECK_LONG(kv_scan("A/B/C", "/"), 2, "SCAN of two arguments");
    CHECK_LONG(kv_verify("AAB", "A", 1), 3, "VERIFY of three arguments");
}

int main(void) {
    real_functions();
    integer_functions();
    two_argument_max_min();
    variable_argument_max_min();
    passed_as_arguments();
    inquiry_constants();
    len_trim_and_mvbits();
    fortran90_character_functions();
    random_numbers();
    character_results();
    return rt_finish();
}
