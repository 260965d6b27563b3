// src/storage/storage_links.h - what the storage modules use from the modules above them: the
// writer of assignments (DATA's one-time initialisation).
//
// Each link is a function pointer that starts at a stand-in; the routine driver installs the
// owner's function at the start of every file. Tests install fakes the same way.
#pragma once

struct outbuf;
struct xnode;

struct storage_links {
    // Assignment: the C statement of an XN_ASSIGN node with its ';', no indentation or newline.
    void (*assign)(const xnode *n, outbuf *ob);
};
extern storage_links slink;
