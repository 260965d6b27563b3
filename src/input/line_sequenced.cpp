// src/input/line_sequenced.cpp - lines in CDC5 sequence mode:
//   line = {blank} number ( {blank|tab} [label] text   initial line
//                         | {blank|tab} '+' text        continuation line
//                         | {blank|tab} C$ (IF|ELSE|ENDIF) ...   preprocessor line
//                         | other )                      comment
#include <cctype>

#include "input/reader.h"

static bool is_space(char c) { return c == ' ' || c == '\t'; }
static bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Advances from i while `what` holds, stopping at card.len at the latest.
static int skip(int i, bool (*what)(char)) {
    while (i < card.len && what(card.text[i]))
        ++i;
    return i;
}

int classify_sequenced_line() {
    const char *t = card.text;
    // Only blanks, not tabs, may stand before the sequence number.
    int i = skip(0, [](char c) { return c == ' '; });
    if (i >= card.len) return empty_comment_line();
    // A line not starting with a digit is a comment; unless it already begins with C or c, a '*'
    // is put in front of it.
    if (!is_digit(t[i])) {
        if (t[i] != 'C' && t[i] != 'c') insert_front('*');
        return comment_line();
    }
    int number_end = skip(i, is_digit);
    int at = skip(number_end, is_space);
    // A '+' after the number and its blanks or tabs marks a continuation; the text starts past any
    // blanks after it.
    if (at < card.len && t[at] == '+') {
        card.mark = at;
        card.text_start = card.scan = skip(at + 1, [](char c) { return c == ' '; });
        return LC_CONTINUE;
    }
    if (at + 1 < card.len && (t[at] == 'C' || t[at] == 'c') && t[at + 1] == '$' &&
        is_cdc_conditional(t + at + 2)) {
        card.text[at] = PP_MARKER;
        return special_line_at(at);
    }
    // A number directly followed by a non-blank (e.g. "100X"), or with nothing after it, makes the
    // line a comment.
    if (at == number_end || at >= card.len) return comment_line();
    int label_end = skip(at, is_digit);
    // Digits count as a label only when a blank, a tab or the line end follows them. For example,
    // "10 20 X=1" has label 20, but "10 3X=1" has none and its text starts at '3'.
    bool labelled = label_end > at && (label_end >= card.len || is_space(t[label_end]));
    set_statement_label(at, labelled ? label_end : at);
    card.text_start = card.scan = labelled ? label_end : at;
    return LC_INITIAL;
}
