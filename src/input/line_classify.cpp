// src/input/line_classify.cpp - classifying one source line: preprocessor lines, blank lines,
// the label field, the continuation field and the card width.
//
//   card     = label(1-5) continuation(6) text(7-72) sequence(73-)
//   tab form = [label] TAB [digit 1-9] text
#include <cctype>
#include <cstring>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/include_stack.h"
#include "input/reader.h"

void insert_front(char c) {
    int keep = card.len <= LINE_MAX_CHARS ? card.len : LINE_MAX_CHARS;
    memmove(card.text + 1, card.text, keep);
    card.text[0] = c;
    card.len = keep + 1;
    card.text[card.len] = 0;
}

int special_line_at(int pos) {
    card.text_start = card.scan = pos;
    return LC_SPECIAL;
}

static int no_text(int cls) {
    card.text_start = card.scan = card.len;
    return cls;
}

int comment_line() {
    if (opt_on(OPT_SQ, 'l') && card.len > CARD_WIDTH) card.text[card.len = CARD_WIDTH] = 0;
    keep_comment(card.text);
    return no_text(LC_COMMENT);
}

int empty_comment_line() {
    keep_comment("");
    return no_text(LC_COMMENT);
}

// A comment found after the label field: kept whole as it was read (before padding).
static int inline_comment_line(int raw_len, int cls) {
    keep_comment(std::string(card.text, raw_len < card.len ? raw_len : card.len));
    return no_text(cls);
}

// Fixed form: text ending before column 73 is padded with blanks to column 72 so that a
// character constant continued on the next line keeps its blanks; the sequence field is cut
// away (kept as a comment with -SQ=c) unless -FX=y.
static void card_width() {
    if (card.len < CARD_WIDTH) {
        memset(card.text + card.len, ' ', CARD_WIDTH - card.len);
    } else if (card.len > CARD_WIDTH && !opt_on(OPT_FX, 'y')) {
        if (opt_on(OPT_SQ, 'c')) keep_comment(card.text + CARD_WIDTH);
    } else {
        return;
    }
    card.len = CARD_WIDTH;
    card.text[CARD_WIDTH] = 0;
}

// MS: after the tab, a character that is not a letter, '_', '$', blank, tab or '!' continues.
static bool ms_continuation_char(char c) {
    return c && !isalpha((unsigned char)c) && !strchr("_$ \t!", c);
}

// The continuation field after a tab at `tab`: sets the mark and returns where the text begins.
static int tab_continuation(int tab, bool &cont) {
    int at = tab + 1;
    char c = at < card.len ? card.text[at] : 0;
    cont = (c >= '1' && c <= '9') || (opts.vendor == VND_VAX && c == '+') ||
           (opts.vendor == VND_MS && ms_continuation_char(c));
    if (cont) card.mark = at;
    return cont || c == '0' ? at + 1 : at;
}

// Columns 1-5, the continuation column and the statement text.
static int card_fields() {
    const char cc = inline_comment_char();
    const int raw_len = card.len;
    int label_from = -1;
    int i = 0;
    for (; i < LABEL_FIELD && i < card.len && card.text[i] != '\t'; ++i) {
        char c = card.text[i];
        if (isdigit((unsigned char)c) && (c != '0' || label_from >= 0)) {
            if (label_from < 0) label_from = i;
        } else if (c == cc) {
            if (label_from < 0) return inline_comment_line(raw_len, LC_COMMENT);
            set_statement_label(label_from, i);
            return inline_comment_line(raw_len, LC_INITIAL);
        } else if (c != ' ' && c != '0') {
            card.scan = i;
            reader_error("invalid char in label field");
        }
    }
    bool cont;
    int text_at;
    card.tab_form = i < card.len && card.text[i] == '\t';
    if (card.tab_form) {
        text_at = tab_continuation(i, cont);
    } else {
        char c = card.len > LABEL_FIELD ? card.text[LABEL_FIELD] : ' ';
        cont = !(c == ' ' || c == '0' || c == '\t');
        if (cont) card.mark = LABEL_FIELD;
        text_at = LABEL_FIELD + 1;
        card_width();
    }
    if (text_at > card.len) text_at = card.len;
    if (cont && label_from >= 0) {
        card.scan = label_from;
        reader_error("labeled line can't also be a continuation line");
    }
    if (cont) {
        card.text_start = card.scan = text_at;
        return LC_CONTINUE;
    }
    set_statement_label(label_from < 0 ? 0 : label_from, label_from < 0 ? 0 : i);
    int j = text_at;
    while (j < card.len && (card.text[j] == ' ' || card.text[j] == '\t'))
        ++j;
    if (j < card.len && card.text[j] == cc)
        return inline_comment_line(raw_len, label_from < 0 ? LC_COMMENT : LC_INITIAL);
    card.text_start = card.scan = text_at;
    return LC_INITIAL;
}

int classify_line() {
    card.tab_form = false;
    if (reader_mode.cdc5_sequence) return classify_sequenced_line();
    int i = 0;
    for (; i < card.len && (card.text[i] == ' ' || card.text[i] == '\t' || card.text[i] == '\f');
         ++i)
        if (card.text[i] == '\f') card.text[i] = ' ';
    if (i < card.len && card.text[i] == PP_CHAR && (card.text[0] == '\t' || i < LABEL_FIELD)) {
        card.text[i] = PP_MARKER;
        return special_line_at(i);
    }
    if (i >= card.len || (i >= CARD_WIDTH && card.text[0] == ' ')) return empty_comment_line();
    int cls = vendor_line_form();
    return cls >= 0 ? cls : card_fields();
}
