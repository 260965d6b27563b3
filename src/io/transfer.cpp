// src/io/transfer.cpp - the transfer of a READ, WRITE, REWRITE or PRINT: the list cut into calls
// at each implied DO and element loop, the loops themselves, the internal-file and direct-access
// steps around the calls, and the choice of the kind of transfer.
#include <string>

#include "symbols/element_count.h"
#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/xtree.h"
#include "io/io_links.h"
#include "io/transfer_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/temps.h"

xfer_ctx xf;

static const xfer_flavor *flavor;

static bool member_path(const xnode *t) { return xn_has(t, XF_MEMBER); }

bool whole_array(const xnode *t)
{
    return t && xn_has(t, XF_WHOLE) && (t->code == XN_ARRAY || member_path(t));
}

// A member path's plain C reference (CHARACTER included: its storage, not a string value).
static std::string member_text(const xnode *t) { return t->type == F_CHAR ? io_address(t) : io_expr(t); }

std::string array_base(const xnode *t) { return member_path(t) ? member_text(t) : cref(t->sym, 0); }
// The C object whose sizeof is the whole array; an offset vector (-OP=v) is only a pointer.
std::string array_ref(const xnode *t)
{
    if (member_path(t)) return member_text(t);
    const dataobj *d = sym_data(t->sym);
    return cref(t->sym, d && (d->aflags & AF_OFFSETVEC) ? 0 : 1);
}
bool array_by_count(const xnode *t) { return !member_path(t) && pointer_accessed(t->sym); }

std::string array_count_of(const xnode *t)
{
    if (!member_path(t)) return array_count(t->sym);
    std::string size = t->type == F_CHAR ? strf("%u", (unsigned)t->len) : strf("sizeof(%s)", typ_cname(t->type));
    return element_count(member_text(t), size);
}

// The innermost leaf of a member path gets the 0-based index instead of being whole.
xnode *array_element(const xnode *t, symbol *index)
{
    if (!member_path(t)) return anode(t->sym, lnode(XN_LINIDX, F_INT4, index));
    xnode *copy = copytree(t), *leaf = copy;
    for (;;) {
        xnode *c = leaf->right;
        while (c && c->code == XN_SUB) c = c->right;
        if (!c || c->code != XN_MEMBER) break;
        leaf = c->left;
    }
    leaf->right = lnode(XN_LINIDX, F_INT4, index);
    leaf->xflags &= ~XF_WHOLE;
    copy->xflags &= ~XF_WHOLE;
    return copy;
}

bool pointer_accessed(const symbol *s)
{
    const dataobj *d = sym_data(s);
    bool described = d && ((d->oflags & OF_ALLOCATABLE) || (d->aflags & (AF_POINTER | AF_INDEXED)));
    return described || (s->flags & (SF_DUMMY | SF_BYADDR));
}

// A constant count as a number; adjustable bounds, allocatable and pointer arrays give the
// count's C text.
std::string array_count(const symbol *s)
{
    const dataobj *d = sym_data(s);
    if (d && !(d->aflags & AF_VARBOUNDS) && d->nelem > 0) return strf("%ld", (long)d->nelem);
    return io_nelem(s);
}

unsigned input_flags() { return ios.continues ? TSF_CONTINUES_IN : 0; }

void call_written()
{
    ios.begun = true;
    ios.continues = true;
}

// `_o`, the running offset into a record buffer.
static std::string offset_name()
{
    symbol *o = getknown_tmp("_o", F_INT4);
    o->flags |= SF_USED;
    return cref(o, 0);
}

std::string offset_prefix() { return offset_name() + (ios.offset ? " += " : " = "); }
std::string offset_suffix() { return ios.offset ? "+" + offset_name() : ""; }

// ---- Loops ---------------------------------------------------------------------------------

static void walk(xnode *list, bool top);

// for(_n=0L; _n < count; _n++) around the call of one element.
static void element_loop(const xnode *array)
{
    symbol *n = getknown_tmp("_n", F_INT4);
    n->flags |= SF_USED;
    std::string nn = cref(n, 0), a = array_ref(array);
    std::string bound = array_by_count(array) || array->type == F_CHAR
                            ? array_count_of(array)
                            : element_count(a, strf("sizeof(%s)", typ_cname(array->type)));
    io_line(ios.depth);
    io_puts("for(" + nn + "=0L; " + nn + " < " + bound + "; " + nn + "++)");
    ios.depth++;
    xnode *element = array_element(array, n);
    flavor->call({element}, 0);
    ios.depth--;
}

static void implied_do(const xnode *impdo)
{
    xnode *control = lnode(XN_DOVAR, impdo->type, impdo->sym);
    control->right = impdo->right;
    io_close_line();
    io_do_head(control, opt_on(OPT_DO, 'i'), ios.depth, ios.ob);
    io_line_written();
    ios.depth++;
    walk(impdo_incr(const_cast<xnode *>(impdo))->right, false);
    ios.depth--;
    io_line(ios.depth);
    io_puts("}");
    io_do_pop();
}

// Plain items gather into one call; an implied DO or an element loop ends the call before it.
// At the top level the last call ends the record, or, when the list ends inside a loop, the
// flavor's closing call does.
static void walk(xnode *list, bool top)
{
    item_list segment;
    bool ended_in_loop = false;
    for (xnode *c = list; c; c = c->right) {
        const xnode *item = c->left;
        if (!item) {   // the split of an input list
            if (!segment.empty()) flavor->call(segment, 0);
            segment.clear();
            continue;
        }
        bool impdo = item->code == XN_IMPDO;
        if (!impdo && !flavor->element_loop(item)) {
            segment.push_back(item);
            ended_in_loop = false;
            continue;
        }
        if (!segment.empty() || (top && !ios.begun && flavor->first_before_loop))
            flavor->call(segment, 0);
        segment.clear();
        impdo ? implied_do(item) : element_loop(item);
        ended_in_loop = true;
    }
    if (!top) {
        if (!segment.empty()) flavor->call(segment, 0);
    } else if (ended_in_loop) {
        flavor->end_in_loop();
    } else {
        flavor->call(segment, CALL_ENDS);
    }
}

// ---- Steps around the calls ---------------------------------------------------------------

static std::string chr_text(void (*writer)(const xnode *, outbuf *), const xnode *t)
{
    ob_reset(Tempio);
    writer(t, Tempio);
    return ob_text(Tempio);
}

// Iwrt_seqbeg(address,length,format); and Ird_seqbeg: the internal file the calls go through.
// A whole CHARACTER array is a file of one record per element: Iwrt_aseqbeg and Ird_aseqbeg
// also take the element count.
static void internal_begin()
{
    io_catch();
    io_line(0);
    std::string call = xf.input ? "Ird" : "Iwrt";
    std::string count;
    if (whole_array(xf.unit)) {
        // Clean C: the array's rows are one run of characters.
        call += opt_on(OPT_CT, 'c') ? "_aseqbeg((char *)" : "_aseqbeg(";
        count = "," + array_count(xf.unit->sym);
    } else {
        call += "_seqbeg(";
    }
    io_puts(call + chr_text(gen_chraddr, xf.unit) + "," + chr_text(gen_chrlen, xf.unit) + count +
            "," + xf.fmt_text + ");");
}

static std::string record_position()
{
    return "UOS(" + xf.unit_text + "," + io_record(xf.rec) + ")";
}

// Direct access: the record is read into the unit buffer before, and written after, the calls.
static void direct_record(const char *direction)
{
    io_catch();
    std::string stream = direction[0] == 'r' ? io_fp(xf.unit, 'r') : "UFP(" + xf.unit_text + ")";
    io_call(std::string("fseek_") + direction + "(",
            {stream, record_position(), "URECL(" + xf.unit_text + ")", "UBUF(" + xf.unit_text + ")"});
}

// A NUL-terminated CHARACTER variable written as an internal file gets its NUL back, since the
// library fills exactly its length.
static void terminate_internal()
{
    if (xf.unit->code != XN_VAR || (xf.unit->sym->flags & SF_FIXSTR)) return;
    int len = chr_const_len(xf.unit);
    if (len < 1) return;
    io_line(0);
    io_puts(chr_text(gen_chraddr, xf.unit) + strf("[%d] = '\\0';", len));
}

// -IO=c: one item of a direct-access unformatted record moves by fseek and fwrite or fread; no
// more than the smaller of the item and the record.
static bool c_direct_item(xnode *list)
{
    if (!opt_on(OPT_IO, 'c') || !xf.rec || xf.fmt || !list || list->right) return false;
    const xnode *item = list->left;
    // Only a variable or an array element has the address fwrite and fread take.
    if (!item || (item->code != XN_VAR && item->code != XN_ARRAY)) return false;
    std::string fp = "UFP(" + xf.unit_text + ")", size = "MIN(sizeof(" + io_expr(item) + "),URECL(" +
                                                      xf.unit_text + "))";
    io_call("fseek(", {fp, record_position(), "SEEK_SET"});
    io_call(xf.input ? "fread(" : "fwrite(", {io_address(item), "1", size, fp});
    return true;
}

// ---- Choice of the transfer --------------------------------------------------------------------

// -IO=l: list-directed output through the library, in gfortran's layout (sequential only).
static bool gfortran_layout() { return opt_on(OPT_IO, 'l') && !xf.rec; }

static const xfer_flavor &choose_flavor()
{
    if (!xf.fmt) return xf.input ? unformatted_in_flavor() : unformatted_out_flavor();
    if (xf.list_directed && xf.input) return list_in_flavor();
    if (xf.list_directed) return gfortran_layout() ? list_layout_flavor() : list_out_flavor();
    if (xf.input) return ios.cformat ? scanf_in_flavor() : formatted_in_flavor();
    return ios.cformat ? cformat_out_flavor() : formatted_out_flavor();
}

static int key_operator(const io_ctl &ctl)
{
    for (int id : {IOS_KEYEQ, IOS_KEYGE, IOS_KEYGT})
        if (ctl.has(id)) return id;
    return 0;
}

// The format argument, and whether C-format mode holds for this statement.
static void settle_format()
{
    if (xf.list_directed) xf.fmt_text = genfmt(xf.fmt);
    if (!xf.fmt || xf.list_directed) return;
    ios.cformat = cformat_mode(xf.fmt, xf.input, xf.rewrite, xf.internal);
    bool ftmp = false;
    if (xf.fmt->code == XN_STR) ftmp = fmtcod(xf.fmt);
    else if (xf.fmt->type != F_CHAR && xf.fmt->code != XN_VAR && !numeric_array_format(xf.fmt))
        ftmp = format_labelarg(xf.fmt);
    if (ftmp) ios.cformat = false;
    xf.fmt_text = ftmp ? "_ftmp" : genfmt(xf.fmt);
    if (ios.cformat && !xf.input) cfmt_begin(cformat_text(xf.fmt).c_str(), !xf.internal && !xf.rec);
}

// A loop, an element loop or a split in the list makes the record a matter of several calls.
static bool several_calls(xnode *list)
{
    for (xnode *c = list; c; c = c->right)
        if (!c->left || c->left->code == XN_IMPDO || whole_array(c->left)) return true;
    return false;
}

void io_transfer(const io_transfer_req &req)
{
    xf = xfer_ctx{};
    xf.ctl = req.ctl;
    xf.unit = req.ctl->unit;
    xf.fmt = req.fmt;
    xf.rec = req.ctl->value(IOS_REC);
    xf.keyop = key_operator(*req.ctl);
    xf.key = xf.keyop ? req.ctl->value(xf.keyop) : nullptr;
    xf.input = req.input;
    xf.rewrite = req.rewrite;
    xf.internal = is_internal_unit(xf.unit);
    xf.list_directed = xf.fmt && xf.fmt->code == XN_LISTFMT;
    xf.unit_text = io_unit(xf.unit);
    ios.depth = 0;
    ios.continues = ios.offset = ios.begun = ios.cformat = false;
    if (c_direct_item(req.list)) return;
    xf.several_calls = several_calls(req.list);
    settle_format();
    flavor = &choose_flavor();
    bool library_list = xf.list_directed && !xf.input && gfortran_layout();
    if (xf.internal && (!xf.list_directed || library_list) && !ios.cformat) internal_begin();
    if (xf.rec && xf.input && !xf.fmt) direct_record("rd");
    walk(req.list, true);
    if (xf.rec && !xf.input) direct_record("wrt");
    if (xf.internal && !xf.input) terminate_internal();
}
