// src/expr/gen_typeless.cpp - typeless constants (Z'..', O'..', B'..') and Hollerith constants
// in numeric contexts: as hexadecimal numbers (-STR=h) or as a view of their characters.
#include <cstdint>
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/gen_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"

// The digits between the quotes of a typeless constant's text (Z'1F' gives 1F).
static std::string quoted_digits(const char *text)
{
    const char *open = text;
    while (*open && *open != '\'' && *open != '"') open++;
    if (!*open) return text;
    std::string digits;
    for (const char *p = open + 1; *p && *p != *open; p++) digits += *p;
    return digits;
}

void gen_typeless(const xnode *n, outbuf *ob)
{
    std::string digits = quoted_digits(n->text);
    switch (n->code) {
    case XN_HEX: ob_puts(("0x" + digits).c_str(), ob); return;
    case XN_OCT: ob_puts(("0" + digits).c_str(), ob); return;
    default: {
        uint64_t v = 0;
        for (char c : digits) v = v << 1 | (c == '1');
        ob_puts(strf("0x%llX", (unsigned long long)v).c_str(), ob);
    }
    }
}

// Bytes `from` .. `from`+3 of the text read as a little-endian number.
static uint32_t word_at(const std::string &bytes, size_t from)
{
    uint32_t v = 0;
    for (size_t i = 4; i-- > 0;) v = v << 8 | (unsigned char)bytes[from + i];
    return v;
}

// -STR=h: the characters padded to the type's size and read as the number they make in memory.
static void gen_holl_hex(const xnode *n, int type, outbuf *ob)
{
    size_t size = gen_bits64() || type == F_INT8 ? 8 : type == F_INT2 ? 2 : 4;
    std::string bytes = std::string(n->text).substr(0, size);
    bytes.resize(size, ' ');
    std::string shown = comment_safe(bytes);
    if (opt_on(OPT_CT, 'r')) bytes.assign(bytes.rbegin(), bytes.rend());
    bytes.resize(8, '\0');
    std::string text;
    if (type == F_INT2) {
        int16_t v = (int16_t)((unsigned char)bytes[0] | (unsigned char)bytes[1] << 8);
        text = strf("0x%lX /*%s*/", (unsigned long)(uint32_t)(int32_t)v, shown.c_str());
    } else if (type == F_INT8) {
        // The higher word is written first: the number is the eight bytes little-endian.
        text = strf("0x%lX%08lX /*%s*/", (unsigned long)word_at(bytes, 4), (unsigned long)word_at(bytes, 0), shown.c_str());
    } else {
        text = strf("0x%lX /*%s*/", (unsigned long)word_at(bytes, 0), shown.c_str());
    }
    ob_puts(text.c_str(), ob);
}

void gen_holl_as(const xnode *n, int type, bool hex, outbuf *ob)
{
    if (type == F_INT1) {
        gen_char_const((unsigned char)n->text[0], ob);
    } else if (!typ_is_int(type)) {
        internal_warningf("outholl:badtyp: %s", n->text);
        ob_puts(" ??? ", ob);
    } else if (hex) {
        gen_holl_hex(n, type, ob);
    } else {
        // The characters' storage read as an integer of the type's size.
        bool wide = type == F_INT8 || type == F_LOG8;
        ob_puts(type == F_INT2 ? "*(short*)" : wide ? "*(dbl_long*)" : strf("*(%s*)", typ_int4_word()).c_str(), ob);
        gen_cstring(n->text, type == F_INT2 ? 2 : wide ? 8 : 4, ob);
    }
}

void outholl(const xnode *n, bool hex, outbuf *ob) { gen_holl_as(n, n->type, hex, ob); }
