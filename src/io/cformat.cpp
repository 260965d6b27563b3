// src/io/cformat.cpp - C-format mode (-IO=c, -IO=p): a WRITE whose FORMAT is known when it is
// translated becomes a plain printf call. The interpreter here walks the FORMAT text along the
// items and turns its edit descriptors into printf conversions and literal text.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "io/transfer_internal.h"
#include "options/settings.h"
#include "symbols/symbol.h"

// The interpreter's state for one WRITE.
struct cfmt_state {
    std::string text;
    size_t pos = 0;
    struct level {
        int repeat;     // repeats of the group still to run
        size_t start;   // just after its '('
    } levels[CFMT_MAX_NEST + 1];
    int depth = 0;               // open groups beyond the outermost one
    size_t revert_start = 0;     // the last group opened at the first level: where reversion
    int revert_repeat = 0;       // resumes, and its repeat count (0: no such group)
    int count = 0;               // repeat count read before the next descriptor
    bool has_count = false;
    int field_repeat = 0;        // uses left of the current data descriptor
    char letter = 0;
    int width = 0, digits = -1;
    bool used = false;           // a data descriptor was used since the last reversion
    bool newline = true;         // the record ends with a newline
    bool done = false;           // the walk has ended the record
};
static cfmt_state st;

static bool input_mode() { return xf.input; }

void cfmt_begin(const char *text, bool newline_at_end)
{
    st = cfmt_state{};
    st.text = text;
    while (st.pos < st.text.size() && st.text[st.pos] == ' ') st.pos++;
    if (st.pos >= st.text.size() || st.text[st.pos] != '(') error("expecting '(' for format beginning");
    st.pos++;
    st.levels[0] = {1, st.pos};
    st.newline = newline_at_end;
}

static char peek() { return st.pos < st.text.size() ? st.text[st.pos] : 0; }
static char upper(char c) { return (char)toupper((unsigned char)c); }

static int read_number()
{
    int n = 0;
    while (isdigit((unsigned char)peek())) n = n * 10 + (st.text[st.pos++] - '0');
    return n;
}

// Literal text as printf text: '"' and '\' escaped, '%' doubled.
static void append_literal(std::string &out, char c)
{
    if (c == '"' || c == '\\') out += '\\';
    if (c == '%') out += '%';
    out += c;
}

static void quoted(std::string &out)
{
    char q = st.text[st.pos++];
    if (input_mode()) warn2("ignoring apostrophe editing on input");
    while (st.pos < st.text.size()) {
        char c = st.text[st.pos++];
        if (c == q) {
            if (peek() != q) return;
            st.pos++;
        }
        if (!input_mode()) append_literal(out, c);
    }
}

static void hollerith(std::string &out, int n)
{
    if (input_mode()) warn2("Hollerith editing isn't permitted on input");
    if (n < 1) error("field width must be > 0");
    for (int i = 0; i < n; i++) {
        if (st.pos >= st.text.size()) {
            warn1("premature end of format w/Hollerith field");
            return;
        }
        char c = st.text[st.pos++];
        if (!input_mode()) append_literal(out, c);
    }
}

static void end_record(std::string &out)
{
    if (st.newline) out += "\\n";
    st.done = true;
}

// ')' : the group repeats, ends, or at the outermost level ends the record or reverts.
static bool close_group(std::string &out, bool at_end)
{
    cfmt_state::level &lv = st.levels[st.depth];
    if (--lv.repeat > 0) {
        st.pos = lv.start;
        return false;
    }
    if (st.depth > 0) {
        st.depth--;
        return false;
    }
    if (at_end) {
        end_record(out);
        return true;
    }
    if (!st.used) error("missing FORMAT edits & output specified");
    st.used = false;
    st.levels[0].repeat = 1;
    st.pos = st.levels[0].start;
    if (st.revert_repeat) {
        st.depth = 1;
        st.levels[1] = {st.revert_repeat, st.revert_start};
        st.pos = st.revert_start;
    }
    out += "\\n";
    return false;
}

static void open_group()
{
    int repeat = st.has_count ? st.count : 1;
    if (repeat < 1) error("repeat count must be > 0");
    if (st.depth + 1 > CFMT_MAX_NEST) fatal("()'s in format nested too deeply");
    st.levels[++st.depth] = {repeat, st.pos};
    if (st.depth == 1) {
        st.revert_start = st.pos;
        st.revert_repeat = repeat;
    }
}

static void skip_letters(const char *which)
{
    while (peek() && strchr(which, upper(peek()))) st.pos++;
}

// The walk up to the next data edit descriptor; true when the record has been ended.
static bool cfmt_nonedit(std::string &out, bool at_end)
{
    if (st.done) return true;
    if (st.field_repeat > 0) {
        // The items ran out while the descriptor still repeats: the record ends here.
        if (!at_end) return false;
        st.field_repeat = 0;
        end_record(out);
        return true;
    }
    st.count = 0;
    st.has_count = false;
    for (;;) {
        char c = peek();
        if (!c) {
            warn1("premature end of format");
            if (at_end) end_record(out);
            return true;
        }
        if (isdigit((unsigned char)c)) {
            st.count = read_number();
            st.has_count = true;
            continue;
        }
        if (c == '-') {
            st.pos++;
            if (!isdigit((unsigned char)peek())) warn2("illegal '-' in format");
            st.count = -read_number();
            st.has_count = true;
            continue;
        }
        if (isalpha((unsigned char)c)) {
            char l = upper(c);
            if (strchr("BHPSTX", l)) {
                st.pos++;
                if (l == 'B') {
                    warn2("ignoring blank control, (B edits)");
                    skip_letters("NZ");
                } else if (l == 'H') {
                    hollerith(out, st.count);
                } else if (l == 'P') {
                    warn2("ignoring scale factor (P edit)");
                } else if (l == 'S') {
                    warn2("ignoring sign control, (S edits)");
                    skip_letters("PS");
                } else if (l == 'T') {
                    skip_letters("LR");
                    read_number();
                    out += "\\t";
                } else {
                    if (st.has_count && st.count < 0) error("field width must be > 0");
                    int n = st.count < 1 ? 1 : st.count;
                    if (!input_mode()) out.append((size_t)n, ' ');
                }
                st.count = 0;
                st.has_count = false;
                continue;
            }
            if (st.has_count && st.count < 0) warn1("illegal repeat const");
            if (at_end) end_record(out);
            return at_end;
        }
        st.pos++;
        switch (c) {
        case '/': out += "\\n"; break;
        case ':':
            if (at_end) {
                end_record(out);
                return true;
            }
            break;
        case ' ': case ',': break;
        case '\\':
            if (peek() == '\n') st.pos++;
            else st.newline = false;
            break;
        case '$': case '#': st.newline = false; break;
        case '\'': case '"':
            st.pos--;
            quoted(out);
            break;
        case '(': open_group(); break;
        case ')':
            if (close_group(out, at_end)) return true;
            break;
        default: warn2("unexpected char(s) in format");
        }
        st.count = 0;
        st.has_count = false;
    }
}

// ---- Data edit descriptors ---------------------------------------------------------------

static void read_descriptor()
{
    int repeat = st.has_count ? st.count : 1;
    if (repeat < 1) {
        warn2("repeat const. must be >= 0");
        repeat = 1;
    }
    st.letter = upper(st.text[st.pos++]);
    bool has_width = isdigit((unsigned char)peek());
    st.width = read_number();
    if (has_width && st.width < 1) warn2("field width must be > 0");
    if (!has_width && st.letter != 'A') warn2("expecting field width");
    st.digits = -1;
    if (peek() == '.') {
        st.pos++;
        st.digits = read_number();
    }
    if ((st.letter == 'E' || st.letter == 'G') && upper(peek()) == 'E') {
        st.pos++;
        read_number();
    }
    st.field_repeat = repeat;
    st.used = true;
}

static std::string width_text(int precision)
{
    std::string w = st.width ? strf("%d", st.width) : "";
    if (precision >= 0) w += strf(".%d", precision);
    return w;
}

static std::string real_letter()
{
    return st.letter == 'D' || st.letter == 'E' ? "e" : st.letter == 'G' ? "g" : "f";
}

// One conversion for an item of `type`; `by_address` set when the item is passed by address.
static std::string conversion(int type, bool &by_address)
{
    by_address = false;
    char l = st.letter;
    bool integer_like = typ_is_int(type) || typ_is_log(type);
    if (l == 'A' && st.width == 1 && integer_like) return "%c";
    if (l == 'A' && !st.width && type == F_INT1) return "%c";
    int precision = l == 'A' ? (st.width ? st.width : -1) : (l == 'I' || strchr("DEFG", l)) ? st.digits : -1;
    if (l == 'O' || l == 'Z') {
        if (!st.width) st.width = 12;
        precision = -1;
    }
    if (!strchr("AIOZLDEFG", l)) warn1f("unsupported field descriptor %s", std::string(1, l).c_str());
    std::string w = "%" + width_text(precision);
    if (l == 'A' && type != F_CHAR && !typ_is_cplx(type)) {
        by_address = true;
        return w + "s";
    }
    if (l == 'O') return w + "o";
    if (l == 'Z') return w + "x";
    if (type == F_CHAR) return w + "s";
    if (typ_is_log(type)) return w + "c";
    switch (type) {
    case F_INT4: return w + (typ_lp64() ? "d" : "ld");
    case F_INT8: return w + "lld";
    case F_INT1: case F_INT2: return w + "d";
    case F_QUAD: return w + "L" + real_letter();
    case F_REAL: case F_DBL: return w + real_letter();
    }
    internal_error("get_fieldesc:ftyp");
}

static std::string cfmt_field(int type, bool &by_address)
{
    if (st.field_repeat == 0) read_descriptor();
    st.field_repeat--;
    return conversion(type, by_address);
}

static std::string printf_value(const xnode *t, bool by_address)
{
    if (by_address) return io_address(t);
    if (typ_is_log(t->type)) return "TorF(" + io_value(t) + ")";
    if (t->type == F_CHAR) return io_value(t);
    return io_expr(t);
}

std::string cfmt_write(const std::vector<const xnode *> &items, bool ends, std::vector<std::string> &args)
{
    std::string out;
    // The closing call after an element loop or implied DO: the loop ran the current
    // descriptor's repeats at run time, so the walk goes on past it to the end of the record.
    if (items.empty() && ends) st.field_repeat = 0;
    for (const xnode *t : items) {
        bool addr = false;
        if (typ_is_cplx(t->type)) {
            int part = t->type == F_DCPLX ? F_DBL : F_REAL;
            std::string v = io_expr(t);
            for (const char *member : {".r", ".i"}) {
                cfmt_nonedit(out, false);
                out += cfmt_field(part, addr);
                args.push_back("(" + v + ")" + member);
            }
            continue;
        }
        cfmt_nonedit(out, false);
        out += cfmt_field(t->type, addr);
        args.push_back(printf_value(t, addr));
    }
    if (ends) cfmt_nonedit(out, true);
    if ((int)out.size() > MAX_TYPESTR) fatal("C format control string generated is too big");
    return "\"" + out + "\"";
}

// ---- The choice of C-format mode -------------------------------------------------------------

static bool fixed_internal(const xnode *unit)
{
    return unit->code != XN_VAR || (unit->sym->flags & SF_FIXSTR);
}

bool cformat_mode(const xnode *fmt, bool input, bool rewrite, bool internal)
{
    if (input) return opt_on(OPT_IO, 'c') && !internal;
    if (!opt_on(OPT_IO, 'c') && !opt_on(OPT_IO, 'p')) return false;
    if (rewrite || (internal && fixed_internal(xf.unit))) return false;
    if (fmt->code == XN_STR) return !(opt_on(OPT_FXV, 'f') && strchr(fmt->text, '<'));
    long label;
    if (fmt->type == F_CHAR || fmt->code == XN_VAR || !io_const_int(fmt, &label)) return false;
    if (format_defined(label)) return true;
    warn1("FORMAT must precede WRITE w/IO=c or =p option - using default");
    return false;
}

std::string cformat_text(const xnode *fmt)
{
    if (fmt->code == XN_STR) return fmt->text;
    long label = 0;
    io_const_int(fmt, &label);
    return format_plain(label);
}
