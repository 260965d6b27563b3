// src/stmt/classify_blanks.cpp - a statement's leading name split by blanks, written together in
// the line before the classifier reads its first word.
//
// The look goes over the rest of the statement's current line only, on a copy with the blanks
// left out (character constants kept whole, an inline comment or ';' ending it). Nothing is
// consumed: the respelled name keeps the column where it began, and blanks fill the columns it
// no longer needs, so that every column after it stays where it was.
#include "stmt/classify.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "input/reader.h"

namespace {

bool name_char(int c) { return isalnum(c) || c == '_'; }

// The statement's characters from `from` on without blanks, and the column of each.
struct blank_free {
    std::string text;
    std::vector<int> col;
};

blank_free read_blank_free(int from) {
    blank_free b;
    char quote = 0;
    for (int i = from; i < card.len; ++i) {
        char c = card.text[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
                b.text += c;
                b.col.push_back(i);
            }
            continue;
        }
        if (c == ' ' || c == '\t') continue;
        if (c == ';' || c == inline_comment_char()) break;
        if (c == '\'' || c == '"') quote = c;
        b.text += c;
        b.col.push_back(i);
    }
    return b;
}

// The index after the parenthesised group that begins at `i`; npos when it is not closed.
size_t after_group(const std::string &s, size_t i) {
    for (int depth = 0; i < s.size(); ++i) {
        depth += (s[i] == '(') - (s[i] == ')');
        if (depth == 0) return i + 1;
    }
    return std::string::npos;
}

// name [group [group]] '=' expr, where for a DO head no ',' outside parentheses follows the
// '=' (DO 10 I = 1, 5 is a loop, DO 10 I = 1.5 assigns to DO10I).
bool assigns(const std::string &s, size_t name_len) {
    size_t i = name_len;
    for (int g = 0; g < 2 && i < s.size() && s[i] == '('; ++g)
        if ((i = after_group(s, i)) == std::string::npos) return false;
    if (i >= s.size() || s[i] != '=' || (i + 1 < s.size() && s[i + 1] == '=')) return false;
    // PARAMETER N = 3 is the unbounded PARAMETER form, not an assignment to PARAMETERN.
    if (strncasecmp(s.c_str(), "parameter", 9) == 0) return false;
    if (strncasecmp(s.c_str(), "do", 2) != 0) return true;
    for (int depth = 0; ++i < s.size();) {
        depth += (s[i] == '(') - (s[i] == ')');
        if (s[i] == ',' && depth == 0) return false;
    }
    return true;
}

// The first `n` characters of the blank-free text written from column `from` on, blanks
// filling the columns up to the n-th character's own.
void respell(const blank_free &b, int from, size_t n) {
    std::string text = b.text.substr(0, n);
    text.append(b.col[n - 1] + 1 - from - n, ' ');
    respell_line(from, text);
}

// Is the keyword's text (its last character in column `end`) the first word and the whole word
// after it, which the classifier joins itself (END IF, GO TO, DOUBLE PRECISION)?
bool two_words(int from, size_t first_len, int end) {
    int i = from + (int)first_len;
    while (i <= end && (card.text[i] == ' ' || card.text[i] == '\t'))
        ++i;
    for (; i <= end; ++i)
        if (!name_char((unsigned char)card.text[i])) return false;
    return end + 1 >= card.len || !name_char((unsigned char)card.text[end + 1]);
}

} // namespace

void join_split_head() {
    int from = unread_line_column();
    if (from < 0 || from >= card.len || !isalpha((unsigned char)card.text[from])) return;
    blank_free b = read_blank_free(from);
    size_t name_len = 0;
    while (name_len < b.text.size() && name_char((unsigned char)b.text[name_len]))
        ++name_len;
    size_t first_len = 0;
    while (from + (int)first_len < card.len && name_char((unsigned char)card.text[from + first_len]))
        ++first_len;
    if (name_len <= first_len) return; // no blank inside the name
    std::string first(card.text + from, first_len);
    bool known = known_first_word(first.c_str());
    if (assigns(b.text, name_len)) {
        if (known) respell(b, from, name_len);
        return;
    }
    size_t kw = longest_keyword_prefix(b.text.substr(0, name_len));
    if (kw <= first_len) return;
    if (known && two_words(from, first_len, b.col[kw - 1])) return;
    respell(b, from, kw);
}
