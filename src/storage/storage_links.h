// src/storage/storage_links.h - what the storage modules use from the modules above them: the
// writer of assignments and the DO-loop control and heads (DATA's one-time initialisation and
// its implied-DO lists).
//
// Each link is a function pointer that starts at a stand-in; the routine driver installs the
// owner's function at the start of every file. Tests install fakes the same way.
#pragma once

struct outbuf;
struct xnode;

struct storage_links {
    // Assignment: the C statement of an XN_ASSIGN node with its ';', no indentation or newline.
    void (*assign)(const xnode *n, outbuf *ob);
    // DO loops: the control after "v =" (XN_DOINIT, XN_DOLIMIT, XN_DOINCR cells).
    xnode *(*do_control)();
    // DO loops: the head of an implied loop (an XN_DOVAR chain) `delta` levels inside the
    // control stack, ending with its "{"; it pushes the DO stack. `reduce`: a reduced index.
    void (*do_head)(xnode *control, bool reduce, int delta, outbuf *ob);
    // DO loops: the innermost implied loop is closed.
    void (*do_pop)();
};
extern storage_links slink;
