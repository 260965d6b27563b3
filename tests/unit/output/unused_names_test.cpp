// tests/unit/output/unused_names_test.cpp - clean C's "(void)name;" for the parameters and locals
// a written function never reads: what counts as a read, where the statements go.
#include <gtest/gtest.h>

#include <string>

#include "output/outbuf.h"

namespace {

// what is the rule printed when a case fails; c is the input and want is the exact text
// void_unused_names must return.
struct voids_case {
    const char *what, *c, *want;
};

// "(void)name;" statements go on their own line after the function's last declaration, or straight
// after the brace when there are none. Parameters come first, then locals, each in declaration
// order. Assigning to a name, an element or a member does not count as reading it, and neither
// does ++; a use through * or -> does. Names inside strings, comments, after "." and in struct
// member lists are not reads, nor are arguments of macros the text does not define.
const voids_case cases[] = {
    {"unread parameters and locals, after the declarations",
     "void f( Int_4 *n, char *s, int s_L )\n{\n\tInt_4 i, j;\n\n\ti = *n;\n\t*n = i;\n}\n",
     "void f( Int_4 *n, char *s, int s_L )\n{\n\tInt_4 i, j;\n\t(void)s; (void)s_L; (void)j;\n\n"
     "\ti = *n;\n\t*n = i;\n}\n"},
    {"without declarations, after the brace",
     "void g( Int_4 *k )\n{\n\treturn;\n}\n", "void g( Int_4 *k )\n{\n\t(void)k;\n\treturn;\n}\n"},
    {"stores into a name, its elements or members are not reads; through a pointer they are",
     "void h( Int_4 *p, T *q )\n{\n\tInt_4 x, k, y, a[2];\n\tS r;\n\tx = 1;\n\ta[0] = 2;\n"
     "\tr.m = 3;\n\t++k;\n\t*p = 4;\n\tq->m = y;\n}\n",
     "void h( Int_4 *p, T *q )\n{\n\tInt_4 x, k, y, a[2];\n\tS r;\n\t(void)x; (void)k; (void)a; (void)r;\n"
     "\tx = 1;\n\ta[0] = 2;\n\tr.m = 3;\n\t++k;\n\t*p = 4;\n\tq->m = y;\n}\n"},
    {"member names, struct members, strings, comments and macro arguments are not reads",
     "int main( int argc, char *argv[] )\n{\n\tInt_4 m, rc, z, w;\n"
     "\tstatic struct{ long rc; char *ini; } _rs0[] = {{1, \"z\"}, {0}};\n"
     "#define A(I_) (w[I_])\n\tf77ini(argc,argv);\n\t_rs0[0].rc = _rs0[1].m; /* w */\n"
     "\tputs( \"m\" );\n\tm = KV_HUGE( z );\n}\n",
     "int main( int argc, char *argv[] )\n{\n\tInt_4 m, rc, z, w;\n"
     "\tstatic struct{ long rc; char *ini; } _rs0[] = {{1, \"z\"}, {0}};\n"
     "\t(void)m; (void)rc; (void)z; (void)w;\n"
     "#define A(I_) (w[I_])\n\tf77ini(argc,argv);\n\t_rs0[0].rc = _rs0[1].m; /* w */\n"
     "\tputs( \"m\" );\n\tm = KV_HUGE( z );\n}\n"},
    {"names in the body of a macro the text defines are read where it is called; its arguments too",
     "void m( float *a, Int_4 *n, Int_4 *k )\n{\n\tInt_4 i, j;\n#define A(I_,J_)  (*(a+(I_-1)*(*n)+(J_-1)))\n"
     "#define B(I_)  (*k)\n\ti = 1;\n\tj = 2;\n\tA(i,1) = B(j);\n}\n",
     "void m( float *a, Int_4 *n, Int_4 *k )\n{\n\tInt_4 i, j;\n\t(void)j;\n"
     "#define A(I_,J_)  (*(a+(I_-1)*(*n)+(J_-1)))\n"
     "#define B(I_)  (*k)\n\ti = 1;\n\tj = 2;\n\tA(i,1) = B(j);\n}\n"},
    {"a macro statement on a line of its own is no declaration",
     "void d( Int_4 *k )\n{\n\tInt_4 i;\n#ifdef DEBUG_FUN\n\tINI_DEBUG_FP\n\tfputs( \"x\", debug_fp );\n"
     "#endif\n\ti = 1;\n}\n",
     "void d( Int_4 *k )\n{\n\tInt_4 i;\n\t(void)k; (void)i;\n#ifdef DEBUG_FUN\n\tINI_DEBUG_FP\n"
     "\tfputs( \"x\", debug_fp );\n#endif\n\ti = 1;\n}\n"},
    {"labels, case labels, statements in blocks and initializers are read",
     "void s( int _entry_, Int_4 *a )\n{\n\tInt_4 u, v, t = *a;\n\tswitch( _entry_ ){\n"
     "\t\tcase 1: goto L1;\n\t\t}\nL1:\tu = v ? t : 0;\n}\n",
     "void s( int _entry_, Int_4 *a )\n{\n\tInt_4 u, v, t = *a;\n\t(void)u;\n\tswitch( _entry_ ){\n"
     "\t\tcase 1: goto L1;\n\t\t}\nL1:\tu = v ? t : 0;\n}\n"},
    {"an inner block's own declarations; on the line of the last one when more follows",
     "void b()\n{\n\t{ static float _t[] = {1.}; float q;\n\tq = _t[0]; }\n"
     "\t{ float r; r = 1; }\n}\n",
     "void b()\n{\n\t{ static float _t[] = {1.}; float q;\n\t(void)q;\n\tq = _t[0]; }\n"
     "\t{ float r; (void)r; r = 1; }\n}\n"},
    {"a procedure dummy, an old-style definition",
     "void p( Int_4 (*f)(), Int_4 *n )\n{\n\t*n = 0;\n}\nvoid o( a, b )\nInt_4 *a, *b;\n{\n\t*a = 1;\n}\n",
     "void p( Int_4 (*f)(), Int_4 *n )\n{\n\t(void)f;\n\t*n = 0;\n}\nvoid o( a, b )\nInt_4 *a, *b;\n"
     "{\n\t(void)b;\n\t*a = 1;\n}\n"},
    {"declarations outside functions are left alone",
     "void f( int );\nstatic struct { Int_4 *iv; } _setv;\nInt_4 g( Int_4 *k ) { return *k; }\n",
     "void f( int );\nstatic struct { Int_4 *iv; } _setv;\nInt_4 g( Int_4 *k ) { return *k; }\n"},
};

// For macros the text defines, a name counts as read only where the body uses it. In the fifth
// case A(i,1) reads i because A's body uses I_, but B(j) expands to (*k) with no I_, so j alone is
// voided.
TEST(UnusedNames, VoidsWhatIsNeverRead) {
    for (const voids_case &k : cases) EXPECT_EQ(void_unused_names(k.c), k.want) << k.what;
}

}  // namespace
