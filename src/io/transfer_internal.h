// src/io/transfer_internal.h - what the files of the transfer generator share: the transfer
// being written and the call writers of each kind of transfer.
#pragma once

#include <string>
#include <vector>

#include "io/io.h"

// The transfer of the current statement.
struct xfer_ctx {
    const io_ctl *ctl = nullptr;
    xnode *unit = nullptr;
    xnode *fmt = nullptr;       // null: unformatted
    xnode *rec = nullptr;       // direct access
    xnode *key = nullptr;       // keyed access: the key value
    int keyop = 0;              // IOS_KEYEQ, IOS_KEYGE or IOS_KEYGT
    bool input = false;
    bool rewrite = false;
    bool internal = false;
    bool list_directed = false;
    bool several_calls = false; // the record is written by more than one call
    std::string unit_text;      // the unit argument
    std::string fmt_text;       // the format argument
};
extern xfer_ctx xf;

// Where a call stands in its statement.
enum : unsigned {
    CALL_ENDS = 0x1,   // the list ends in this call
};

using item_list = std::vector<const xnode *>;

// One kind of transfer: its calls, and the call that ends a record left open by a loop.
struct xfer_flavor {
    bool (*element_loop)(const xnode *item);  // a whole array passed element by element
    void (*call)(const item_list &items, unsigned where);
    void (*end_in_loop)();
    bool first_before_loop;                    // the first call is written before a leading loop
};

const xfer_flavor &formatted_out_flavor();
const xfer_flavor &formatted_in_flavor();
const xfer_flavor &unformatted_out_flavor();
const xfer_flavor &unformatted_in_flavor();
const xfer_flavor &list_out_flavor();
const xfer_flavor &list_layout_flavor();   // -IO=l: gfortran's layout
const xfer_flavor &list_in_flavor();
const xfer_flavor &scanf_in_flavor();
const xfer_flavor &cformat_out_flavor();

// Arguments of whole arrays: the element count (as C text), and the storage test.
std::string array_count(const symbol *s);
bool pointer_accessed(const symbol *s);
// A whole array: an array name, or a structure member path ending in a whole array member.
bool whole_array(const xnode *t);
// A whole array's C texts: its address, its name as sizeof's operand; its element count when
// its size is not the C array's (pointer access, CHARACTER); and the element of a loop over it.
std::string array_base(const xnode *t);
std::string array_ref(const xnode *t);
bool array_by_count(const xnode *t);
std::string array_count_of(const xnode *t);
xnode *array_element(const xnode *t, symbol *index);
// A call's flags for its type string: continuation of an input record, trailing "%+".
unsigned input_flags();
// Notes that a call was written: later calls continue the record.
void call_written();
// `_o`: "_o = " before the first call that fills a record buffer, "_o += " before later ones.
std::string offset_prefix();
std::string offset_suffix();
